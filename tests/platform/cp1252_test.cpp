// Windows-1252 at the file boundary: one byte per character on disk, UTF-8 in memory.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/cp1252.h"

namespace korvu {
namespace {

struct Character {
  const char* name;
  std::string byte;
  std::string utf8;
};

const Character kCharacters[] = {
    {"nul", std::string(1, '\0'), std::string(1, '\0')},
    {"A", "A", "A"},
    {"backslash", "\\", "\\"},
    {"tilde", "~", "~"},
    {"delete", "\x7F", "\x7F"},
    {"euro", "\x80", "\xE2\x82\xAC"},
    {"low quote", "\x82", "\xE2\x80\x9A"},
    {"ellipsis", "\x85", "\xE2\x80\xA6"},
    {"S caron", "\x8A", "\xC5\xA0"},
    {"OE", "\x8C", "\xC5\x92"},
    {"Z caron", "\x8E", "\xC5\xBD"},
    {"left quote", "\x91", "\xE2\x80\x98"},
    {"trade mark", "\x99", "\xE2\x84\xA2"},
    {"s caron", "\x9A", "\xC5\xA1"},
    {"oe", "\x9C", "\xC5\x93"},
    {"z caron", "\x9E", "\xC5\xBE"},
    {"Y diaeresis", "\x9F", "\xC5\xB8"},
    {"no-break space", "\xA0", "\xC2\xA0"},
    {"pound", "\xA3", "\xC2\xA3"},
    {"e acute", "\xE9", "\xC3\xA9"},
    {"y diaeresis", "\xFF", "\xC3\xBF"},
    // The five bytes the code page leaves undefined stand for the control characters of the
    // same number.
    {"undefined 81", "\x81", "\xC2\x81"},
    {"undefined 8D", "\x8D", "\xC2\x8D"},
    {"undefined 8F", "\x8F", "\xC2\x8F"},
    {"undefined 90", "\x90", "\xC2\x90"},
    {"undefined 9D", "\x9D", "\xC2\x9D"},
};

TEST(Cp1252Test, CharactersConvertBothWays) {
  for (const Character& ch : kCharacters) {
    SCOPED_TRACE(ch.name);
    EXPECT_EQ(Cp1252ToUtf8(ch.byte), ch.utf8);
    EXPECT_EQ(Utf8ToCp1252(ch.utf8), std::optional<std::string>(ch.byte));
    EXPECT_EQ(Utf8ToCp1252Lossy(ch.utf8), ch.byte);
  }
}

TEST(Cp1252Test, TextsConvertCharacterByCharacter) {
  EXPECT_EQ(Cp1252ToUtf8("Zo\xEB \x80"
                         "5 \x8A\x9C"),
            "Zo\xC3\xAB \xE2\x82\xAC"
            "5 \xC5\xA0\xC5\x93");
  EXPECT_EQ(Utf8ToCp1252("Ren\xC3\xA9\xE2\x80\xA6"), std::optional<std::string>("Ren\xE9\x85"));
  EXPECT_EQ(Utf8ToCp1252(""), std::optional<std::string>(""));
}

TEST(Cp1252Test, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 0; b <= 255; ++b)
    all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), std::optional<std::string>(all));
}

TEST(Cp1252Test, RefusesWhatTheCodePageCannotHold) {
  const struct {
    const char* name;
    std::string text;
  } kRefused[] = {
      {"L stroke", "\xC5\x81"},
      {"Cyrillic", "\xD0\x96"},
      {"Chinese", "\xE4\xB8\xAD"},
      {"emoji", "\xF0\x9F\x98\x80"},
      // The controls 0x80 and 0x9E are not in the code page: their bytes mean the euro and z caron.
      {"control 80", "\xC2\x80"},
      {"control 9E", "\xC2\x9E"},
      {"cut sequence", "abc\xC3"},
      {"a lone Latin-1 byte", "caf\xE9"},
      {"overlong slash", "\xC0\xAF"},
      {"surrogate", "\xED\xA0\x80"},
      {"beyond Unicode", "\xF4\x90\x80\x80"},
  };
  for (const auto& c : kRefused) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf8ToCp1252(c.text), std::nullopt);
    EXPECT_EQ(Utf8ToCp1252("ok " + c.text + " ok"), std::nullopt);
  }
  // The lossy form puts a question mark for each character it cannot hold and keeps the rest.
  EXPECT_EQ(Utf8ToCp1252Lossy("a\xE4\xB8\xAD"
                              "b\xC3\xA9\xF0\x9F\x98\x80"),
            "a?b\xE9?");
}

}  // namespace
}  // namespace korvu
