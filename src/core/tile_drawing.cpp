// One tile drawn on a canvas, for the board and the tutorial alike.
#include "core/tile_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace korvu {

namespace {

constexpr Rgb kMultiplierColour[5] = {
    {255, 128, 128}, {255, 255, 128}, {128, 255, 128}, {128, 255, 255}, {255, 128, 255}};

}  // namespace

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
}

}  // namespace korvu
