// One tick of the board: glow, game-over collapse, burn animation, gravity and refill, drawing,
// and the moment of rest (burn step once per hand, then the best hand and input).
#include <cmath>

#include "core/game.h"

namespace korvu {

void Game::UpdGrid(Request request) {
  if (request != Request::Step) {
    play.LastBurnHands = request == Request::Resume ? play.HandsMade : 0;
    show.GlowFrame = 0;
    show.GOFrame = 0;
    return;
  }

  // The glow only changes what is shown, so its pause comes from the cosmetic generator: the
  // tiles of a game depend on its seed and its moves, not on how long the board rested.
  show.GlowFrame += 1;
  if (show.GlowFrame >= 5) {
    show.GlowFrame = -25 - static_cast<int>(std::floor(m_cosmetic.Uniform() * 15));
  }

  for (;;) {
    m_painter.PaintBoardGround();

    show.ColOff = {};
    if (play.GameOver == 1) {
      if (show.GOFrame >= 50) return;
      show.GOFrame += 1;
      if (show.GOFrame == 18) {
        ShowMsgOnly(kMsgGameOver);
        host.Timer2Enabled = false;
      }
      for (int c = 0; c < kCols; ++c) {
        if (2 * c <= show.GOFrame) {
          const double t = (show.GOFrame - 2.0 * c) / 6.0;
          show.ColOff[c] = 1 - (t - 1) * (t - 1);
        }
      }
    }

    if (play.DoingBurns == 1) PaintBurns();
    DropTiles();
    m_painter.PaintBoard(play);

    if (play.AbleAction != 0) return;
    if (ChkGrav()) return;

    if (play.LastBurnHands == play.HandsMade) {
      play.BurnList.clear();
      play.GridHS = GetGridHS();
      if (!host.SAQVisible) play.AbleAction = 1;
      if (play.GridHS == 0) ShowMessage(kMsgNoMoves);
      return;
    }
    play.LastBurnHands = play.HandsMade;
    play.DoingBurns = 1;
    DoBurns();
    m_painter.ClearBoard();
  }
}

void Game::DropTiles() {
  for (int c = kCols - 1; c >= 0; --c) {
    for (int r = kRows - 1; r >= 0; --r) {
      double& drop = play.GridDrop[c][r];
      if (play.Grid[c][r].Empty() && drop == 0 && play.DoingBurns == 0) {
        drop = 0.75;
        if (r > 0) {
          play.Grid[c][r] = play.Grid[c][r - 1];
          play.GridSpcl[c][r] = play.GridSpcl[c][r - 1];
          play.GridSpcl[c][r - 1] = Marker::None;
          play.Grid[c][r - 1] = kEmpty;
        } else {
          SpawnTile(c);
        }
      } else if (drop != 0) {
        drop -= 0.25;
      }
    }
  }
}

bool Game::ChkGrav() const {
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows; ++r) {
      if (play.GridDrop[c][r] > 0 || play.Grid[c][r].Empty()) return true;
    }
  }
  return false;
}

void Game::SpawnTile(int column) {
  const bool allowed = AllowBurns();
  if (SpawnSource) {
    const SpawnedTile given = SpawnSource(column, allowed);
    play.Grid[column][0] = given.tile;
    play.GridSpcl[column][0] = given.marker;
    if (given.marker == Marker::NewVolatile) play.LvBurns -= 1;
    const char mark = given.marker == Marker::None ? 'X' : static_cast<char>(given.marker);
    AppendLog("-" + std::to_string(column) + "0" + given.tile.Code() + mark + "|");
    return;
  }
  const Tile tile = NewTile();
  play.Grid[column][0] = tile;
  std::string record = std::to_string(column) + "0" + tile.Code() + "X";
  const double r = m_random.Uniform();
  if (play.Lv > 1 && r < 0.01) {
    play.GridSpcl[column][0] = Marker::Multiplier;
    record[4] = 'M';
  }
  const double threshold = 1.92 - std::pow(std::log(play.Lv + 1.0), 0.1);
  if (allowed && r > threshold && play.Lv > 1) {
    play.GridSpcl[column][0] = Marker::NewVolatile;
    record[4] = 'b';
    play.LvBurns -= 1;
  }
  AppendLog("-" + record + "|");
}

}  // namespace korvu
