#include "platform/num_val.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace korvu {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// from_chars of a plain decimal text ("-1.5", "2", "1e5"); false unless the text is all number.
bool ParseDecimal(std::string_view text, double& value) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first != last && *first == '+') ++first;
  if (first == last) return false;
  const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
  return ec == std::errc() && ptr == last;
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
  double value = 0;
  if (!any || !ParseDecimal(digits, value)) return 0;
  return value;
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
  const std::string_view body = text.substr(begin, end - begin);
  const bool commaIsPoint =
      std::count(body.begin(), body.end(), ',') == 1 && body.find('.') == std::string_view::npos;
  std::string clean;
  clean.reserve(body.size());
  for (std::size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (c == ',' && i > 0 && IsDigit(body[i - 1]) && i + 1 < body.size() && IsDigit(body[i + 1])) {
      // Between digits: the decimal point of a comma locale when it stands alone, otherwise a
      // thousands separator.
      if (commaIsPoint) clean += '.';
      continue;
    }
    clean += c;
  }
  double value = 0;
  if (!ParseDecimal(clean, value) || !std::isfinite(value)) {
    throw ConversionError(std::string(text));
  }
  return value;
}

std::string NumText(double number) {
  char buf[40];
  if (number == std::floor(number) && std::fabs(number) < 1e15) {
    // Exact in 64 bits; -0 reads as 0.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<std::int64_t>(number));
    return std::string(buf, end);
  }
  // The same text as printf's %.15g in the C locale, whatever the locale is.
  const auto [end, ec] =
      std::to_chars(buf, buf + sizeof buf, number, std::chars_format::general, 15);
  return std::string(buf, end);
}

std::int64_t WholeNumber(double value, std::int64_t lo, std::int64_t hi) {
  if (!std::isfinite(value)) return lo;
  const double whole = std::floor(value);
  if (whole <= static_cast<double>(lo)) return lo;
  if (whole >= static_cast<double>(hi)) return hi;
  return static_cast<std::int64_t>(whole);
}

}  // namespace korvu
