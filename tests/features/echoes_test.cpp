// Echoes: repeating the previous hand's tiles, forwards or reversed, builds a chain that raises
// the score factor until a shorter hand breaks it; the read-out shows count and factor.
#include <gmock/gmock.h>

#include <sstream>

#include "support/fixtures.h"

namespace korvu::test {
namespace {

constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kRed{255, 0, 0};
const std::string kNoTarget =
    "0105"
    "5 5 5 5 5 5 5 5 5 ";  // none of the hands below

class EchoTest : public GameTest {
 protected:
  // Plays one hand with the mouse and lets the board come to rest.
  void Play(int c1, int r1, int c2, int r2) {
    // A failing ASSERT in this helper returns only from Play, so the calling test keeps running
    // after a hand that was not taken; the two checks require the game to accept input and show no
    // message box before the drag.
    ASSERT_EQ(play.AbleAction, 1);
    ASSERT_EQ(play.ShowMsg, kMsgNone);
    const auto hands = play.HandsMade;
    Drag(c1, r1, c2, r2);
    game.Timer1Tick();
    // One Timer1Tick after the drag is what takes the hand; HandsMade must then be exactly one
    // higher.
    ASSERT_EQ(play.HandsMade, hands + 1) << "hand not taken";
    Settle();
  }
};

// ---------------------------------------------------------------------------------------------
// The chain through real hands

TEST_F(EchoTest, WorkedChainAtLevelThree) {
  StartOn(With(DeadBoard(), {// a pair
                             {0, 9, "23"},
                             {1, 9, "23"},
                             // the same pair, standing elsewhere
                             {5, 8, "23"},
                             {5, 9, "23"},
                             // three tiles, and the same three reversed
                             {7, 9, "11"},
                             {8, 9, "12"},
                             {9, 9, "13"},
                             {3, 7, "13"},
                             {3, 8, "12"},
                             {3, 9, "11"},
                             // a last, shorter pair
                             {6, 8, "44"},
                             {6, 9, "44"}}));
  // Level 3 makes each echo add 0.15 to the factor, giving the 1.15 and 1.3 expected below. NLv 52
  // keeps the 16 experience earned here below the threshold, so no level-up box interrupts the
  // hands.
  play.TString = TargetHand::FromText(kNoTarget);
  play.Lv = 3;
  play.NLv = 52;
  play.CoolDown = 100;  // no volatiles among the refills
  play.LvBurns = 3;

  // points is both the change in Score and TScore (the last hand's points); exp is the running
  // total of experience, not the hand's share.
  struct Step {
    std::int64_t points;
    int echoProg;
    double multiplier;
    const char* label;
    double exp;
  };
  const auto expect = [&](const Step& step, std::int64_t scoreBefore, const char* what) {
    EXPECT_EQ(play.Score - scoreBefore, step.points) << what;
    EXPECT_EQ(play.TScore, step.points) << what;
    EXPECT_EQ(play.EchoProg, step.echoProg) << what;
    EXPECT_DOUBLE_EQ(play.EchoMultiplier, step.multiplier) << what;
    EXPECT_EQ(show.EchoLabel, step.label) << what;
    EXPECT_DOUBLE_EQ(play.Exp, step.exp) << what;
  };

  // Experience per hand here is the hand's length plus the chain count after its echo check: 2+0,
  // 2+1, 3+1, 3+2, then 2+0 once broken, giving 2, 5, 9, 14, 16.
  std::int64_t before = play.Score;
  Play(0, 9, 1, 9);  // 25 x 1.56 = 39
  expect({39, 0, 1, "0     (x1.0)", 2}, before, "pair");
  EXPECT_EQ(show.EchoLabelColour, kWhite);

  before = play.Score;
  Play(5, 8, 5, 9);  // echo: 25 x 1.56 x 1.15 = 44.85
  expect({44, 1, 1.15, "1     (x1.15)", 5}, before, "same pair");
  EXPECT_EQ(show.EchoLabelColour, kGreen);
  EXPECT_TRUE(host.EchoTimerEnabled);
  // The green flash lasts one EchoTimerTick, which turns the label back to white and disables the
  // timer.
  game.EchoTimerTick();
  EXPECT_EQ(show.EchoLabelColour, kWhite);
  EXPECT_FALSE(host.EchoTimerEnabled);

  before = play.Score;
  Play(7, 9, 9, 9);  // longer, no echo, chain holds: 150 x 1.56 x 1.15 = 269.1
  expect({269, 1, 1.15, "1     (x1.15)", 9}, before, "three tiles");
  EXPECT_EQ(show.EchoLabelColour, kWhite);

  before = play.Score;
  Play(3, 7, 3, 9);  // reversed: 150 x 1.56 x 1.3 = 304.2
  expect({304, 2, 1.3, "2     (x1.3)", 14}, before, "reversed");
  EXPECT_EQ(show.EchoLabelColour, kGreen);

  before = play.Score;
  // The break is decided after payment, so this hand still earns the old factor: 50.7 truncates to
  // 50.
  Play(6, 8, 6, 9);  // shorter: paid at 1.3 (50.7), then the chain breaks
  expect({50, 0, 1, "0     (x1.0)", 16}, before, "shorter pair");
  EXPECT_EQ(show.EchoLabelColour, kRed);

  // 39 + 44 + 269 + 304 + 50; every fractional payout above is truncated toward zero.
  EXPECT_EQ(play.Score, 706);
  // Only the second and fourth hands were echoes, and the factor peaked at 1.3 before the break.
  EXPECT_EQ(profile.TotalEchoUps, 2);
  EXPECT_DOUBLE_EQ(profile.LargestEcho, 1.3);
}

TEST_F(EchoTest, TargetBetweenTwoIdenticalHandsKeepsTheEcho) {
  StartOn(With(DeadBoard(), {{0, 9, "22"},
                             {1, 9, "22"},  // pair
                             {3, 9, "03"},
                             {4, 9, "14"},  // the target, no valid hand
                             {6, 8, "22"},
                             {6, 9, "22"},  // the same pair again
                             // a better hand left standing, so the first pair is no
                             // "Perfect Start!"
                             {9, 7, "44"},
                             {9, 8, "44"},
                             {9, 9, "44"}}));
  play.TString = TargetHand::FromText(
      "0314"
      "5 5 5 5 5 5 5 5 5 ");

  Play(0, 9, 1, 9);
  Play(3, 9, 4, 9);
  // The target hand made no ordinary hand, so EchoPrevHand still holds the first pair's tiles.
  ASSERT_EQ(play.TargetProg, 2);
  EXPECT_EQ(play.EchoPrevHand.substr(0, 4), "2222");
  for (int tick = 0; tick < 25; ++tick)
    game.Timer1Tick();  // the target change plays out
  // The target is swapped for one no remaining hand can make, so the second pair scores as a plain
  // echo.
  play.TString = TargetHand::FromText(kNoTarget);

  // At the default level one echo gives 1.05; the score is the first pair, the target's 100, and
  // 25 x 1.05 truncated to 26.
  Play(6, 8, 6, 9);
  EXPECT_EQ(play.EchoProg, 1);
  EXPECT_DOUBLE_EQ(play.EchoMultiplier, 1.05);
  EXPECT_EQ(play.Score, 25 + 100 + 26);  // 25 x 1.05 = 26.25
}

// ---------------------------------------------------------------------------------------------
// ChkEcho on its own

struct EchoCase {
  const char* name;
  // Tile count of the previous hand; zero means there was none.
  int prevLen;
  // The previous hand's two-character tile codes, concatenated in board order.
  const char* prevHand;
  std::vector<const char*> tiles;  // the new hand, in board order
  // True places the tiles down column 4 from row 3; false places them along row 6 from column 2.
  bool vertical;
  bool echo;
};

// The case's name in test output, in place of its bytes.
void PrintTo(const EchoCase& c, std::ostream* os) {
  *os << c.name;
}

class Echoes : public GameTest, public ::testing::WithParamInterface<EchoCase> {};

TEST_P(Echoes, SameTilesForwardsOrReversedTileByTile) {
  const EchoCase c = GetParam();
  SetBoard(play, DeadBoard());
  const int n = static_cast<int>(c.tiles.size());
  std::string fwd;
  for (int k = 0; k < n; ++k) {
    const auto tile = ParseCellCode(c.tiles[k]);
    ASSERT_TRUE(tile && !tile->Empty()) << c.tiles[k];
    (c.vertical ? play.Grid[4][3 + k] : play.Grid[2 + k][6]) = *tile;
    fwd += c.tiles[k];
  }
  play.EchoPrevLen = c.prevLen;
  play.EchoPrevHand = c.prevHand;
  // At level 2 a single echo makes the factor 1.1.
  play.Lv = 2;

  if (c.vertical) {
    game.ChkEcho(4, 3, 4, 3 + n - 1);
  } else {
    game.ChkEcho(2, 6, 2 + n - 1, 6);
  }

  EXPECT_EQ(play.EchoProg, c.echo ? 1 : 0);
  EXPECT_DOUBLE_EQ(play.EchoMultiplier, c.echo ? 1.1 : 1);
  EXPECT_EQ(profile.TotalEchoUps, c.echo ? 1 : 0);
  EXPECT_EQ(show.EchoLabelColour, c.echo ? kGreen : kWhite);
  // Whether or not it echoed, ChkEcho stores the new hand as the previous one for the next check.
  EXPECT_EQ(play.EchoPrevLen, n);
  EXPECT_EQ(play.EchoPrevHand, fwd);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, Echoes,
    ::testing::Values(
        EchoCase{"Same", 2, "0314", {"03", "14"}, false, true},
        EchoCase{"TilesReversed", 2, "1403", {"03", "14"}, false, true},
        EchoCase{"CharactersReversedIsNoEcho", 2, "1423", {"32", "41"}, false, false},
        EchoCase{"VerticalSameAsHorizontal", 3, "112233", {"11", "22", "33"}, true, true},
        EchoCase{"ThreeReversed", 3, "112233", {"33", "22", "11"}, false, true},
        EchoCase{"OtherPermutationIsNoEcho", 3, "112233", {"22", "11", "33"}, false, false},
        EchoCase{"OtherLengthIsNoEcho", 2, "0314", {"03", "14", "25"}, false, false},
        EchoCase{"FirstHandOfAGame", 0, "000000000", {"03", "14"}, false, false}),
    [](const ::testing::TestParamInfo<EchoCase>& p) { return std::string(p.param.name); });

// ---------------------------------------------------------------------------------------------
// The chain in the scoring step

TEST_F(EchoTest, ShorterHandBreaksARunningChainWithARedFlash) {
  play.EchoProg = 2;
  play.EchoMultiplier = 1.3;
  play.EchoPrevScore = 3;
  const auto starts = host.EchoTimerStarts;

  // EchoPrevScore holds the previous hand's length: 2 is below 3, so the chain breaks after 25 x
  // 1.3 = 32.5 is paid as 32.
  EXPECT_EQ(game.AddScore(25, 2), 32);  // 32.5, with the chain's factor
  EXPECT_EQ(play.EchoProg, 0);
  EXPECT_EQ(play.EchoMultiplier, 1);
  EXPECT_EQ(play.EchoPrevScore, 2);
  EXPECT_EQ(show.EchoLabelColour, kRed);
  EXPECT_TRUE(host.EchoTimerEnabled);
  EXPECT_EQ(host.EchoTimerStarts, starts + 1);
  EXPECT_DOUBLE_EQ(play.Exp, 2);  // no echo bonus left

  game.EchoTimerTick();
  EXPECT_EQ(show.EchoLabelColour, kWhite);
  EXPECT_FALSE(host.EchoTimerEnabled);
}

TEST_F(EchoTest, ShorterHandWithoutAChainFlashesNothing) {
  play.EchoPrevScore = 5;
  const auto starts = host.EchoTimerStarts;

  // With no chain running there is nothing to break, yet the new length 2 is still recorded.
  game.AddScore(25, 2);
  EXPECT_EQ(play.EchoProg, 0);
  EXPECT_EQ(play.EchoMultiplier, 1);
  EXPECT_EQ(play.EchoPrevScore, 2);
  EXPECT_EQ(show.EchoLabelColour, kWhite);
  EXPECT_FALSE(host.EchoTimerEnabled);
  EXPECT_EQ(host.EchoTimerStarts, starts);
}

TEST_F(EchoTest, EqualOrLongerHandsKeepTheChainAndEarnItsExperience) {
  play.EchoProg = 2;
  play.EchoMultiplier = 1.3;
  play.EchoPrevScore = 3;

  // Lengths 3 and 4 are both at least the stored 3, so the chain holds: 150 x 1.3 = 195 and 200 x
  // 1.3 = 260.
  EXPECT_EQ(game.AddScore(150, 3), 195);
  EXPECT_EQ(game.AddScore(200, 4), 260);
  EXPECT_EQ(play.EchoProg, 2);
  EXPECT_EQ(play.EchoMultiplier, 1.3);
  EXPECT_EQ(play.EchoPrevScore, 4);
  EXPECT_DOUBLE_EQ(play.Exp, (3 + 2) + (4 + 2));
  EXPECT_EQ(show.EchoLabelColour, kWhite);
}

// ---------------------------------------------------------------------------------------------
// The multiplier as stored and shown

TEST_F(EchoTest, MultiplierIsStoredRoundedAndShownWithoutTrailingZeros) {
  // In every row the factor is 1 + echoes x 0.05 x level, for example 1 + 4 x 0.35 = 2.4 at level
  // 7. The label is the echo count, five spaces, then the factor with trailing zeros dropped.
  const struct {
    int lv;
    int echoes;
    double multiplier;
    const char* label;
  } cases[] = {{1, 6, 1.3, "6     (x1.3)"},   {3, 1, 1.15, "1     (x1.15)"},
               {3, 3, 1.45, "3     (x1.45)"}, {7, 4, 2.4, "4     (x2.4)"},
               {10, 2, 2, "2     (x2)"},      {1, 20, 2, "20     (x2)"}};
  for (const auto& c : cases) {
    play.Lv = c.lv;
    // Each case restarts the chain from nothing before applying its echoes.
    play.EchoProg = 0;
    play.EchoMultiplier = 1;
    for (int i = 0; i < c.echoes; ++i)
      game.AddEcho();
    game.RefreshEcho();
    EXPECT_EQ(play.EchoMultiplier, c.multiplier) << c.label;  // exact: rounded when stored
    EXPECT_EQ(show.EchoLabel, c.label);
  }
}

TEST_F(EchoTest, NoChainReadsZeroTimesOnePointZero) {
  play.EchoProg = 0;
  play.EchoMultiplier = 1;
  // A factor of exactly one reads x1.0, unlike x2 for a chain at 2.
  game.RefreshEcho();
  EXPECT_EQ(show.EchoLabel, "0     (x1.0)");
}

TEST_F(EchoTest, LargestEchoKeepsTheHighestMultiplier) {
  profile.LargestEcho = 1.2;
  play.Lv = 2;
  // At level 2 each AddEcho adds 0.1; LargestEcho only changes once the factor exceeds the stored
  // 1.2, while TotalEchoUps counts every call.
  game.AddEcho();  // 1.1
  EXPECT_DOUBLE_EQ(profile.LargestEcho, 1.2);
  game.AddEcho();  // 1.2
  EXPECT_DOUBLE_EQ(profile.LargestEcho, 1.2);
  game.AddEcho();  // 1.3
  EXPECT_DOUBLE_EQ(profile.LargestEcho, 1.3);
  EXPECT_EQ(profile.TotalEchoUps, 3);
}

}  // namespace
}  // namespace korvu::test
