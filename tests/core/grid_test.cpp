// The board and the new game: random tiles, emptying and renewing the board, the start-up state
// and what a new game sets, and how its empty board fills before the first move.
#include <set>
#include <string>
#include <vector>

#include "support/fixtures.h"

namespace korvu::test {
namespace {

// Builds the 25 codes a drawn tile may have: a colour digit 0 to 4 followed by a number digit 1 to
// 5, e.g. "03" or "45". The empty cell's code "x" is not among them.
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
  // Two thousand draws are enough for the test to expect all 25 codes at least once. Any code
  // outside AllCodes fails at once and prints that code.
  for (int i = 0; i < 2000; ++i) {
    const std::string code = game.NewTile().Code();
    ASSERT_TRUE(valid.count(code)) << code;
    seen.insert(code);
  }
  EXPECT_EQ(seen, valid);
}

// NewTile takes two draws, colour first. The colour is floor(draw × 5) and the number is
// floor(draw × 5) + 1. So 0.2 and 0.8 give 1 and 4 + 1, which reads as "15".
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
  // Nothing is left in the queue, so each NewTile used exactly its two draws and no more.
  EXPECT_EQ(random.QueuedCount(), 0u);
}

TEST_F(GameTest, NullGridEmptiesCellsAndMarkersButKeepsDrops) {
  // A letter after a code sets that cell's GridSpcl marker. The loops below expect every one of
  // them back at None.
  SetBoard(play, {"11M 12b 13B 14 15 21 22 23 24 25", "31 32 33 34 35 41 42 43 44 45",
                  "01 02 03 04 05 11 12 13 14 15", "21 22 23 24 25 31 32 33 34 35",
                  "41 42 43 44 45 01 02 03 04 05", "11 12 13 14 15 21 22 23 24 25",
                  "31 32 33 34 35 41 42 43 44 45", "01 02 03 04 05 11 12 13 14 15",
                  "21 22 23 24 25 31 32 33 34 35", "41 42 43 44 45 01 02 03 04 05M"});
  // A nonzero drop offset, to show that NullGrid leaves GridDrop as it is.
  play.GridDrop[4][7] = 0.5;
  // Set to 1 so the check below shows that NullGrid turns input off.
  play.AbleAction = 1;
  game.NullGrid();
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows; ++r) {
      EXPECT_EQ(play.Grid[c][r].Code(), "x") << c << r;
      EXPECT_EQ(play.GridSpcl[c][r], Marker::None) << c << r;
    }
  }
  EXPECT_EQ(play.GridDrop[4][7], 0.5);
  EXPECT_EQ(play.AbleAction, 0);
}

TEST_F(GameTest, MakeNewGridFillsAllButTheBottomRowAndClearsMarkers) {
  // Starts from a full board with markers in the first and last row strings, so that filling and
  // marker clearing are both visible.
  std::vector<std::string> rows = DeadBoard();
  rows[0] = "11M 12b 13B 14 15 21 22 23 24 25";
  rows[9] = "41B 42 43 44 45 01 02 03 04 05M";
  SetBoard(play, rows);
  // A known log, so the check at the end proves MakeNewGrid appends nothing to BestFile.
  play.BestFile = "log|";
  // The first cell made is the top of column 0.
  random.Queue(0.99);
  // Two draws of 0.99 give colour 4 and number 5, so the first cell made is "45", as checked
  // below.
  random.Queue(0.99);
  game.MakeNewGrid();
  const std::set<std::string> valid = AllCodes();
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows - 1; ++r) {
      EXPECT_TRUE(valid.count(play.Grid[c][r].Code())) << c << r;
    }
    // The last row stays empty, and all ten rows lose their markers.
    EXPECT_TRUE(play.Grid[c][kRows - 1].Empty()) << c;
    for (int r = 0; r < kRows; ++r)
      EXPECT_EQ(play.GridSpcl[c][r], Marker::None) << c << r;
  }
  EXPECT_EQ(play.Grid[0][0].Code(), "45");
  // The tiles it places are not logged.
  EXPECT_EQ(play.BestFile, "log|");
}

// Checks the fixture's state before any ResetGame. Several values differ from what ResetGame sets:
// NLv is 20 here and 25 after, LvBestHand has seven zeros here and ten after, EchoPrevHand has
// twelve here and nine after, and both timers are off here and on after.
TEST_F(GameTest, StartUpValues) {
  EXPECT_EQ(play.AbleAction, 1);
  EXPECT_EQ(play.CheckMe, 0);
  EXPECT_EQ(CellRefText(play.CSelStart), "");
  EXPECT_EQ(CellRefText(play.CSelEnd), "");
  EXPECT_EQ(play.ShowMsg, 0);
  EXPECT_TRUE(play.MsgQ.empty());
  EXPECT_EQ(play.GameOver, 0);
  EXPECT_EQ(play.Lv, 1);
  EXPECT_EQ(play.NLv, 20);
  EXPECT_EQ(play.Exp, 0);
  EXPECT_EQ(play.LvBestHand, "0000000");
  EXPECT_EQ(show.BitTiles, "0000000000");
  EXPECT_EQ(show.BitVX, 0);
  EXPECT_EQ(play.EchoProg, 0);
  EXPECT_EQ(play.EchoMultiplier, 1);
  EXPECT_EQ(play.EchoPrevHand, "000000000000");
  EXPECT_EQ(play.TargetProg, 1);
  // "0000000" is the text of a target with no tiles. TargetHandTest reads it back the same way.
  EXPECT_EQ(play.TString.Text(), "0000000");
  EXPECT_EQ(play.BestFile, "");
  EXPECT_FALSE(host.Timer1Enabled);
  EXPECT_FALSE(host.Timer2Enabled);
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows; ++r) {
      EXPECT_TRUE(play.Grid[c][r].Empty());
      EXPECT_EQ(play.GridSpcl[c][r], Marker::None);
      EXPECT_EQ(play.GridDrop[c][r], 0);
    }
  }
}

TEST_F(GameTest, ResetGameSetsTheNewGameFieldsAndKeepsTheOthers) {
  // Leftovers of an earlier game.
  SetBoard(play, DeadBoard());
  play.GridSpcl[3][3] = Marker::Volatile;
  play.AbleAction = 1;
  play.CSelStart = korvu::Cell{3, 4};
  play.CSelEnd = korvu::Cell{3, 6};
  play.ShowMsg = kMsgGameOver;
  play.GameOver = 1;
  play.GameTime = 900;
  play.Score = 123456;
  play.HandsMade = 77;
  play.Lv = 6;
  play.NLv = 94;
  play.Exp = 31;
  play.LvScore = 5000;
  play.LvBestScore = 1200;
  play.LvBestHand = "1122334455";
  play.HasExcellent = 1;
  play.EchoProg = 3;
  play.EchoMultiplier = 1.9;
  play.EchoPrevScore = 4;
  play.EchoPrevLen = 4;
  play.EchoPrevHand = "11223344";
  play.TargetProg = 9;
  play.CoolDown = 4;
  play.LvBurns = 2;
  play.BestFile = "H0002|";
  play.PrevGridHS = 600;
  play.LastNMove = 40;
  play.Last5Score = {150, 150, 350, 375, 600};
  play.Last5HS = {150, 350, 350, 375, 600};
  // Fields a new game leaves alone.
  play.GridHS = 850;
  play.TScore = 4321;
  // GridHS, TScore and BitTiles are given values that ResetGame must keep.
  show.BitTiles = "1213";

  game.ResetGame();

  EXPECT_EQ(CellRefText(play.CSelStart), "");
  EXPECT_EQ(CellRefText(play.CSelEnd), "");
  EXPECT_EQ(play.ShowMsg, 0);
  EXPECT_EQ(play.GameOver, 0);
  EXPECT_EQ(play.GameTime, 0);
  EXPECT_EQ(play.Score, 0);
  EXPECT_EQ(play.HandsMade, 0);
  EXPECT_EQ(play.Lv, 1);
  EXPECT_EQ(play.NLv, 25);
  EXPECT_EQ(play.Exp, 0);
  EXPECT_EQ(play.LvScore, 0);
  EXPECT_EQ(play.LvBestScore, 0);
  EXPECT_EQ(play.LvBestHand, "0000000000");
  EXPECT_EQ(play.HasExcellent, 0);
  EXPECT_EQ(play.EchoProg, 0);
  EXPECT_EQ(play.EchoMultiplier, 1);
  EXPECT_EQ(play.EchoPrevScore, 0);
  EXPECT_EQ(play.EchoPrevLen, 0);
  EXPECT_EQ(play.EchoPrevHand, "000000000");
  EXPECT_EQ(play.TargetProg, 1);
  // Cleared, then set again by the first tile entering in the new game's own tick: a cooldown
  // of 100 hands and a budget of one at level 1.
  EXPECT_EQ(play.CoolDown, 100);
  EXPECT_EQ(play.LvBurns, 1);
  // The commit histories start afresh with every game.
  EXPECT_EQ(play.PrevGridHS, 0);
  EXPECT_EQ(play.LastNMove, 0);
  // The value-initialised arrays are all zeros, so each history entry must be cleared.
  EXPECT_EQ(play.Last5Score, (std::array<double, 5>{}));
  EXPECT_EQ(play.Last5HS, (std::array<std::int64_t, 5>{}));

  EXPECT_EQ(play.GridHS, 850);
  EXPECT_EQ(play.TScore, 4321);
  EXPECT_EQ(show.BitTiles, "1213");
  EXPECT_EQ(play.GridSpcl[3][3], Marker::None);

  // The first target: two tiles, worth 100.
  ASSERT_EQ(play.TString.Text().size(), 4u + 18u);
  EXPECT_EQ(play.TString.Text().substr(4), "5 5 5 5 5 5 5 5 5 ");
  EXPECT_EQ(show.TLabel, "for 100 pts");

  // ResetGame turns both timers on, where the start-up state had them off.
  EXPECT_TRUE(host.Timer1Enabled);
  EXPECT_TRUE(host.Timer2Enabled);
}

TEST_F(GameTest, NewGameFirstTickBringsTenTilesIntoTheTopRow) {
  game.ResetGame();
  // The log holds the first target and then one record per entering tile, column 9 first.
  const std::string target = "T" + play.TString.Text() + "|";
  ASSERT_EQ(play.BestFile.substr(0, target.size()), target);
  std::string entries;
  for (int c = kCols - 1; c >= 0; --c) {
    entries += "-" + std::to_string(c) + "0" + play.Grid[c][0].Code() + "X|";
  }
  EXPECT_EQ(play.BestFile.substr(target.size()), entries);
  const std::set<std::string> valid = AllCodes();
  for (int c = 0; c < kCols; ++c) {
    EXPECT_TRUE(valid.count(play.Grid[c][0].Code())) << c;
    EXPECT_EQ(play.GridSpcl[c][0], Marker::None) << c;
    for (int r = 1; r < kRows; ++r)
      EXPECT_TRUE(play.Grid[c][r].Empty()) << c << r;
  }
  // Input stays off while the first tiles have only just entered.
  EXPECT_EQ(play.AbleAction, 0);
}

TEST_F(GameTest, NewGameAcceptsNoMoveUntilTheBoardIsFullAndAtRest) {
  game.ResetGame();
  // Counts ResetGame's own tick as tick 1. The loop stops once the board accepts input, and the
  // assertion guards against a board that never settles.
  int ticks = 1;  // the new game's own tick
  while (play.AbleAction == 0) {
    ASSERT_LT(ticks, 200);
    // A press while the board fills starts no selection.
    game.MouseDown(1, 2250, 2250);
    // The selection start staying empty shows that the press was ignored.
    EXPECT_EQ(CellRefText(play.CSelStart), "");
    game.Timer1Tick();
    ++ticks;
  }
  // Ten tiles per column, one entering every fourth tick, each falling for three more.
  EXPECT_EQ(ticks, 40);
  int entries = 0;
  // Each entry record begins with "-", so counting "-" counts entering tiles. That gives 10
  // columns × 10 rows = 100.
  for (std::size_t at = play.BestFile.find('-'); at != std::string::npos;
       at = play.BestFile.find('-', at + 1)) {
    ++entries;
  }
  EXPECT_EQ(entries, 100);
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows; ++r) {
      EXPECT_FALSE(play.Grid[c][r].Empty()) << c << r;
      EXPECT_EQ(play.GridDrop[c][r], 0) << c << r;
      // No block or volatile at level 1.
      EXPECT_EQ(play.GridSpcl[c][r], Marker::None) << c << r;
    }
  }
  // The cached GridHS agrees with a fresh GetGridHS once the board is at rest.
  EXPECT_EQ(play.GridHS, game.GetGridHS());
  // Filling the board counts no hands.
  EXPECT_EQ(play.HandsMade, 0);
}

TEST(CellRefTest, EveryCellReadsBackFromItsTwoDigits) {
  for (int x = 0; x < kCols; ++x) {
    for (int y = 0; y < kRows; ++y) {
      // Ref writes the column digit and then the row digit, so cell {7, 2} reads "72".
      // ParseCellRef must give back the same cell.
      const korvu::Cell cell{x, y};
      const std::string ref = cell.Ref();
      EXPECT_EQ(ref, std::to_string(x) + std::to_string(y));
      EXPECT_EQ(ParseCellRef(ref), cell) << ref;
    }
  }
  EXPECT_EQ(CellRefText(std::nullopt), "");
  EXPECT_EQ(CellRefText(korvu::Cell{7, 2}), "72");
}

TEST(CellRefTest, AnythingButTwoDigitsIsRejected) {
  // Refused inputs include wrong lengths, letters, a leading space, a minus sign, a trailing
  // newline, and ":", the character just after "9".
  for (const char* ref : {"", "3", "345", "a4", "4a", " 4", "-1", "4\n", "9:"}) {
    EXPECT_FALSE(ParseCellRef(ref).has_value()) << '"' << ref << '"';
  }
}

TEST(TargetHandTest, ReadsItsTilesAndWritesItsTextBackAsItWasRead) {
  struct Case {
    const char* text;
    const char* tiles;  // the tiles' codes
    const char* tail;
  };
  // clang-format off
  const Case cases[] = {
      {"1405" "5 5 5 5 5 5 5 5 5 ", "1405",         "5 5 5 5 5 5 5 5 5 "},
      {"5 5 5 5 5 5 5 5 5 ",       "",             "5 5 5 5 5 5 5 5 5 "},
      {"0000000",                  "",             "0000000"},   // before the first target
      {"1122 5 5",                 "1122",         " 5 5"},
      {"",                         "",             ""},
      {"224141",                   "224141",       ""},
      {"111213141521",             "111213141521", ""},          // more tiles than the strip
      {"11x22",                    "11",           "x22"},       // no empty cell in a target
      {"1106",                     "11",           "06"},
      {"113",                      "11",           "3"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Names the input text on any failure inside this loop.
    SCOPED_TRACE(c.text);
    // FromText takes valid two-character codes from the front into tiles and stops at the first
    // pair that is not one. The rest is kept as tail. In "1106" the pair "06" has number 6,
    // outside 1 to 5, so it stays in the tail; in "113" the lone "3" does too.
    const TargetHand target = TargetHand::FromText(c.text);
    std::string codes;
    for (const Tile& tile : target.tiles)
      codes += tile.Code();
    EXPECT_EQ(codes, c.tiles);
    EXPECT_EQ(target.tail, c.tail);
    // Text joins the tile codes and the tail unchanged, so every case reads back exactly as its
    // input.
    EXPECT_EQ(target.Text(), c.text);
  }
}

}  // namespace
}  // namespace korvu::test
