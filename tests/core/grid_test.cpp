// The board and the new game: random tiles, emptying and renewing the board, the start-up state
// and what a new game sets, and how its empty board fills before the first move.
#include <set>
#include <string>
#include <vector>

#include "support/fixtures.h"

namespace korvu::test {
namespace {

std::set<std::string> AllCodes() {
  std::set<std::string> codes;
  for (char c = '0'; c <= '4'; ++c) {
    for (char n = '1'; n <= '5'; ++n)
      codes.insert(std::string{c, n});
  }
  return codes;
}

TEST_F(GameTest, NewTileDrawsEachOfTheTwentyFiveTiles) {
  const std::set<std::string> valid = AllCodes();
  std::set<std::string> seen;
  for (int i = 0; i < 2000; ++i) {
    const std::string code = game.NewTile().Code();
    ASSERT_TRUE(valid.count(code)) << code;
    seen.insert(code);
  }
  EXPECT_EQ(seen, valid);
}

TEST_F(GameTest, NewTileRoundsItsTwoDrawsDown) {
  struct Case {
    double colourDraw, numberDraw;
    const char* code;
  };
  const Case cases[] = {
      {0.0, 0.0, "01"},
      {0.999, 0.999, "45"},
      {0.39, 0.59, "13"},  // 1.95 and 2.95 round down
      {0.2, 0.8, "15"},    // exactly 1 and 4
  };
  for (const Case& c : cases) {
    random.Queue(c.colourDraw);
    random.Queue(c.numberDraw);
    EXPECT_EQ(game.NewTile().Code(), c.code) << c.colourDraw << ", " << c.numberDraw;
  }
  EXPECT_EQ(random.QueuedCount(), 0u);
}

TEST_F(GameTest, NullGridEmptiesCellsAndMarkersButKeepsDrops) {
  SetBoard(s, {"11M 12b 13B 14 15 21 22 23 24 25", "31 32 33 34 35 41 42 43 44 45",
               "01 02 03 04 05 11 12 13 14 15", "21 22 23 24 25 31 32 33 34 35",
               "41 42 43 44 45 01 02 03 04 05", "11 12 13 14 15 21 22 23 24 25",
               "31 32 33 34 35 41 42 43 44 45", "01 02 03 04 05 11 12 13 14 15",
               "21 22 23 24 25 31 32 33 34 35", "41 42 43 44 45 01 02 03 04 05M"});
  s.GridDrop[4][7] = 0.5;
  s.AbleAction = 1;
  game.NullGrid();
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows; ++r) {
      EXPECT_EQ(s.Grid[c][r].Code(), "x") << c << r;
      EXPECT_EQ(s.GridSpcl[c][r], Marker::None) << c << r;
    }
  }
  EXPECT_EQ(s.GridDrop[4][7], 0.5);
  EXPECT_EQ(s.AbleAction, 0);
}

TEST_F(GameTest, MakeNewGridFillsAllButTheBottomRowAndClearsMarkers) {
  std::vector<std::string> rows = DeadBoard();
  rows[0] = "11M 12b 13B 14 15 21 22 23 24 25";
  rows[9] = "41B 42 43 44 45 01 02 03 04 05M";
  SetBoard(s, rows);
  s.BestFile = "log|";
  // The first cell made is the top of column 0.
  random.Queue(0.99);
  random.Queue(0.99);
  game.MakeNewGrid();
  const std::set<std::string> valid = AllCodes();
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows - 1; ++r) {
      EXPECT_TRUE(valid.count(s.Grid[c][r].Code())) << c << r;
    }
    EXPECT_TRUE(s.Grid[c][kRows - 1].Empty()) << c;
    for (int r = 0; r < kRows; ++r)
      EXPECT_EQ(s.GridSpcl[c][r], Marker::None) << c << r;
  }
  EXPECT_EQ(s.Grid[0][0].Code(), "45");
  // The tiles it places are not logged.
  EXPECT_EQ(s.BestFile, "log|");
}

TEST_F(GameTest, StartUpValues) {
  EXPECT_EQ(s.AbleAction, 1);
  EXPECT_EQ(s.CheckMe, 0);
  EXPECT_EQ(s.CSelStart, "");
  EXPECT_EQ(s.CSelEnd, "");
  EXPECT_EQ(s.ShowMsg, 0);
  EXPECT_TRUE(s.MsgQ.empty());
  EXPECT_EQ(s.GameOver, 0);
  EXPECT_EQ(s.Lv, 1);
  EXPECT_EQ(s.NLv, 20);
  EXPECT_EQ(s.Exp, 0);
  EXPECT_EQ(s.LvBestHand, "0000000");
  EXPECT_EQ(s.BitTiles, "0000000000");
  EXPECT_EQ(s.BitVX, 0);
  EXPECT_EQ(s.EchoProg, 0);
  EXPECT_EQ(s.EchoMultiplier, 1);
  EXPECT_EQ(s.EchoPrevHand, "000000000000");
  EXPECT_EQ(s.TargetProg, 1);
  EXPECT_EQ(s.TString, "0000000");
  EXPECT_EQ(s.BestFile, "");
  EXPECT_FALSE(s.Timer1Enabled);
  EXPECT_FALSE(s.Timer2Enabled);
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows; ++r) {
      EXPECT_TRUE(s.Grid[c][r].Empty());
      EXPECT_EQ(s.GridSpcl[c][r], Marker::None);
      EXPECT_EQ(s.GridDrop[c][r], 0);
    }
  }
}

TEST_F(GameTest, ResetGameSetsTheNewGameFieldsAndKeepsTheOthers) {
  // Leftovers of an earlier game.
  SetBoard(s, DeadBoard());
  s.GridSpcl[3][3] = Marker::Volatile;
  s.AbleAction = 1;
  s.CSelStart = "34";
  s.CSelEnd = "36";
  s.ShowMsg = kMsgGameOver;
  s.GameOver = 1;
  s.GameTime = 900;
  s.Score = 123456;
  s.HandsMade = 77;
  s.Lv = 6;
  s.NLv = 94;
  s.Exp = 31;
  s.LvScore = 5000;
  s.LvBestScore = 1200;
  s.LvBestHand = "1122334455";
  s.HasExcellent = 1;
  s.EchoProg = 3;
  s.EchoMultiplier = 1.9;
  s.EchoPrevScore = 4;
  s.EchoPrevLen = 4;
  s.EchoPrevHand = "11223344";
  s.TargetProg = 9;
  s.CoolDown = 4;
  s.LvBurns = 2;
  s.BestFile = "H0002|";
  s.PrevGridHS = 600;
  s.LastNMove = 40;
  s.Last5Score = {150, 150, 350, 375, 600};
  s.Last5HS = {150, 350, 350, 375, 600};
  // Fields a new game leaves alone.
  s.GridHS = 850;
  s.TScore = 4321;
  s.BitTiles = "1213";

  game.ResetGame();

  EXPECT_EQ(s.CSelStart, "");
  EXPECT_EQ(s.CSelEnd, "");
  EXPECT_EQ(s.ShowMsg, 0);
  EXPECT_EQ(s.GameOver, 0);
  EXPECT_EQ(s.GameTime, 0);
  EXPECT_EQ(s.Score, 0);
  EXPECT_EQ(s.HandsMade, 0);
  EXPECT_EQ(s.Lv, 1);
  EXPECT_EQ(s.NLv, 25);
  EXPECT_EQ(s.Exp, 0);
  EXPECT_EQ(s.LvScore, 0);
  EXPECT_EQ(s.LvBestScore, 0);
  EXPECT_EQ(s.LvBestHand, "0000000000");
  EXPECT_EQ(s.HasExcellent, 0);
  EXPECT_EQ(s.EchoProg, 0);
  EXPECT_EQ(s.EchoMultiplier, 1);
  EXPECT_EQ(s.EchoPrevScore, 0);
  EXPECT_EQ(s.EchoPrevLen, 0);
  EXPECT_EQ(s.EchoPrevHand, "000000000");
  EXPECT_EQ(s.TargetProg, 1);
  // Cleared, then set again by the first tile entering in the new game's own tick: a cooldown
  // of 100 hands and a budget of one at level 1.
  EXPECT_EQ(s.CoolDown, 100);
  EXPECT_EQ(s.LvBurns, 1);
  // The commit histories start afresh with every game.
  EXPECT_EQ(s.PrevGridHS, 0);
  EXPECT_EQ(s.LastNMove, 0);
  EXPECT_EQ(s.Last5Score, (std::array<double, 5>{}));
  EXPECT_EQ(s.Last5HS, (std::array<std::int64_t, 5>{}));

  EXPECT_EQ(s.GridHS, 850);
  EXPECT_EQ(s.TScore, 4321);
  EXPECT_EQ(s.BitTiles, "1213");
  EXPECT_EQ(s.GridSpcl[3][3], Marker::None);

  // The first target: two tiles, worth 100.
  ASSERT_EQ(s.TString.size(), 4u + 18u);
  EXPECT_EQ(s.TString.substr(4), "5 5 5 5 5 5 5 5 5 ");
  EXPECT_EQ(s.TLabel, "for 100 pts");

  EXPECT_TRUE(s.Timer1Enabled);
  EXPECT_TRUE(s.Timer2Enabled);
}

TEST_F(GameTest, NewGameFirstTickBringsTenTilesIntoTheTopRow) {
  game.ResetGame();
  // The log holds the first target and then one record per entering tile, column 9 first.
  const std::string target = "T" + s.TString + "|";
  ASSERT_EQ(s.BestFile.substr(0, target.size()), target);
  std::string entries;
  for (int c = kCols - 1; c >= 0; --c) {
    entries += "-" + std::to_string(c) + "0" + s.Grid[c][0].Code() + "X|";
  }
  EXPECT_EQ(s.BestFile.substr(target.size()), entries);
  const std::set<std::string> valid = AllCodes();
  for (int c = 0; c < kCols; ++c) {
    EXPECT_TRUE(valid.count(s.Grid[c][0].Code())) << c;
    EXPECT_EQ(s.GridSpcl[c][0], Marker::None) << c;
    for (int r = 1; r < kRows; ++r)
      EXPECT_TRUE(s.Grid[c][r].Empty()) << c << r;
  }
  EXPECT_EQ(s.AbleAction, 0);
}

TEST_F(GameTest, NewGameAcceptsNoMoveUntilTheBoardIsFullAndAtRest) {
  game.ResetGame();
  int ticks = 1;  // the new game's own tick
  while (s.AbleAction == 0) {
    ASSERT_LT(ticks, 200);
    // A press while the board fills starts no selection.
    game.MouseDown(1, 2250, 2250);
    EXPECT_EQ(s.CSelStart, "");
    game.Timer1Tick();
    ++ticks;
  }
  // Ten tiles per column, one entering every fourth tick, each falling for three more.
  EXPECT_EQ(ticks, 40);
  int entries = 0;
  for (std::size_t at = s.BestFile.find('-'); at != std::string::npos;
       at = s.BestFile.find('-', at + 1)) {
    ++entries;
  }
  EXPECT_EQ(entries, 100);
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows; ++r) {
      EXPECT_FALSE(s.Grid[c][r].Empty()) << c << r;
      EXPECT_EQ(s.GridDrop[c][r], 0) << c << r;
      // No block or volatile at level 1.
      EXPECT_EQ(s.GridSpcl[c][r], Marker::None) << c << r;
    }
  }
  EXPECT_EQ(s.GridHS, game.GetGridHS());
  EXPECT_EQ(s.HandsMade, 0);
}

}  // namespace
}  // namespace korvu::test
