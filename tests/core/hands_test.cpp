// Reading a straight line of tiles as a hand: its price, the multiplier blocks in it, the top hand
// and its side effects, and the hand string.
#include <sstream>
#include <string>
#include <vector>

#include "support/fixtures.h"

namespace korvu::test {
namespace {

struct PriceCase {
  const char* name;
  std::vector<std::string> tiles;
  double price;
};

const std::vector<PriceCase> kPrices = {
    // Two tiles: only an identical pair scores.
    {"identical pair", {"23", "23"}, 25},
    {"pair of one number, two colours", {"23", "33"}, 0},
    {"pair of one colour, two numbers", {"23", "24"}, 0},
    {"single tile", {"23"}, 0},
    // Every code at every length.
    {"mx 3", {"21", "24", "22"}, 50},
    {"mx 4", {"21", "24", "22", "25"}, 200},
    {"mx 5", {"21", "24", "22", "25", "21"}, 500},
    {"xm 3", {"13", "33", "23"}, 50},
    {"xm 5", {"13", "33", "23", "03", "43"}, 500},
    {"ax 3", {"01", "13", "24"}, 55},
    {"ax 4", {"01", "13", "24", "31"}, 250},
    {"ax 5", {"01", "13", "24", "31", "45"}, 600},
    {"xa 3", {"03", "14", "05"}, 55},
    {"xa 5", {"35", "14", "03", "12", "41"}, 600},
    {"ma 3", {"12", "13", "14"}, 150},
    {"ma 4", {"12", "13", "14", "15"}, 400},
    {"am 5", {"03", "13", "23", "33", "43"}, 850},
    {"mm 3", {"11", "11", "11"}, 350},
    {"mm 4", {"11", "11", "11", "11"}, 600},
    {"mm 5", {"11", "11", "11", "11", "11"}, 1000},
    {"aa 3, both rising", {"11", "22", "33"}, 375},
    {"aa 4", {"11", "22", "33", "44"}, 700},
    {"aa 3, colours up and numbers down", {"05", "14", "23"}, 375},
    {"aa 5, both falling", {"45", "34", "23", "12", "01"}, 1500},
    // No wrap-around, and a run must keep one direction.
    {"colours 3 4 0 do not ascend", {"34", "42", "03"}, 0},
    {"numbers 5 1 2 do not ascend", {"15", "11", "12"}, 50},
    {"numbers up then down", {"13", "14", "13"}, 50},
    {"colours and numbers up then down", {"12", "23", "34", "23"}, 0},
    {"no pattern", {"11", "32", "24"}, 0},
    // Longer than five tiles is no hand, however well it matches.
    {"six matching tiles", {"11", "11", "11", "11", "11", "11"}, 0},
    // Multiplier blocks: 1.25 per block, the first tile included; volatiles count for nothing.
    {"mx with a block", {"21M", "24", "22"}, 62.5},
    {"mx with two blocks", {"21M", "24M", "22"}, 78.125},
    {"pair with a block", {"23M", "23"}, 31.25},
    {"pair with two blocks", {"23M", "23M"}, 39.0625},
    {"mm 5 with a block", {"11", "11", "11M", "11", "11"}, 1250},
    {"mm 3 with three blocks", {"11M", "11M", "11M"}, 683.59375},
    {"top hand with a block", {"45", "34", "23M", "12", "01"}, 1875},
    {"no hand with blocks", {"11M", "32M", "24"}, 0},
    {"volatiles", {"11b", "11B", "11"}, 350},
};

TEST_F(GameTest, ChkGridPricesEveryLineAcrossAndDown) {
  for (const PriceCase& c : kPrices) {
    SCOPED_TRACE(c.name);
    const int n = static_cast<int>(c.tiles.size());
    SetBoard(play, With(DeadBoard(), 2, 4, kAcross, c.tiles));
    // A single tile reads as a vertical line; anything longer lies along the row.
    if (n > 1) {
      EXPECT_DOUBLE_EQ(game.ChkGrid(2, 4, 2 + n - 1, 4, true), c.price) << "across";
    } else {
      EXPECT_DOUBLE_EQ(game.ChkGrid(2, 4, 2, 4, true), c.price) << "single";
    }
    SetBoard(play, With(DeadBoard(), 6, 3, kDown, c.tiles));
    EXPECT_DOUBLE_EQ(game.ChkGrid(6, 3, 6, 3 + n - 1, true), c.price) << "down";
    // The price does not depend on the mode.
    EXPECT_DOUBLE_EQ(game.ChkGrid(6, 3, 6, 3 + n - 1, false), c.price) << "committing";
  }
}

TEST_F(GameTest, ChkGridReadsOnlyTheLineBetweenItsEnds) {
  // A matching triple at the right edge of the bottom row, with another tile of the same kind
  // just before it.
  SetBoard(play, With(DeadBoard(), 6, 9, kAcross, {"11", "11", "11", "11"}));
  EXPECT_DOUBLE_EQ(game.ChkGrid(7, 9, 9, 9, true), 350);
  EXPECT_DOUBLE_EQ(game.ChkGrid(6, 9, 9, 9, true), 600);
  EXPECT_DOUBLE_EQ(game.ChkGrid(8, 9, 9, 9, true), 25);
  // The same tiles down the right edge.
  SetBoard(play, With(DeadBoard(), 9, 6, kDown, {"11", "11", "11", "11"}));
  EXPECT_DOUBLE_EQ(game.ChkGrid(9, 7, 9, 9, true), 350);
  EXPECT_DOUBLE_EQ(game.ChkGrid(9, 6, 9, 9, true), 600);
}

const std::vector<std::string> kTopHand = {"45", "34", "23", "12", "01"};

TEST_F(GameTest, TopHandShowsItsBoxCountsAndLogs) {
  SetBoard(play, With(DeadBoard(), 0, 2, kAcross, kTopHand));
  EXPECT_DOUBLE_EQ(game.ChkGrid(0, 2, 4, 2), 1500);
  EXPECT_EQ(play.ShowMsg, kMsgKorVu);
  EXPECT_TRUE(play.MsgQ.empty());
  EXPECT_EQ(profile.TotalKorVus, 1);
  EXPECT_EQ(play.BestFile, "*3|");
  EXPECT_EQ(show.BitTiles, "4534231201");
}

TEST_F(GameTest, TopHandWaitsBehindABoxOnScreen) {
  SetBoard(play, With(DeadBoard(), 3, 1, kDown, kTopHand));
  play.ShowMsg = kMsgPerfectStart;
  EXPECT_DOUBLE_EQ(game.ChkGrid(3, 1, 3, 5), 1500);
  EXPECT_EQ(play.ShowMsg, kMsgPerfectStart);
  EXPECT_EQ(play.MsgQ, std::deque<int>{kMsgKorVu});
  EXPECT_EQ(profile.TotalKorVus, 1);
}

TEST_F(GameTest, TopHandIsRecognisedOnTheBareBaseScore) {
  // With a block the top hand is priced higher but is still the top hand.
  SetBoard(play, With(DeadBoard(), 0, 2, kAcross, {"45", "34M", "23", "12", "01"}));
  EXPECT_DOUBLE_EQ(game.ChkGrid(0, 2, 4, 2), 1875);
  EXPECT_EQ(play.ShowMsg, kMsgKorVu);
  EXPECT_EQ(play.BestFile, "*3|");
  EXPECT_EQ(profile.TotalKorVus, 1);

  // A five-tile match lifted above 1500 by two blocks is not the top hand.
  play.ShowMsg = 0;
  play.BestFile.clear();
  SetBoard(play, With(DeadBoard(), 0, 2, kAcross, {"11M", "11", "11M", "11", "11"}));
  EXPECT_DOUBLE_EQ(game.ChkGrid(0, 2, 4, 2), 1562.5);
  EXPECT_EQ(play.ShowMsg, 0);
  EXPECT_EQ(play.BestFile, "");
  EXPECT_EQ(profile.TotalKorVus, 1);
}

TEST_F(GameTest, CommittingModeSetsFlyingTilesOnlyForAValidLine) {
  SetBoard(play, With(With(DeadBoard(), 1, 1, kDown, {"12", "13", "14"}), 5, 6, kAcross,
                      {"11", "32", "24"}));
  show.BitTiles = "before";
  EXPECT_DOUBLE_EQ(game.ChkGrid(5, 6, 7, 6), 0);
  EXPECT_EQ(show.BitTiles, "before");
  EXPECT_DOUBLE_EQ(game.ChkGrid(1, 1, 1, 3), 150);
  EXPECT_EQ(show.BitTiles, "121314");
  // An ordinary hand raises no box and writes no log record.
  EXPECT_EQ(play.ShowMsg, 0);
  EXPECT_EQ(play.BestFile, "");
  EXPECT_EQ(profile.TotalKorVus, 0);
}

TEST_F(GameTest, SearchModeHasNoSideEffects) {
  SetBoard(play, With(With(DeadBoard(), 0, 2, kAcross, kTopHand), 8, 4, kDown, {"11", "11", "11"}));
  show.BitTiles = "before";
  play.BestFile = "log|";
  EXPECT_DOUBLE_EQ(game.ChkGrid(0, 2, 4, 2, true), 1500);
  EXPECT_DOUBLE_EQ(game.ChkGrid(8, 4, 8, 6, true), 350);
  EXPECT_DOUBLE_EQ(game.ChkGrid(8, 4, 8, 5, true), 25);
  EXPECT_EQ(show.BitTiles, "before");
  EXPECT_EQ(play.BestFile, "log|");
  EXPECT_EQ(play.ShowMsg, 0);
  EXPECT_TRUE(play.MsgQ.empty());
  EXPECT_EQ(profile.TotalKorVus, 0);
}

TEST_F(GameTest, GetHandJoinsTheCodesFromTopOrLeft) {
  SetBoard(play, With(With(DeadBoard(), 2, 0, kAcross, {"11", "22", "33", "44", "15", "21", "32"}),
                      9, 3, kDown, {"05", "14", "23"}));
  struct Case {
    int x1, y1, x2, y2;
    const char* hand;
  };
  const Case cases[] = {
      {2, 0, 4, 0, "112233"},      // across
      {9, 3, 9, 5, "051423"},      // down, top tile first
      {3, 0, 4, 0, "2233"},        // a pair
      {9, 4, 9, 4, "14"},          // one tile
      {2, 0, 8, 0, "1122334415"},  // a longer line gives only its first five tiles
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game.GetHand(c.x1, c.y1, c.x2, c.y2), c.hand) << c.x1 << c.y1 << c.x2 << c.y2;
  }
}

}  // namespace
}  // namespace korvu::test
