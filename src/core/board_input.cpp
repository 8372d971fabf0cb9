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

std::pair<int, int> Game::SelectionAnchor() const {
  if (!play.CSelStart) return {-1, -1};
  return {play.CSelStart->x, play.CSelStart->y};
}

double Game::CellCentre(int cell) const {
  return (cell * 500 + 250) * host.VisibleBoardWidth / kBoardTwips;
}

void Game::KeyDown(BoardKey key) {
  if (key == BoardKey::Other && play.ShowMsg <= 0) return;
  host.KeyFocusShown = true;
  const double x = CellCentre(host.KeyFocusCol);
  const double y = CellCentre(host.KeyFocusRow);
  // A box on the screen takes the key as it takes a click: the release dismisses it. The
  // game-over box ignores releases; Escape leaves the finished game as Main Menu does.
  if (play.ShowMsg > 0 && !(play.ShowMsg == kMsgGameOver && key == BoardKey::Cancel)) {
    MouseUp(1, x, y);
    return;
  }
  const auto [anchorCol, anchorRow] = SelectionAnchor();
  const bool selecting = anchorCol >= 0;
  switch (key) {
    case BoardKey::Left:
    case BoardKey::Right:
    case BoardKey::Up:
    case BoardKey::Down: {
      const bool across = key == BoardKey::Left || key == BoardKey::Right;
      const int step = key == BoardKey::Left || key == BoardKey::Up ? -1 : 1;
      int col = host.KeyFocusCol + (across ? step : 0);
      int row = host.KeyFocusRow + (across ? 0 : step);
      if (selecting) {
        // The far end stays on the anchor's row or column: an arrow across the line turns it
        // there, and it goes no farther than the fifth cell.
        if (col != anchorCol && row != anchorRow)
          (across ? row : col) = across ? anchorRow : anchorCol;
        col = std::clamp(col, anchorCol - 4, anchorCol + 4);
        row = std::clamp(row, anchorRow - 4, anchorRow + 4);
      }
      host.KeyFocusCol = std::clamp(col, 0, 9);
      host.KeyFocusRow = std::clamp(row, 0, 9);
      if (selecting) MouseMove(CellCentre(host.KeyFocusCol), CellCentre(host.KeyFocusRow));
      return;
    }
    case BoardKey::Anchor:
      // A right press drops the selection and a left press anchors the new one, each behind the
      // gates a click has; a released selection waits for the next tick's verdict.
      if (selecting && play.CheckMe == 1) return;
      if (selecting) MouseDown(2, x, y);
      MouseDown(1, x, y);
      return;
    case BoardKey::Select:
      if (selecting) {
        MouseUp(1, x, y);
      } else {
        MouseDown(1, x, y);
      }
      return;
    case BoardKey::Cancel:
      if (selecting) {
        MouseDown(2, x, y);
      } else {
        MainMenuButton();
      }
      return;
    case BoardKey::Other:
      return;
  }
}

}  // namespace korvu
