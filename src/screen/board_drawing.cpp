// The game painter: its canvases, one tile drawn into the off-screen board, the board's ground
// and its tiles, and the stretch onto the visible board.
#include <algorithm>
#include <cmath>

#include "core/game_painter.h"

namespace korvu {

namespace {

constexpr Rgb kMultiplierColour[5] = {
    {255, 128, 128}, {255, 255, 128}, {128, 255, 128}, {128, 255, 255}, {255, 128, 255}};

}  // namespace

GamePainter::GamePainter(Random& cosmetic) : m_cosmetic(cosmetic) {
  SetCanvases({});
}

void GamePainter::SetCanvases(const GameCanvases& canvases) {
  const auto pick = [this](Canvas* canvas) { return canvas ? canvas : &m_nowhere; };
  m_pBox = pick(canvases.PBox);
  m_pBox2 = pick(canvases.PBox2);
  m_lvBox = pick(canvases.LvBox);
  m_lvPic = pick(canvases.LVPic);
  m_lvMix = pick(canvases.LVMix);
  m_goBox = pick(canvases.GOBox);
  for (std::size_t i = 0; i < m_targetTile.size(); ++i) {
    m_targetTile[i] = pick(canvases.TargetTile[i]);
  }
  m_pBox->SetFont({"Rockwell", 20.25, false});
  m_lvBox->SetFont({"Arial Unicode MS", 14.25, false});
  for (Canvas* tile : m_targetTile)
    tile->SetFont({"Rockwell", 20.25, false});
}

void GamePainter::DrawTile(double xPos, double yPos, int cVal, int nVal, Marker spcl, double psz,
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

void GamePainter::StretchGrid(double visibleWidth) {
  const double side = visibleWidth / 15;
  m_pBox2->Cls();
  m_pBox2->Blit(*m_pBox, {0, 0, side, side}, {0, 0, kBoardTwips / 15, kBoardTwips / 15},
                RasterOp::Copy);
}

void GamePainter::PaintBoardGround() {
  m_pBox->PaintPicture({PictureName::MyBKrnd, 0}, 930, 780, RasterOp::Copy);
}

void GamePainter::PaintBoard(const Play& play, const Show& show) {
  for (int c = kCols - 1; c >= 0; --c) {
    for (int r = kRows - 1; r >= 0; --r) {
      const Tile tile = play.Grid[c][r];
      const Marker mark = play.GridSpcl[c][r];
      if (!tile.Empty() && !IsVolatile(mark)) {
        DrawTile(c, r - show.ColOff[c] - play.GridDrop[c][r], tile.colour, tile.number, mark, 0,
                 show.GlowFrame);
      }
    }
  }

  // Volatiles last, so their shaking overlaps the neighbours. A burned cell can keep a
  // volatile's mark until a tile falls into it; there is nothing to draw there.
  for (int c = kCols - 1; c >= 0; --c) {
    for (int r = kRows - 1; r >= 0; --r) {
      const Tile tile = play.Grid[c][r];
      if (IsVolatile(play.GridSpcl[c][r]) && !tile.Empty()) {
        DrawTile(c, r - show.ColOff[c] - play.GridDrop[c][r], tile.colour, tile.number,
                 play.GridSpcl[c][r]);
      }
    }
  }
}

}  // namespace korvu
