// The best hand available on a resting board, and the board without any: "No Moves!" and the new
// board that its dismissal brings.
#include <sstream>
#include <string>
#include <vector>

#include "support/fixtures.h"

namespace korvu::test {
namespace {

// A run of tiles to lay on a dead board: the first cell (column c, row r), the direction, and the
// tile codes in order from that cell.
struct Line {
  int c, r;
  bool across;
  Tiles tiles;
};

// Each case lays its lines on a dead board and expects GetGridHS to return the score of the best
// hand on it, or 0 with none. For example, a bare pair "25 25" gives 25, while the same pair with
// an "M" block gives 31.
TEST_F(GameTest, GetGridHSFindsTheBestLine) {
  const Tiles top = {"45", "34", "23", "12", "01"};
  struct Case {
    const char* name;
    std::vector<Line> lines;
    std::int64_t best;
  };
  const Case cases[] = {
      {"no hand", {}, 0},
      {"only a pair", {{4, 4, kAcross, {"25", "25"}}}, 25},
      {"a pair with a block", {{4, 4, kAcross, {"25M", "25"}}}, 31},
      {"a pair with two blocks", {{4, 4, kDown, {"02M", "02M"}}}, 39},
      {"a top hand", {{0, 0, kAcross, top}}, 1500},
      {"a top hand with a block", {{3, 2, kDown, {"45", "34", "23", "12M", "01"}}}, 1875},
      {"the larger of two",
       {{1, 1, kAcross, {"11", "11", "11"}}, {6, 3, kDown, {"12", "13", "14", "15"}}},
       400},
      {"a block makes the smaller the best",
       {{1, 1, kAcross, {"11", "22", "33"}}, {6, 3, kDown, {"11M", "11", "11"}}},
       437},
      // The last lines the search reaches, at the right and bottom edges.
      {"five tiles ending in the bottom-right corner, across",
       {{5, 9, kAcross, {"11", "11", "11", "11", "11"}}},
       1000},
      {"five tiles ending in the bottom-right corner, down",
       {{9, 5, kDown, {"11", "11", "11", "11", "11"}}},
       1000},
      {"a pair in the corner, across", {{8, 9, kAcross, {"23", "23"}}}, 25},
      {"a pair in the corner, down", {{9, 8, kDown, {"23", "23"}}}, 25},
      {"a pair in the top-left corner", {{0, 0, kDown, {"23", "23"}}}, 25},
  };
  for (const Case& c : cases) {
    // One test runs every case, so the trace names the failing case.
    SCOPED_TRACE(c.name);
    Rows rows = DeadBoard();
    for (const Line& line : c.lines)
      rows = With(rows, line.c, line.r, line.across, line.tiles);
    SetBoard(play, rows);
    EXPECT_EQ(game.GetGridHS(), c.best);
  }
}

// GetGridHS only reads the board: the shown tiles, the BestFile log, the message state and the
// profile's totals must come out as they went in.
TEST_F(GameTest, GetGridHSHasNoSideEffects) {
  SetBoard(play, With(DeadBoard(), 0, 3, kAcross, {"45", "34", "23", "12", "01"}));
  show.BitTiles = "before";
  play.BestFile = "log|";
  EXPECT_EQ(game.GetGridHS(), 1500);
  EXPECT_EQ(show.BitTiles, "before");
  EXPECT_EQ(play.BestFile, "log|");
  EXPECT_EQ(play.ShowMsg, 0);
  EXPECT_TRUE(play.MsgQ.empty());
  EXPECT_EQ(profile.TotalKorVus, 0);
}

TEST_F(GameTest, BoardAtRestWithoutAHandRaisesNoMoves) {
  Rows rows = DeadBoard();
  StartOn(rows);
  EXPECT_EQ(play.GridHS, 0);
  EXPECT_EQ(play.ShowMsg, kMsgNoMoves);
  // The box can be dismissed: the board accepts the click.
  EXPECT_EQ(play.AbleAction, 1);
}

// A Great Move box is on screen when the board goes dead. The tick drops GridHS to 0 but leaves
// that box showing and queues No Moves in MsgQ behind it.
TEST_F(GameTest, NoMovesWaitsBehindABoxOnScreen) {
  StartOn(With(DeadBoard(), 2, 2, kAcross, {"11", "11", "11"}));
  ASSERT_EQ(play.GridHS, 350);
  play.ShowMsg = kMsgGreatMove;
  SetBoard(play, DeadBoard());
  play.AbleAction = 0;
  game.Timer1Tick();
  EXPECT_EQ(play.GridHS, 0);
  EXPECT_EQ(play.ShowMsg, kMsgGreatMove);
  EXPECT_EQ(play.MsgQ, std::deque<int>{kMsgNoMoves});
}

// The dead board carries markers (M, b, B). Dismissing No Moves must give a board without any of
// them, while the score and hand count carry over.
TEST_F(GameTest, DismissingNoMovesBringsANewBoardWithoutMarkers) {
  Rows rows = DeadBoard();
  rows[3] = "42M 15 33 01b 24 42 15 33 01 24";
  rows[8] = "42 15 33B 01 24 42 15 33 01M 24";
  StartOn(rows);
  ASSERT_EQ(play.ShowMsg, kMsgNoMoves);
  play.Score = 4321;
  play.HandsMade = 7;
  play.LastBurnHands = 7;  // the burn step of the seventh hand is done
  profile = Profile{};

  // A left release at (2250, 2250), in cell (4, 4) with 500-unit cells, dismisses the box because
  // AbleAction is 1.
  game.MouseUp(1, 2250, 2250);
  EXPECT_EQ(play.ShowMsg, 0);
  EXPECT_EQ(play.AbleAction, 0);
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows - 1; ++r)
      EXPECT_FALSE(play.Grid[c][r].Empty()) << c << r;
    // The new board is made one row short, so that every column has a gap at the bottom.
    EXPECT_TRUE(play.Grid[c][kRows - 1].Empty()) << c;
    for (int r = 0; r < kRows; ++r)
      EXPECT_EQ(play.GridSpcl[c][r], Marker::None) << c << r;
  }
  const Board<Tile> made = play.Grid;

  // Every column drops one cell and takes one new tile at the top.
  game.Timer1Tick();
  int entries = 0;
  for (int c = 0; c < kCols; ++c) {
    for (int r = 1; r < kRows; ++r)
      EXPECT_EQ(play.Grid[c][r], made[c][r - 1]) << c << r;
    EXPECT_FALSE(play.Grid[c][0].Empty()) << c;
    // Every new top tile must be logged in BestFile as "-", its column, row 0 and its code. Ten
    // columns make ten entries.
    entries += play.BestFile.find("-" + std::to_string(c) + "0" + play.Grid[c][0].Code()) !=
               std::string::npos;
  }
  EXPECT_EQ(entries, 10);

  // After settling, GridHS matches a fresh count. The profile's totals stay at 0, so the new board
  // adds no hand or points.
  Settle();
  EXPECT_EQ(play.GridHS, game.GetGridHS());
  EXPECT_EQ(play.Score, 4321);
  EXPECT_EQ(play.HandsMade, 7);
  EXPECT_EQ(play.Lv, 1);
  EXPECT_EQ(profile.TotalHands, 0);
  EXPECT_EQ(profile.TotalPoints, 0);
}

}  // namespace
}  // namespace korvu::test
