/*
 * Converts between stored texts and numbers. Short texts are read from their start and never fail.
 * Longer texts must be a number as a whole, or ConversionError is thrown. NumText writes a number
 * back as the plain text NumVal reads.
 */
#include "profile/num_val.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace korvu {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The number at the start of a short text: sign, digits and one decimal point, nothing else.
double LeadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i]))
    ++i;
  std::string digits;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) digits += text[i++];
  bool point = false;
  bool any = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      digits += text[i];
      any = true;
    } else if (text[i] == '.' && !point) {
      digits += '.';
      point = true;
    } else {
      break;
    }
  }
  // A text with no digit, such as "-" or ".", reads 0. ".5" reads 0.5.
  if (!any) return 0;
  return std::strtod(digits.c_str(), nullptr);
}

}  // namespace

double NumVal(std::string_view text) {
  if (text.size() < 3) return LeadingNumber(text);

  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin]))
    ++begin;
  while (end > begin && IsBlank(text[end - 1]))
    --end;
  std::string clean;
  clean.reserve(end - begin);
  for (std::size_t i = begin; i < end; ++i) {
    const char c = text[i];
    // A thousands separator only between digits.
    if (c == ',' && i > begin && IsDigit(text[i - 1]) && i + 1 < end && IsDigit(text[i + 1])) {
      continue;
    }
    clean += c;
  }
  const char* first = clean.data();
  const char* last = clean.data() + clean.size();
  // from_chars takes no leading plus sign, so it is skipped here.
  if (first != last && *first == '+') ++first;
  double value = 0;
  const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
  // The parse must use up the whole cleaned text. The finite test turns away texts such as "inf"
  // and "nan", which from_chars accepts.
  if (first == last || ec != std::errc() || ptr != last || !std::isfinite(value)) {
    throw ConversionError(std::string(text));
  }
  return value;
}

std::string NumText(double number) {
  if (number == std::floor(number) && std::fabs(number) < 1e15) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", number);
    // Negative zero prints as "-0" and is written as "0".
    return buf[0] == '-' && buf[1] == '0' && buf[2] == 0 ? "0" : buf;
  }
  char buf[40];
  // Fractions and magnitudes of 1e15 or more: 31.25 gives "31.25", 1e15 gives "1e+15".
  std::snprintf(buf, sizeof buf, "%.15g", number);
  return buf;
}

}  // namespace korvu
