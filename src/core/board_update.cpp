// One tick of the board: glow, game-over collapse, burn animation, gravity and refill, drawing,
// and the moment of rest (burn step once per hand, then the best hand and input).
#include <cmath>

#include "core/game.h"

namespace korvu {

void Game::UpdGrid(Request request) {
  GameState& s = State;
  if (request != Request::Step) {
    s.LastBurnHands = request == Request::Resume ? s.HandsMade : 0;
    s.GlowFrame = 0;
    s.GOFrame = 0;
    return;
  }

  // The glow only changes what is shown, so its pause comes from the cosmetic generator: the
  // tiles of a game depend on its seed and its moves, not on how long the board rested.
  s.GlowFrame += 1;
  if (s.GlowFrame >= 5) {
    s.GlowFrame = -25 - static_cast<int>(std::floor(m_cosmetic.Uniform() * 15));
  }

  for (;;) {
    m_pBox->PaintPicture({PictureName::MyBKrnd, 0}, 930, 780, RasterOp::Copy);

    s.ColOff = {};
    if (s.GameOver == 1) {
      if (s.GOFrame >= 50) return;
      s.GOFrame += 1;
      if (s.GOFrame == 18) {
        ShowMsgOnly(kMsgGameOver);
        s.Timer2Enabled = false;
      }
      for (int c = 0; c < kCols; ++c) {
        if (2 * c <= s.GOFrame) {
          const double t = (s.GOFrame - 2.0 * c) / 6.0;
          s.ColOff[c] = 1 - (t - 1) * (t - 1);
        }
      }
    }

    if (s.DoingBurns == 1) PaintBurns();

    for (int c = kCols - 1; c >= 0; --c) {
      for (int r = kRows - 1; r >= 0; --r) {
        double& drop = s.GridDrop[c][r];
        if (s.Grid[c][r].Empty() && drop == 0 && s.DoingBurns == 0) {
          drop = 0.75;
          if (r > 0) {
            s.Grid[c][r] = s.Grid[c][r - 1];
            s.GridSpcl[c][r] = s.GridSpcl[c][r - 1];
            s.GridSpcl[c][r - 1] = Marker::None;
            s.Grid[c][r - 1] = kEmpty;
          } else {
            SpawnTile(c);
          }
        } else if (drop != 0) {
          drop -= 0.25;
        }
        const Tile tile = s.Grid[c][r];
        const Marker mark = s.GridSpcl[c][r];
        if (!tile.Empty() && !IsVolatile(mark)) {
          DrawTile(c, r - s.ColOff[c] - drop, tile.colour, tile.number, mark, 0, s.GlowFrame);
        }
      }
    }

    // Volatiles last, so their shaking overlaps the neighbours. A burned cell can keep a
    // volatile's mark until a tile falls into it; there is nothing to draw there.
    for (int c = kCols - 1; c >= 0; --c) {
      for (int r = kRows - 1; r >= 0; --r) {
        const Tile tile = s.Grid[c][r];
        if (IsVolatile(s.GridSpcl[c][r]) && !tile.Empty()) {
          DrawTile(c, r - s.ColOff[c] - s.GridDrop[c][r], tile.colour, tile.number,
                   s.GridSpcl[c][r]);
        }
      }
    }

    if (s.AbleAction != 0) return;
    if (ChkGrav()) return;

    if (s.LastBurnHands == s.HandsMade) {
      s.BurnList.clear();
      s.GridHS = GetGridHS();
      if (!s.SAQVisible) s.AbleAction = 1;
      if (s.GridHS == 0) ShowMessage(kMsgNoMoves);
      return;
    }
    s.LastBurnHands = s.HandsMade;
    s.DoingBurns = 1;
    DoBurns();
    m_pBox->Cls();
  }
}

bool Game::ChkGrav() const {
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows; ++r) {
      if (State.GridDrop[c][r] > 0 || State.Grid[c][r].Empty()) return true;
    }
  }
  return false;
}

void Game::SpawnTile(int column) {
  GameState& s = State;
  const bool allowed = AllowBurns();
  const Tile tile = NewTile();
  s.Grid[column][0] = tile;
  std::string record = std::to_string(column) + "0" + tile.Code() + "X";
  const double r = m_random.Uniform();
  if (s.Lv > 1 && r < 0.01) {
    s.GridSpcl[column][0] = Marker::Multiplier;
    record[4] = 'M';
  }
  const double threshold = 1.92 - std::pow(std::log(s.Lv + 1.0), 0.1);
  if (allowed && r > threshold && s.Lv > 1) {
    s.GridSpcl[column][0] = Marker::NewVolatile;
    record[4] = 'b';
    s.LvBurns -= 1;
  }
  AppendLog("-" + record + "|");
}

}  // namespace korvu
