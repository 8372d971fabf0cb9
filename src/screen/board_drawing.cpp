// Drawing one tile into the off-screen board, and the stretch onto the visible board.
#include <algorithm>
#include <cmath>

#include "core/game.h"

namespace korvu {

namespace {

constexpr Rgb kMultiplierColour[5] = {
    {255, 128, 128}, {255, 255, 128}, {128, 255, 128}, {128, 255, 255}, {255, 128, 255}};

}  // namespace

void Game::DrawTile(double xPos, double yPos, int cVal, int nVal, Marker spcl, double psz,
                    int glowFrame) {
  double x = xPos;
  double y = yPos;
  if (IsVolatile(spcl)) {
    x = xPos - 0.1 + 0.2 * m_cosmetic.Uniform();
    y = yPos - 0.1 + 0.2 * m_cosmetic.Uniform();
  }
  const int colour = std::clamp(cVal, 0, 4);
  const double left = 500 * x + 250 * psz;
  const double top = 500 * y + 250 * psz;
  const double size = 510 * (1 - psz);
  m_pBox->PaintPicture({PictureName::ColourBox, colour}, left, top, size, size, 0, 0, 500, 500,
                       RasterOp::Copy);
  if (spcl == Marker::Multiplier && glowFrame >= 0 && glowFrame <= 4) {
    m_pBox->PaintPicture({PictureName::GlowBox, glowFrame}, left, top, size, size, 0, 0, 500, 500,
                         RasterOp::Lighten);
  }
  if (spcl == Marker::Multiplier) {
    m_pBox->SetForeColor(kMultiplierColour[colour]);
  } else {
    const int grey = static_cast<int>(std::nearbyint(255 * (1 - psz)));
    m_pBox->SetForeColor({grey, grey, grey});
  }
  m_pBox->SetCurrent(500 * x + 30 + (nVal == 1 ? 20 : 0), 500 * y + 20 + 400 * psz);
  m_pBox->Print(std::to_string(nVal));
}

void Game::StretchGrid() {
  const double side = host.VisibleBoardWidth / 15;
  m_pBox2->Cls();
  m_pBox2->Blit(*m_pBox, {0, 0, side, side}, {0, 0, kBoardTwips / 15, kBoardTwips / 15},
                RasterOp::Copy);
}

}  // namespace korvu
