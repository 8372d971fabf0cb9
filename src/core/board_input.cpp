// Mouse events on the visible board, turned into the selection fields.
#include <algorithm>
#include <cmath>

#include "core/game.h"

namespace korvu {

int Game::CellAt(double twips) const {
  const double ratio = host.VisibleBoardWidth / kBoardTwips;
  const double onBoard = ratio > 0 ? std::floor(twips / ratio) : 0;
  const double cell = std::floor(onBoard / 500);
  // A drag may leave the board: beyond an edge counts as the edge's cell.
  return static_cast<int>(std::clamp(cell, 0.0, 9.0));
}

Cell Game::CellUnder(double x, double y) const {
  return {CellAt(x), CellAt(y)};
}

void Game::MouseDown(int button, double x, double y) {
  if (play.AbleAction == 0 || play.ShowMsg > 0) return;
  if (button == 2) {
    play.CSelStart.reset();
    return;
  }
  if (button != 1 || play.GameOver != 0) return;
  const Cell cell = CellUnder(x, y);
  if (play.CSelStart) {
    // A press in the anchor's row or column may be the start of a drag to its other end, which
    // the release then evaluates; a press anywhere else could never finish this selection, so
    // the player has moved on: the old selection goes and a new one starts there.
    if (cell.x == play.CSelStart->x || cell.y == play.CSelStart->y) return;
    show.SelHint = false;
    show.SelMissFlash = 0;
  }
  play.CSelStart = cell;
  play.CSelEnd = play.CSelStart;
}

void Game::MouseMove(double x, double y) {
  play.CSelEnd = CellUnder(x, y);
}

void Game::MouseUp(int /*button*/, double /*x*/, double /*y*/) {
  if (play.ShowMsg == kMsgGameOver || play.AbleAction == 0) return;
  if (play.ShowMsg <= 0) {
    play.TScore = 0;
    play.CheckMe = 1;
    // Only a release on a selection is told it made no hand: a stray release before a press is
    // evaluated with the next selection at once, while its drag has only begun.
    show.SelReleased = play.CSelStart.has_value();
  } else {
    Dismiss();
  }
}

}  // namespace korvu
