// NumVal: short texts give the number they start with, longer ones must be a number whole.
#include <gtest/gtest.h>

#include <string>

#include "profile/num_val.h"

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

}  // namespace
}  // namespace korvu
