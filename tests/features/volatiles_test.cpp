// Volatiles: the per-level budget and cooldown, the decision for a new tile, the burn step, the
// game over from the bottom row and the burn animation.
#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "support/c_numbers.h"
#include "support/fixtures.h"
#include "support/recording_canvas.h"

namespace korvu::test {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;

// The burn list as korvu-sim shows it: column, row, colour, number.
std::vector<std::string> BurnTexts(const Play& play) {
  // Each entry gives column, row and tile code: "4421" is the tile 21 burned at column 4, row 4.
  std::vector<std::string> texts;
  for (const BurnedTile& burned : play.BurnList)
    texts.push_back(burned.Text());
  return texts;
}

// ---------------------------------------------------------------------------------------------
// AllowBurns

struct BudgetCase {
  // Holds the level, budget and cooldown before AllowBurns, its expected answer, and the budget
  // and cooldown after.
  int lv;
  int lvBurns;
  int coolDown;
  bool allowed;
  int lvBurnsAfter;
  int coolDownAfter;
};

// The case's name in test output, in place of its bytes.
void PrintTo(const BudgetCase& c, std::ostream* os) {
  *os << "level " << c.lv << ", burns " << c.lvBurns << ", cooldown " << c.coolDown;
}

class Budget : public GameTest, public ::testing::WithParamInterface<BudgetCase> {};

// AllowBurns is only asked, with no tile placed, so the answer and the two counters are all that
// changes.
TEST_P(Budget, AllowBurnsRefillsTheBudgetAndStartsTheCooldown) {
  const BudgetCase c = GetParam();
  play.Lv = c.lv;
  play.LvBurns = c.lvBurns;
  play.CoolDown = c.coolDown;

  EXPECT_EQ(game.AllowBurns(), c.allowed);
  EXPECT_EQ(play.LvBurns, c.lvBurnsAfter);
  EXPECT_EQ(play.CoolDown, c.coolDownAfter);
}

// With budget left and no cooldown, burns are allowed and nothing changes. In every row a spent
// budget comes back as the level number; at level 2 it goes from 0 to 2 while a running cooldown
// of 3 is kept.
INSTANTIATE_TEST_SUITE_P(
    Spending, Budget,
    ::testing::Values(BudgetCase{2, 2, 0, true, 2, 0}, BudgetCase{2, 1, 0, true, 1, 0},
                      // A cooldown running keeps volatiles away and is not restarted.
                      BudgetCase{2, 0, 3, false, 2, 3}, BudgetCase{3, 1, 2, false, 1, 2},
                      BudgetCase{5, 5, 1, false, 5, 1}));

// A spent budget starts the level's cooldown, whose length comes from the level's table row.
INSTANTIATE_TEST_SUITE_P(
    CooldownByLevel, Budget,
    ::testing::Values(BudgetCase{1, 0, 0, false, 1, 100}, BudgetCase{2, 0, 0, false, 2, 5},
                      BudgetCase{3, 0, 0, false, 3, 5}, BudgetCase{4, 0, 0, false, 4, 5},
                      BudgetCase{5, 0, 0, false, 5, 5}, BudgetCase{6, 0, 0, false, 6, 6},
                      BudgetCase{7, 0, 0, false, 7, 6}, BudgetCase{8, 0, 0, false, 8, 5},
                      BudgetCase{9, 0, 0, false, 9, 4}, BudgetCase{10, 0, 0, false, 10, 4},
                      BudgetCase{11, 0, 0, false, 11, 5}, BudgetCase{12, 0, 0, false, 12, 6},
                      BudgetCase{13, 0, 0, false, 13, 1}, BudgetCase{14, 0, 0, false, 14, 1},
                      BudgetCase{40, 0, 0, false, 40, 1}));

// Level 1 starts with a budget of 1 and a cooldown of 100.
TEST_F(Budget, LevelOneGameStartsTheLongCooldownAndMakesNoVolatile) {
  game.ResetGame();  // the first tick brings the first new tiles
  EXPECT_EQ(play.CoolDown, 100);
  EXPECT_EQ(play.LvBurns, 1);

  // While that cooldown runs, no cell gets any marker and the cooldown does not count down.
  Settle();
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows; ++r)
      EXPECT_EQ(play.GridSpcl[c][r], Marker::None) << c << "," << r;
  }
  EXPECT_EQ(play.CoolDown, 100);

  play.Exp = 25;
  // Reaching Exp 25 here sets the cooldown to 0 and the budget to 2, the level-2 value.
  game.ChkLevelUp();
  EXPECT_EQ(play.CoolDown, 0);
  EXPECT_EQ(play.LvBurns, 2);
}

// ---------------------------------------------------------------------------------------------
// The volatile decision for a tile entering the top row

struct SpawnCase {
  // r is the third random draw, after the colour and the number, and it decides the volatile.
  int lv;
  int lvBurns;
  int coolDown;
  double r;
  Marker marker;
  int lvBurnsAfter;
  int coolDownAfter;
};

// The case's name in test output, in place of its bytes.
void PrintTo(const SpawnCase& c, std::ostream* os) {
  *os << "level " << c.lv << ", burns " << c.lvBurns << ", cooldown " << c.coolDown << ", draw "
      << c.r;
}

class Spawn : public GameTest, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(Spawn, NewTileBecomesAVolatileAboveTheLevelsThreshold) {
  const SpawnCase c = GetParam();
  StartOn(With(DeadBoard(), {{4, 9, "33"}, {5, 9, "33"}}));
  play.Lv = c.lv;
  play.NLv = 1000;
  play.LvBurns = c.lvBurns;
  play.CoolDown = c.coolDown;
  // Emptying the top-left cell makes the tick drop a new tile there, built from the queued draws.
  play.Grid[0][0] = kEmpty;
  show.GlowFrame = 4;  // the glow's pause begins in this tick, its length not drawn from `random`
  random.Queue(0.2);   // colour 1
  random.Queue(0.5);   // number 3
  random.Queue(c.r);

  game.Timer1Tick();

  // Draws 0.2 and 0.5 give colour 1 and number 3, so the code is "13".
  EXPECT_EQ(play.Grid[0][0].Code(), "13");
  EXPECT_EQ(play.GridSpcl[0][0], c.marker);
  EXPECT_EQ(play.LvBurns, c.lvBurnsAfter);
  EXPECT_EQ(play.CoolDown, c.coolDownAfter);
  // The log entry for the new tile ends in b for a new volatile and in X otherwise.
  EXPECT_THAT(play.BestFile, EndsWith(c.marker == Marker::NewVolatile ? "-0013b|" : "-0013X|"));
}

// Level 2's threshold is 1.92 - ln(3)^0.1 = 0.9106, level 5's 1.92 - ln(6)^0.1 = 0.8599.
INSTANTIATE_TEST_SUITE_P(
    Decisions, Spawn,
    ::testing::Values(SpawnCase{2, 2, 0, 0.92, Marker::NewVolatile, 1, 0},
                      SpawnCase{2, 2, 0, 0.90, Marker::None, 2, 0},
                      SpawnCase{2, 2, 0, 0.87, Marker::None, 2, 0},
                      SpawnCase{5, 1, 0, 0.87, Marker::NewVolatile, 0, 0},
                      SpawnCase{2, 2, 3, 0.99, Marker::None, 2, 3},
                      // The spent budget starts the cooldown on this very tile.
                      SpawnCase{2, 0, 0, 0.99, Marker::None, 2, 5},
                      SpawnCase{1, 1, 0, 0.99, Marker::None, 1, 0}));

// ---------------------------------------------------------------------------------------------
// DoBurns

class Burns : public GameTest {
 protected:
  // The tests below call DoBurns with DoingBurns set to 1.
  void Board(std::initializer_list<Cell> cells) {
    SetBoard(play, With(DeadBoard(), cells));
    play.DoingBurns = 1;
  }
  std::string Code(int c, int r) const { return play.Grid[c][r].Code(); }
};

// A fresh volatile ("b") only turns active ("B"): the tile below is kept and DoingBurns drops to
// 0.
TEST_F(Burns, FreshVolatileTurnsActiveWithoutBurning) {
  Board({{4, 3, "12b"}, {4, 4, "21"}});
  game.DoBurns();
  EXPECT_EQ(play.GridSpcl[4][3], Marker::Volatile);
  EXPECT_EQ(Code(4, 4), "21");
  EXPECT_TRUE(play.BurnList.empty());
  EXPECT_EQ(play.DoingBurns, 0);
  EXPECT_EQ(play.GameOver, 0);
}

// The tile under an active volatile is removed and listed, even though it carries a multiplier.
// DoingBurns stays 1.
TEST_F(Burns, ActiveVolatileBurnsTheTileBelow) {
  Board({{4, 3, "12B"}, {4, 4, "21M"}});
  game.DoBurns();
  EXPECT_THAT(BurnTexts(play), ElementsAre("4421"));
  EXPECT_TRUE(play.Grid[4][4].Empty());
  EXPECT_EQ(Code(4, 3), "12");
  EXPECT_EQ(play.GridSpcl[4][3], Marker::Volatile);
  EXPECT_EQ(play.DoingBurns, 1);  // until the animation ends
}

// The upper volatile stands on another volatile, which it does not burn; only the tile under the
// lower one goes.
TEST_F(Burns, VolatileOverVolatileBurnsOnlyBelowTheLowerOne) {
  Board({{4, 2, "34B"}, {4, 3, "12B"}, {4, 4, "21"}});
  game.DoBurns();
  EXPECT_THAT(BurnTexts(play), ElementsAre("4421"));
  EXPECT_EQ(Code(4, 3), "12");
  EXPECT_TRUE(play.Grid[4][4].Empty());
}

// The burn list comes out by column, 2 then 6 then 9, whatever the order the cells were given.
TEST_F(Burns, EveryActiveVolatileBurnsColumnByColumnTopDown) {
  Board({{6, 5, "11B"},
         {6, 6, "45"},
         {2, 0, "22B"},
         {2, 1, "05"},
         {9, 8, "33B"},
         {9, 9, "14"},
         {6, 2, "44b"}});
  game.DoBurns();
  EXPECT_THAT(BurnTexts(play), ElementsAre("2105", "6645", "9914"));
  EXPECT_EQ(play.GridSpcl[6][2], Marker::Volatile);
  // The cell under the fresh volatile still holds the dead board's tile.
  EXPECT_EQ(Code(6, 3), DeadBoard()[3].substr(18, 2));  // not burned by the fresh one
  EXPECT_EQ(play.GameOver, 0);
}

// An active volatile in row 9 ends the game at once. Nothing is burned, and the fresh volatile at
// 1,1 stays new.
TEST_F(Burns, VolatileInTheBottomRowEndsTheGameBeforeAnyBurning) {
  Board({{3, 9, "23B"}, {6, 4, "11B"}, {6, 5, "45"}, {1, 1, "12b"}});
  game.DoBurns();
  EXPECT_EQ(play.GameOver, 1);
  EXPECT_EQ(play.DoingBurns, 1);
  EXPECT_TRUE(play.BurnList.empty());
  EXPECT_EQ(Code(6, 5), "45");
  EXPECT_EQ(play.GridSpcl[1][1], Marker::NewVolatile);
}

// At game over the totals grow: SumLevels by 4 + 44/66 cut to 4.66, SumHands by 40 and SumScores
// by 12345. SumTargets grows by 5, as TargetProg 6 means five targets made.
TEST_F(Burns, GameOverCountsTheGameAndEntersTheHiScoreList) {
  Board({{3, 9, "23B"}});
  play.HandsMade = 40;
  play.Lv = 4;
  play.Exp = 44;  // 44 / 66 of the way: 4.66, not 4.67
  play.NLv = 66;
  play.Score = 12345;
  play.TargetProg = 6;
  profile.GamesFinished = 2;
  profile.SumHands = 100;
  profile.SumLevels = 7.5;
  profile.SumScores = 5000;
  profile.SumTargets = 3;
  profile.BestScore = 20000;
  profile.ProfileId = 4242;
  hiScores.HSNames[0] = "Other";
  hiScores.HSScores[0] = "20000";
  hiScores.HSHands[0] = "90";
  hiScores.HSLevels[0] = "7";
  hiScores.HSIds[0] = "17";
  int bestGames = 0;
  game.OnBestGame = [&] { ++bestGames; };

  game.DoBurns();

  EXPECT_EQ(profile.GamesFinished, 3);
  EXPECT_EQ(profile.SumHands, 140);
  EXPECT_NEAR(profile.SumLevels, 7.5 + 4.66, 1e-9);
  EXPECT_EQ(profile.SumScores, 17345);
  EXPECT_EQ(profile.SumTargets, 8);
  // 12345 ranks second behind the 20000 entry, so the new row is at index 1 and NewHs is 2.
  EXPECT_EQ(play.NewHs, 2);
  EXPECT_EQ(hiScores.HSNames[1], "Tester");
  EXPECT_EQ(hiScores.HSScores[1], "12345");
  EXPECT_EQ(hiScores.HSLevels[1], "4");
  EXPECT_EQ(hiScores.HSHands[1], "40");
  EXPECT_EQ(hiScores.HSIds[1], "4242");
  // The best of 20000 was not beaten, so OnBestGame is not called.
  EXPECT_EQ(bestGames, 0);
}

// OnBestGame is called only when the score is strictly above the best; a tie at 12345 writes
// nothing.
TEST_F(Burns, BestGameIsWrittenOnlyWhenTheScoreBeatsTheBest) {
  const struct {
    double best;
    std::int64_t score;
    int written;
  } cases[] = {{0, 1, 1}, {12344, 12345, 1}, {12345, 12345, 0}, {20000, 12345, 0}};
  for (const auto& c : cases) {
    Board({{0, 9, "23B"}});
    // GameOver is cleared each round so that every case reaches the game-over path again.
    play.GameOver = 0;
    play.Score = c.score;
    profile.BestScore = c.best;
    int written = 0;
    game.OnBestGame = [&] { ++written; };
    game.DoBurns();
    EXPECT_EQ(written, c.written) << "best " << c.best << ", score " << c.score;
  }
}

// ---------------------------------------------------------------------------------------------
// In play

class BurnsInPlay : public GameTest {};

// The "33" pair at 0,9 and 1,9 is the hand, and the active volatile at 7,3 sits over "21M".
TEST_F(BurnsInPlay, VolatileBurnsOnceAfterAHandAndSinksIntoTheBurnedCell) {
  const auto rows = With(DeadBoard(), {{0, 9, "33"}, {1, 9, "33"}, {7, 3, "12B"}, {7, 4, "21M"}});
  StartOn(rows);
  play.TString = TargetHand::FromText(
      "0405"
      "5 5 5 5 5 5 5 5 5 ");
  // The cells above are saved to check that the column drops by exactly one cell.
  const std::string above = play.Grid[7][2].Code();
  const std::string top = play.Grid[7][0].Code();

  Drag(0, 9, 1, 9);
  game.Timer1Tick();
  ASSERT_EQ(play.HandsMade, 1);

  // Tick until the burn step, then count the ticks of its animation.
  int guard = 0;
  // The guard stops the loop after 100 ticks if the burn step never comes.
  while (play.DoingBurns == 0 && guard++ < 100)
    game.Timer1Tick();
  ASSERT_EQ(play.DoingBurns, 1);
  EXPECT_THAT(BurnTexts(play), ElementsAre("7421"));
  // The count starts at 1 for the tick that began the burn, so a full animation counts 18.
  int animation = 1;
  while (play.DoingBurns == 1 && animation < 100) {
    game.Timer1Tick();
    ++animation;
  }
  EXPECT_EQ(animation, 18);

  Settle();
  // The volatile fell into the burned cell at 7,4, the tile from 7,2 into 7,3, and the top tile
  // from 7,0 into 7,1.
  EXPECT_EQ(play.Grid[7][4].Code(), "12");
  EXPECT_EQ(play.GridSpcl[7][4], Marker::Volatile);  // the multiplier went with its tile
  EXPECT_EQ(play.Grid[7][3].Code(), above);
  EXPECT_EQ(play.Grid[7][1].Code(), top);  // one cell lost in the column: one burn
  EXPECT_EQ(play.GameOver, 0);
}

// Taking the pair at 5,9 and 6,9 leaves the volatile from 5,8 falling into row 9, which ends the
// game.
TEST_F(BurnsInPlay, HandUnderAVolatileDropsItIntoTheBottomRowAndEndsTheGame) {
  StartOn(With(DeadBoard(), {{5, 9, "22"}, {6, 9, "22"}, {5, 8, "41B"}}));
  play.TString = TargetHand::FromText(
      "0405"
      "5 5 5 5 5 5 5 5 5 ");
  int bestGames = 0;
  game.OnBestGame = [&] { ++bestGames; };

  Drag(5, 9, 6, 9);
  game.Timer1Tick();
  ASSERT_EQ(play.HandsMade, 1);
  Settle();
  EXPECT_EQ(play.GameOver, 1);
  // Ticks run until the game-over message shows, at most 100 of them.
  for (int tick = 0; tick < 100 && play.ShowMsg != kMsgGameOver; ++tick)
    game.Timer1Tick();

  EXPECT_EQ(play.ShowMsg, kMsgGameOver);
  EXPECT_EQ(play.Grid[5][9].Code(), "41");
  EXPECT_EQ(profile.GamesFinished, 1);
  // The pair's 25 points are the final score, entered first in an empty list and a new best.
  EXPECT_EQ(profile.SumScores, 25);
  EXPECT_EQ(play.NewHs, 1);
  EXPECT_EQ(hiScores.HSScores[0], "25");
  EXPECT_EQ(bestGames, 1);
}

// ---------------------------------------------------------------------------------------------
// PaintBurns

class BurnAnimation : public GameTest {
 protected:
  // Only the PBox drawing calls are read below.
  RecordingCanvases rec{game};
};

TEST_F(BurnAnimation, EighteenFramesSixWholeThenShrinking) {
  play.BurnList = {{korvu::Cell{4, 4}, Tile{2, 1}}};
  play.DoingBurns = 1;
  show.BurnFrame = 0;

  for (int frame = 1; frame <= 18; ++frame) {
    rec.log->clear();
    game.PaintBurns();
    const double psz = frame <= 7 ? 0 : frame == 18 ? 0.95 : (frame - 7) / 11.0;
    const auto pictures = CallsStartingWith(*rec.log, "PBox Picture");
    const auto prints = CallsStartingWith(*rec.log, "PBox Print");
    ASSERT_EQ(pictures.size(), 1u) << frame;
    ASSERT_EQ(prints.size(), 1u) << frame;
    double left = 0, top = 0, w = 0, h = 0;
    const CNumbers point;
    // The picture call must parse into exactly four numbers: left, top, width and height.
    ASSERT_EQ(std::sscanf(pictures[0].c_str(), "PBox Picture ColourBox(2) at %lf,%lf size %lfx%lf",
                          &left, &top, &w, &h),
              4)
        << pictures[0];
    EXPECT_NEAR(left, 2000 + 250 * psz, 1e-6) << frame;
    EXPECT_NEAR(top, 2000 + 250 * psz, 1e-6) << frame;
    EXPECT_NEAR(w, 510 * (1 - psz), 1e-6) << frame;
    EXPECT_NEAR(h, 510 * (1 - psz), 1e-6) << frame;
    // The label's grey fades with the box: 255 × (1 - psz), rounded to the nearest integer.
    const int grey = static_cast<int>(std::nearbyint(255 * (1 - psz)));
    EXPECT_THAT(prints[0], ::testing::StartsWith("PBox Print 1 at 2050,"));
    EXPECT_THAT(prints[0],
                ::testing::HasSubstr("rgb(" + std::to_string(grey) + "," + std::to_string(grey) +
                                     "," + std::to_string(grey) + ")"));
    // Until the last frame, the burn stays running and its tile stays listed.
    if (frame < 18) {
      EXPECT_EQ(play.DoingBurns, 1) << frame;
      EXPECT_EQ(play.BurnList.size(), 1u) << frame;
    }
  }
  // After frame 18 the list is emptied, DoingBurns is 0 and the frame counter is reset.
  EXPECT_EQ(play.DoingBurns, 0);
  EXPECT_TRUE(play.BurnList.empty());
  EXPECT_EQ(show.BurnFrame, 0);
}

// An empty list still takes the full 18 ticks, but no picture is drawn.
TEST_F(BurnAnimation, EmptyListStillRunsEighteenTicks) {
  play.BurnList.clear();
  play.DoingBurns = 1;
  show.BurnFrame = 0;
  int ticks = 0;
  while (play.DoingBurns == 1 && ticks < 100) {
    game.PaintBurns();
    ++ticks;
  }
  EXPECT_EQ(ticks, 18);
  EXPECT_TRUE(CallsStartingWith(*rec.log, "PBox Picture").empty());
}

}  // namespace
}  // namespace korvu::test
