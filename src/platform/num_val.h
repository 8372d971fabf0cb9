// NumVal: the one conversion from a stored value (a number or a text) to a number, and the one
// conversion back from a number to the text stored. Neither depends on the user's locale.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvu {

// Raised for a text of three or more characters that is not a number as a whole.
class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(const std::string& text)
      : std::runtime_error("Type mismatch: \"" + text + "\"") {}
};

// Texts shorter than three characters give the number they start with ("7x" is 7, "B" is 0);
// longer texts must be a number whole (blanks around it allowed). The decimal point is a point;
// a lone comma between digits ("1,15", "1,125") is read as the decimal point too, because files
// written by earlier builds under a comma locale hold such texts and the program never writes
// thousands separators; two or more commas ("1,234,567"), or a comma beside a point
// ("1,234.5"), are thousands separators.
double NumVal(std::string_view text);
inline double NumVal(double number) {
  return number;
}

// A number as plain decimal text, the same in every locale: whole numbers without a point,
// others with up to 15 significant digits ("31.25", "1.15", "1e+15").
std::string NumText(double number);

// A stored number as a whole number in [lo, hi]: rounded down, clamped, and lo when it is no
// finite number (NaN, infinite). Every stored value turned into an integer goes through it, so a
// damaged value can neither overflow the conversion nor index out of a table.
std::int64_t WholeNumber(double value, std::int64_t lo, std::int64_t hi);

}  // namespace korvu
