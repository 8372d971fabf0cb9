// One tile drawn on a canvas, for the board and the tutorial alike.
#include "core/tile_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/play_options.h"

namespace korvu {

namespace {

constexpr Rgb kMultiplierColour[5] = {
    {255, 128, 128}, {255, 255, 128}, {128, 255, 128}, {128, 255, 255}, {255, 128, 255}};

constexpr Rgb kShapeFill{255, 255, 255};
constexpr Rgb kShapeEdge{0, 0, 0};

// A shape's corners about its centre, in units of its radius.
std::vector<PointTw> ShapeCorners(int colour) {
  std::vector<PointTw> corners;
  const auto around = [&](int count, double turn, const auto& radiusOf) {
    for (int k = 0; k < count; ++k) {
      const double a = turn + 2 * std::numbers::pi * k / count;
      const double r = radiusOf(k);
      corners.push_back({r * std::cos(a), r * std::sin(a)});
    }
  };
  const double up = -std::numbers::pi / 2;
  switch (colour) {
    case 0:  // a circle, as round as a small shape needs
      around(24, 0, [](int) { return 0.92; });
      break;
    case 1:  // a triangle standing on its base, its centre lowered to sit in the corner
      around(3, up, [](int) { return 1.25; });
      for (PointTw& p : corners)
        p.y += 0.15;
      break;
    case 2:  // a square
      around(4, std::numbers::pi / 4, [](int) { return 1.22; });
      break;
    case 3:  // a diamond: the square on its point, taller than wide so it never reads as one
      around(4, up, [](int) { return 1.18; });
      for (PointTw& p : corners)
        p.x *= 0.8;
      break;
    default:  // a five-pointed star
      around(10, up, [](int k) { return k % 2 == 0 ? 1.2 : 0.5; });
      break;
  }
  return corners;
}

}  // namespace

void DrawColourShape(Canvas& area, int cVal, double left, double top, double side) {
  const int colour = std::clamp(cVal, 0, 4);
  // A sixth of the tile for its radius (under 6 pixels on a full board tile), its left edge
  // right of the widest digit's.
  const double radius = 0.17 * side;
  const double cx = left + 0.77 * side;
  const double cy = top + 0.77 * side;
  std::vector<PointTw> points = ShapeCorners(colour);
  for (PointTw& p : points)
    p = {cx + radius * p.x, cy + radius * p.y};
  area.Polygon(points, kShapeFill, kShapeEdge);
}

void DrawTile(Canvas& area, Random& shake, const TileLettering& lettering, double xPos, double yPos,
              int cVal, int nVal, Marker spcl, double psz, int glowFrame) {
  if (psz >= 1) psz = 0.95;
  double x = xPos;
  double y = yPos;
  if (IsVolatile(spcl)) {
    x = xPos - 0.1 + 0.2 * shake.Uniform();
    y = yPos - 0.1 + 0.2 * shake.Uniform();
  }
  const int colour = std::clamp(cVal, 0, 4);
  const double left = 500 * x + 250 * psz;
  const double top = 500 * y + 250 * psz;
  const double size = 510 * (1 - psz);
  area.PaintPicture({PictureName::ColourBox, colour}, left, top, size, size, 0, 0, 500, 500,
                    RasterOp::Copy);
  if (spcl == Marker::Multiplier && glowFrame >= 0 && glowFrame <= 4) {
    area.PaintPicture({PictureName::GlowBox, glowFrame}, left, top, size, size, 0, 0, 500, 500,
                      RasterOp::Lighten);
  }
  if (spcl == Marker::Multiplier) {
    area.SetForeColor(kMultiplierColour[colour]);
  } else {
    const int grey = static_cast<int>(std::nearbyint(255 * (1 - psz)));
    area.SetForeColor({grey, grey, grey});
  }
  area.SetFont(lettering.face);
  area.SetCurrent(500 * x + lettering.dx + (nVal == 1 ? 20 : 0),
                  500 * y + lettering.dy + 400 * psz);
  area.Print(std::to_string(nVal));
  if (CurrentPlayOptions().colourShapes) DrawColourShape(area, colour, left, top, size);
}

}  // namespace korvu
