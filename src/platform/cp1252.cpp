/*
 * Converts between UTF-8 text and Windows-1252 bytes. Decoding maps each byte to one code point
 * through ByteToCodePoint and encodes it with AppendUtf8. Encoding walks the text with
 * NextCodePoint and finds each code point's byte with ToByte, which searches the same kHigh table
 * in reverse. A byte decoded and then encoded again comes back unchanged.
 */
#include "platform/cp1252.h"

#include <array>
#include <cstdint>

namespace korvu {

namespace {

// Code points of the bytes 0x80 to 0x9F.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Only 0x80 to 0x9F need the table; every other byte is its own code point, so 0xE9 stays U+00E9.
char32_t ByteToCodePoint(unsigned char b) {
  return b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : b;
}

// Three bytes at most are enough here, because the code points ByteToCodePoint yields are all
// below 0x10000. Example: 0xE9 gives 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The next code point of UTF-8 text, or nothing when the text is malformed there.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& i) {
  // i always moves past the lead byte, so the caller's loop advances even on malformed input.
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t cp = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    return std::nullopt;
  }
  for (int k = 0; k < extra; ++k) {
    if (i >= text.size()) return std::nullopt;
    const auto next = static_cast<unsigned char>(text[i++]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (next & 0x3F);
  }
  // Rejects overlong forms as well as surrogates and values above U+10FFFF. For example, C0 80
  // decodes to 0, which is below kMin[1] = 0x80.
  static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  return cp;
}

// The byte of a code point, or nothing when Windows-1252 has none.
std::optional<char> ToByte(char32_t cp) {
  // Code points 0x80 to 0x9F fall through to the kHigh search; U+0081 sits at index 1 and so
  // returns byte 0x81.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (std::size_t k = 0; k < kHigh.size(); ++k) {
    if (kHigh[k] == cp) return static_cast<char>(0x80 + k);
  }
  return std::nullopt;
}

std::optional<std::string> Convert(std::string_view text, bool lossy) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto cp = NextCodePoint(text, i);
    const auto byte = cp ? ToByte(*cp) : std::nullopt;
    if (!byte && !lossy) return std::nullopt;
    // Reached without a byte only when lossy is set, so '?' stands in for it.
    out += byte.value_or('?');
  }
  return out;
}

}  // namespace

std::optional<std::string> Utf8ToCp1252(std::string_view text) {
  return Convert(text, false);
}
std::string Utf8ToCp1252Lossy(std::string_view text) {
  // With lossy set, Convert never returns nothing, so the dereference always has a value.
  return *Convert(text, true);
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes)
    AppendUtf8(out, ByteToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace korvu
