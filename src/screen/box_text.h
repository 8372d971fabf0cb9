// Text on a box canvas in the boxes' font, "MS Sans Serif".
#pragma once

#include <string_view>

#include "platform/canvas.h"

namespace korvu {

inline constexpr Rgb kYellow{255, 255, 0};

inline void Text(Canvas& canvas, std::string_view text, double x, double y, Rgb colour,
                 double points, bool bold = false) {
  canvas.SetFont({"MS Sans Serif", points, bold});
  canvas.SetForeColor(colour);
  canvas.SetCurrent(x, y);
  canvas.Print(text);
}

}  // namespace korvu
