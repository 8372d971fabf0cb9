// The drawing surface the engine paints through. Coordinates are twips (15 twips = 1 pixel)
// except for Blit, whose rectangles are pixels. A canvas keeps what is drawn on it until Cls.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/pictures.h"

namespace korvu {

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Font {
  std::string face;
  double points = 8.25;
  bool bold = false;
  bool underline = false;
  friend bool operator==(const Font&, const Font&) = default;
};

// How a copied picture or rectangle is combined with what lies beneath it.
// Lighten is a screen blend, 1 - (1 - a)(1 - b) per channel: like Or it can only lighten, but it
// brightens smoothly along a gradient where Or's bits would break it into stripes.
enum class RasterOp { Copy, And, Or, Xor, Lighten };

enum class LineKind { Line, Box, FilledBox };

struct RectPx {
  double x = 0, y = 0, w = 0, h = 0;
};

struct PointTw {
  double x = 0, y = 0;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Fills with the background colour (or the canvas's background picture) and moves the current
  // point to (0, 0).
  virtual void Cls() = 0;
  virtual void SetBackColor(Rgb colour) = 0;
  virtual void SetCurrent(double x, double y) = 0;
  virtual void SetForeColor(Rgb colour) = 0;
  virtual void SetFont(const Font& font) = 0;
  virtual void SetDrawWidth(int pixels) = 0;
  // Text with its top-left at the current point, transparent background.
  virtual void Print(std::string_view text) = 0;
  virtual double TextWidth(std::string_view text) = 0;
  virtual void Line(double x1, double y1, double x2, double y2, Rgb colour, LineKind kind) = 0;
  // A full circle when start == end == 0; otherwise the arc from start to end, radians counted
  // counter-clockwise from three o'clock.
  virtual void Circle(double x, double y, double radius, Rgb colour, double start = 0,
                      double end = 0) = 0;
  virtual void PSet(double x, double y, Rgb colour) = 0;
  // A closed shape through the points, filled and outlined by a line one pixel wide, with smooth
  // edges.
  virtual void Polygon(std::span<const PointTw> points, Rgb fill, Rgb edge) = 0;
  // A picture at its natural size.
  virtual void PaintPicture(PictureRef picture, double x, double y, RasterOp op) = 0;
  // A whole picture scaled to (w, h).
  virtual void PaintPicture(PictureRef picture, double x, double y, double w, double h,
                            RasterOp op) = 0;
  // A picture's source rectangle (sx, sy, sw, sh) scaled into (x, y, w, h).
  virtual void PaintPicture(PictureRef picture, double x, double y, double w, double h, double sx,
                            double sy, double sw, double sh, RasterOp op) = 0;
  // Copies a pixel rectangle of another canvas, stretched when the sizes differ.
  virtual void Blit(const Canvas& source, RectPx to, RectPx from, RasterOp op) = 0;
};

}  // namespace korvu
