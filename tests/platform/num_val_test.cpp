// NumVal: short texts give the number they start with, longer ones must be a number whole.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/num_val.h"

namespace korvu {
namespace {

TEST(NumValTest, TextsGiveTheirNumber) {
  struct Case {
    std::string text;
    double value;
  };
  const Case cases[] = {
      {"", 0},                    // nothing held
      {"x", 0},                   // the empty-cell code
      {"B", 0},                   // a mark code
      {"M", 0},       {"7x", 7},  // two characters: the leading number only
      {"x5", 0},      {" 7", 7},  // leading blanks are skipped
      {"-3", -3},     {".5", 0.5},  {"5.", 5},          {"12", 12},
      {"0.5", 0.5},  // three or more characters: the whole text
      {"1000", 1000}, {"1.5", 1.5}, {"-12.25", -12.25}, {"9999999", 9999999},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumVal(c.text), c.value) << '"' << c.text << '"';
  }
}

// From three characters on, a text that is not a number as a whole is an error, not 0 and not
// its leading number.
TEST(NumValTest, LongerTextThatIsNotANumberThrows) {
  for (const char* text : {"abc", "7xx", "12a", "1.2.3", "x10"}) {
    EXPECT_THROW(NumVal(text), ConversionError) << '"' << text << '"';
  }
}

TEST(NumValTest, NumbersPassThroughUnchanged) {
  for (double number : {0.0, 3.25, -7.0, 0.1, 1000.0, 9999999.0, 1.15}) {
    EXPECT_EQ(NumVal(number), number);
  }
}

// Earlier builds under a comma-decimal locale wrote "1,15" for 1.15. The program never writes
// thousands separators, so a lone comma between digits is that decimal point, even where it could
// be read as a thousands separator ("1,125"); grouped texts keep their thousands.
TEST(NumValTest, ALoneCommaIsTheDecimalPoint) {
  struct Case {
    std::string text;
    double value;
  };
  const Case cases[] = {
      {"1,15", 1.15},      {"1,3225", 1.3225},     {"2,5", 2.5},
      {"1,125", 1.125},    {"-0,75", -0.75},       {" 7,43 ", 7.43},
      {"123,07", 123.07},  {"1,234,567", 1234567}, {"12,345,678", 12345678},
      {"1,234.5", 1234.5}, {"1.15", 1.15},         {"1,", 1},  // short: the leading number
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumVal(c.text), c.value) << '"' << c.text << '"';
  }
  for (const char* text : {",15", "1,5,", "1,,5", "1, 5", "1,5.5.5"}) {
    EXPECT_THROW(NumVal(text), ConversionError) << '"' << text << '"';
  }
}

// Sets LC_ALL for one test and restores it.
class CommaLocale {
 public:
  CommaLocale() : m_old(std::setlocale(LC_ALL, nullptr)) {
    ok = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  }
  ~CommaLocale() { std::setlocale(LC_ALL, m_old.c_str()); }
  bool ok = false;

 private:
  std::string m_old;
};

TEST(NumTextTest, WritesAPointInEveryLocale) {
  const std::pair<double, const char*> cases[] = {
      {1.15, "1.15"},     {0, "0"},       {-0.0, "0"},       {123456789012, "123456789012"},
      {-7, "-7"},         {0.1, "0.1"},   {1e15, "1e+15"},   {1.0 / 3, "0.333333333333333"},
      {1.3225, "1.3225"}, {-2.5, "-2.5"}, {1e308, "1e+308"},
  };
  CommaLocale comma;
  ASSERT_TRUE(comma.ok) << "the locale de_DE.UTF-8 is missing (scripts/setup makes it)";
  char probe[8];
  std::snprintf(probe, sizeof probe, "%.1f", 0.5);
  ASSERT_STREQ(probe, "0,5") << "the C library does not use the comma locale";
  for (const auto& [number, text] : cases) {
    EXPECT_EQ(NumText(number), text);
    EXPECT_EQ(NumText(NumVal(NumText(number))), text);  // read back as written
  }
  EXPECT_EQ(NumVal("0.5"), 0.5);
  EXPECT_EQ(NumVal(".5"), 0.5);  // the short form reads a point too
}

TEST(WholeNumberTest, IsFlooredAndClampedAndNeverOverflows) {
  struct Case {
    double value;
    std::int64_t lo, hi, whole;
  };
  const Case cases[] = {
      {7.9, 0, 100, 7},
      {-0.5, -10, 10, -1},
      {1e10, 0, 30, 30},
      {2147483648, 0, 2147483647, 2147483647},
      {1e308, 0, INT64_MAX, INT64_MAX},
      {-1e308, INT64_MIN, 0, INT64_MIN},
      {9.2233720368547758e18, 0, INT64_MAX, INT64_MAX},  // 2^63, one past the type
      {0.5, 1, 30, 1},
      {std::nan(""), 3, 9, 3},
      {INFINITY, 0, 9, 0},
      {-INFINITY, 2, 9, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WholeNumber(c.value, c.lo, c.hi), c.whole) << c.value;
  }
}

}  // namespace
}  // namespace korvu
