/*
 * Lets tests write boards as text and drive a Game through them. SetBoard parses ten rows of
 * tokens into Play's Grid, GridSpcl and GridDrop, and BoardRows writes a board back out in the
 * same form. With, through Put, rewrites single tokens in a row list, so tests can lay hands over
 * DeadBoard. GameTest's helpers reset the game, load a board, then send ticks or mouse events.
 * StartOn and FinishGame both call ResetGame before SetBoard.
 */
#include "support/fixtures.h"

#include <sstream>

namespace korvu::test {

void SetBoard(Play& play, const std::vector<std::string>& rows) {
  ASSERT_EQ(rows.size(), 10u);
  for (int r = 0; r < kRows; ++r) {
    std::istringstream in(rows[r]);
    std::string token;
    for (int c = 0; c < kCols; ++c) {
      ASSERT_TRUE(in >> token) << "row " << r << " is short";
      // A three-character token is a two-character tile code plus a one-character marker ("24M"
      // gives "24" and "M"); any other length is parsed whole with an empty marker, so "x" goes to
      // ParseCellCode as it stands.
      const bool marked = token.size() == 3;
      const auto tile = ParseCellCode(marked ? token.substr(0, 2) : token);
      const auto mark = ParseMarker(marked ? token.substr(2) : "");
      ASSERT_TRUE(tile && mark) << "bad cell " << token;
      // The grid is indexed column first, while the text is laid out row by row.
      play.Grid[c][r] = *tile;
      play.GridSpcl[c][r] = *mark;
      play.GridDrop[c][r] = 0;
    }
    // A token left over after kCols cells means the row is too long.
    ASSERT_FALSE(in >> token) << "row " << r << " is long";
  }
}

namespace {

void Put(Rows& rows, int c, int r, const std::string& token) {
  std::istringstream in(rows[r]);
  std::vector<std::string> cells;
  for (std::string t; in >> t;)
    cells.push_back(t);
  // c must be below the row's token count, because cells is indexed directly.
  cells[c] = token;
  std::string row;
  for (std::size_t i = 0; i < cells.size(); ++i)
    row += (i ? " " : "") + cells[i];
  rows[r] = row;
}

}  // namespace

Rows With(Rows rows, const std::vector<Cell>& cells) {
  for (const Cell& cell : cells)
    Put(rows, cell.col, cell.row, cell.token);
  return rows;
}

Rows With(Rows rows, int c, int r, bool across, const Tiles& tokens) {
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    const int offset = static_cast<int>(k);
    // Across steps the column and down steps the row: With(rows, 2, 5, kAcross, {"31", "32"})
    // writes (2,5) and (3,5).
    Put(rows, across ? c + offset : c, across ? r : r + offset, tokens[k]);
  }
  return rows;
}

std::vector<std::string> DeadBoard() {
  // Colours and numbers step by 2 or 3 (mod 5) between neighbours in both directions, so no two
  // neighbours are equal and no step is ever +1 or -1.
  std::vector<std::string> rows;
  for (int r = 0; r < kRows; ++r) {
    std::string row;
    for (int c = 0; c < kCols; ++c) {
      const int colour = (2 * c + 3 * r) % 5;
      // For example, (0,0) gives "01" and (1,0) gives "24", with colour 2 and number 4.
      const int number = (3 * c + 2 * r) % 5 + 1;
      row += (c ? " " : "") + std::to_string(colour) + std::to_string(number);
    }
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> BoardRows(const Play& play) {
  std::vector<std::string> rows;
  for (int r = 0; r < kRows; ++r) {
    std::string row;
    for (int c = 0; c < kCols; ++c) {
      // Prints the tile code and then the marker text, the reverse of SetBoard's split.
      row += (c ? " " : "") + play.Grid[c][r].Code() + MarkerText(play.GridSpcl[c][r]);
    }
    rows.push_back(row);
  }
  return rows;
}

void GameTest::StartOn(const std::vector<std::string>& rows) {
  game.ResetGame();
  SetBoard(play, rows);
  game.Timer1Tick();  // comes to rest: best hand found, input accepted
  // Emptied after the tick, so the log holds only what the test's own moves add.
  play.BestFile.clear();
}

void GameTest::Drag(int c1, int r1, int c2, int r2) {
  // Each cell spans 500 units and +250 hits its centre, so cell (2,3) is pressed at (1250,1750).
  game.MouseDown(1, c1 * 500 + 250, r1 * 500 + 250);
  game.MouseMove(c2 * 500 + 250, r2 * 500 + 250);
  game.MouseUp(1, c2 * 500 + 250, r2 * 500 + 250);
}

void GameTest::FinishGame(std::int64_t score, std::int64_t hands, int target, std::int64_t seconds,
                          const std::string& log) {
  game.ResetGame();
  // Column 3 of the bottom row (row 9) holds "23B", which the header describes as an active
  // volatile. The remaining tiles form the dead board.
  SetBoard(play, With(DeadBoard(), {{3, 9, "23B"}}));
  play.Score = score;
  play.HandsMade = hands;
  play.TargetProg = target;
  play.GameTime = seconds;
  play.BestFile = log;
  play.DoingBurns = 1;
  game.DoBurns();
  ASSERT_EQ(play.GameOver, 1);
}

int GameTest::Settle(int limit) {
  int ticks = 0;
  // Stops when input is accepted or the game-over message is up. Hitting the limit records a
  // failure and returns the limit.
  while (play.AbleAction != 1 && play.ShowMsg != kMsgGameOver) {
    if (ticks >= limit) {
      ADD_FAILURE() << "board did not settle";
      break;
    }
    game.Timer1Tick();
    ++ticks;
  }
  return ticks;
}

}  // namespace korvu::test
