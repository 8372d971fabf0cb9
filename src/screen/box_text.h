// Text on a canvas in the boxes' and the menu's font, "MS Sans Serif".
#pragma once

#include <string_view>

#include "platform/canvas.h"

namespace korvu {

inline constexpr Rgb kYellow{255, 255, 0};

inline void SetSansFont(Canvas& canvas, double points, bool bold = false) {
  canvas.SetFont({"MS Sans Serif", points, bold});
}

inline void PrintAt(Canvas& canvas, double x, double y, std::string_view text) {
  canvas.SetCurrent(x, y);
  canvas.Print(text);
}

inline void Text(Canvas& canvas, std::string_view text, double x, double y, Rgb colour,
                 double points, bool bold = false) {
  SetSansFont(canvas, points, bold);
  canvas.SetForeColor(colour);
  PrintAt(canvas, x, y, text);
}

}  // namespace korvu
