// The game painter: its canvases, one tile drawn into the off-screen board, the board's ground
// and its tiles, and the stretch onto the visible board.
#include "core/game_painter.h"
#include "core/tile_drawing.h"

namespace korvu {

GamePainter::GamePainter(Random& cosmetic) : m_cosmetic(cosmetic) {
  SetCanvases({});
}

void GamePainter::SetCanvases(const GameCanvases& canvases) {
  m_given = canvases;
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
  m_lvBox->SetFont({"Arial Unicode MS", 14.25, false});
  for (Canvas* tile : m_targetTile)
    tile->SetFont({"Rockwell", 20.25, false});
}

void GamePainter::DrawTile(double xPos, double yPos, int cVal, int nVal, Marker spcl, double psz,
                           int glowFrame) {
  korvu::DrawTile(*m_pBox, m_cosmetic, kBoardLettering, xPos, yPos, cVal, nVal, spcl, psz,
                  glowFrame);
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

void GamePainter::PaintBoard(const Play& play) {
  for (int c = kCols - 1; c >= 0; --c) {
    for (int r = kRows - 1; r >= 0; --r) {
      const Tile tile = play.Grid[c][r];
      const Marker mark = play.GridSpcl[c][r];
      if (!tile.Empty() && !IsVolatile(mark)) {
        DrawTile(c, r - m_show.ColOff[c] - play.GridDrop[c][r], tile.colour, tile.number, mark, 0,
                 m_show.GlowFrame);
      }
    }
  }

  // Volatiles last, so their shaking overlaps the neighbours. A burned cell can keep a
  // volatile's mark until a tile falls into it; there is nothing to draw there.
  for (int c = kCols - 1; c >= 0; --c) {
    for (int r = kRows - 1; r >= 0; --r) {
      const Tile tile = play.Grid[c][r];
      if (IsVolatile(play.GridSpcl[c][r]) && !tile.Empty()) {
        DrawTile(c, r - m_show.ColOff[c] - play.GridDrop[c][r], tile.colour, tile.number,
                 play.GridSpcl[c][r]);
      }
    }
  }
}

}  // namespace korvu
