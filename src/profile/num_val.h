// NumVal: the one conversion from a stored value (a number or a text) to a number.
#pragma once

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
// longer texts must be a number whole (blanks around it and thousands commas allowed).
double NumVal(std::string_view text);
inline double NumVal(double number) {
  return number;
}

// A number as plain decimal text: whole numbers without a point, others with up to 15
// significant digits ("31.25", "1.15").
std::string NumText(double number);

}  // namespace korvu
