// Levels: the level-up step, the Pair King bonus box, the experience gauge in LvBox and the
// rating of a completed level's score.
#include <gmock/gmock.h>

#include <sstream>
#include <tuple>

#include "platform/num_val.h"
#include "support/fixtures.h"
#include "support/recording_canvas.h"

namespace korvu::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

std::string Rgb3(int r, int g, int b) {
  return "rgb(" + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b) + ")";
}

// ---------------------------------------------------------------------------------------------
// ChkLevelUp

struct LevelUpCase {
  int lv;
  double exp;
  std::int64_t nlv;
  int lvAfter;
  double expAfter;
  std::int64_t nlvAfter;
};

// The case's name in test output, in place of its bytes.
void PrintTo(const LevelUpCase& c, std::ostream* os) {
  *os << "level " << c.lv << ", exp " << c.exp << " of " << c.nlv;
}

class LevelUpStep : public GameTest, public ::testing::WithParamInterface<LevelUpCase> {};

TEST_P(LevelUpStep, RaisesOneLevelAndCarriesTheSurplus) {
  const LevelUpCase c = GetParam();
  play.Lv = c.lv;
  play.Exp = c.exp;
  play.NLv = c.nlv;
  play.CoolDown = 3;
  play.LvBurns = 0;

  game.ChkLevelUp();

  EXPECT_EQ(play.Lv, c.lvAfter);
  EXPECT_DOUBLE_EQ(play.Exp, c.expAfter);
  EXPECT_EQ(play.NLv, c.nlvAfter);
  const bool up = c.lvAfter > c.lv;
  EXPECT_EQ(profile.TotalLevelUps, up ? 1 : 0);
  EXPECT_EQ(play.CoolDown, up ? 0 : 3);
  EXPECT_EQ(play.LvBurns, up ? c.lvAfter : 0);
  EXPECT_EQ(play.BestFile, up ? "LU|" : "");
  EXPECT_EQ(play.ShowMsg, up ? kMsgLevelUp : kMsgNone);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, LevelUpStep,
    ::testing::Values(LevelUpCase{1, 24, 25, 1, 24, 25}, LevelUpCase{1, 25, 25, 2, 0, 38},
                      LevelUpCase{1, 26, 25, 2, 1, 38}, LevelUpCase{2, 37, 38, 2, 37, 38},
                      LevelUpCase{4, 70, 66, 5, 4, 80}, LevelUpCase{12, 180, 178, 13, 2, 192}));

TEST_F(LevelUpStep, ThresholdsGrowByFourteenPerLevel) {
  play.Lv = 1;
  play.NLv = 25;
  std::vector<std::int64_t> thresholds;
  for (int i = 0; i < 5; ++i) {
    play.Exp = static_cast<double>(play.NLv);
    game.ChkLevelUp();
    thresholds.push_back(play.NLv);
  }
  EXPECT_THAT(thresholds, ElementsAre(38, 52, 66, 80, 94));
  EXPECT_EQ(play.Lv, 6);
}

TEST_F(LevelUpStep, DuringGameOverLogsTheLevelButRaisesNoBox) {
  play.GameOver = 1;
  play.ShowMsg = kMsgGameOver;
  play.Exp = 30;
  play.NLv = 25;

  game.ChkLevelUp();

  EXPECT_EQ(play.Lv, 2);
  EXPECT_EQ(play.ShowMsg, kMsgGameOver);
  EXPECT_TRUE(play.MsgQ.empty());
  EXPECT_EQ(play.BestFile, "LU|");
}

class LevelUpInPlay : public GameTest {
 protected:
  // A resting board with one pair, so it neither asks for "No Moves!" nor for a level's hands.
  void StartWithAPair() { StartOn(With(DeadBoard(), {{4, 9, "33"}, {5, 9, "33"}})); }
};

TEST_F(LevelUpInPlay, OneLevelPerTickWithTheSecondBoxQueued) {
  StartWithAPair();
  ASSERT_EQ(play.ShowMsg, kMsgNone);
  play.Exp = 63;

  game.Timer1Tick();
  EXPECT_EQ(play.Lv, 2);
  EXPECT_DOUBLE_EQ(play.Exp, 38);
  EXPECT_EQ(play.NLv, 38);
  EXPECT_EQ(play.ShowMsg, kMsgLevelUp);
  EXPECT_TRUE(play.MsgQ.empty());

  game.Timer1Tick();
  EXPECT_EQ(play.Lv, 3);
  EXPECT_DOUBLE_EQ(play.Exp, 0);
  EXPECT_EQ(play.NLv, 52);
  EXPECT_EQ(play.ShowMsg, kMsgLevelUp);
  EXPECT_THAT(play.MsgQ, ElementsAre(kMsgLevelUp));

  game.Timer1Tick();
  EXPECT_EQ(play.Lv, 3);
  EXPECT_EQ(play.BestFile, "LU|LU|");
  EXPECT_EQ(profile.TotalLevelUps, 2);
}

// Thirteen different pairs of 25 points at level 1, played with the mouse from a fresh game.
TEST_F(LevelUpInPlay, ThirteenPairsMakeThePairKing) {
  // Four two-column stacks of pairs at the bottom; taking the bottom pair lets the next one
  // drop into row 9. Played in turn, no pair repeats the one before it.
  StartOn(With(DeadBoard(),
               {{0, 9, "11"}, {1, 9, "11"}, {0, 8, "23"}, {1, 8, "23"}, {0, 7, "35"}, {1, 7, "35"},
                {0, 6, "42"}, {1, 6, "42"}, {2, 9, "21"}, {3, 9, "21"}, {2, 8, "33"}, {3, 8, "33"},
                {2, 7, "45"}, {3, 7, "45"}, {2, 6, "02"}, {3, 6, "02"}, {4, 9, "31"}, {5, 9, "31"},
                {4, 8, "43"}, {5, 8, "43"}, {4, 7, "05"}, {5, 7, "05"}, {4, 6, "12"}, {5, 6, "12"},
                {6, 9, "41"}, {7, 9, "41"}, {6, 8, "03"}, {7, 8, "03"}, {6, 7, "15"}, {7, 7, "15"},
                {6, 6, "22"}, {7, 6, "22"}}));
  play.TString = TargetHand::FromText(
      "0405"
      "5 5 5 5 5 5 5 5 5 ");  // a target none of these pairs can be

  for (int hand = 0; hand < 13; ++hand) {
    ASSERT_EQ(play.ShowMsg, kMsgNone) << "hand " << hand;
    ASSERT_EQ(play.AbleAction, 1) << "hand " << hand;
    const int col = 2 * (hand % 4);
    Drag(col, 9, col + 1, 9);
    game.Timer1Tick();
    ASSERT_EQ(play.HandsMade, hand + 1) << "pair " << hand << " was not taken";
    if (hand < 12) {
      Settle();
      EXPECT_EQ(play.Lv, 1) << "after hand " << hand + 1;
    }
  }
  EXPECT_EQ(play.Score, 325);
  EXPECT_DOUBLE_EQ(play.Exp, 26);
  EXPECT_EQ(play.EchoProg, 0);

  game.Timer1Tick();  // the level-up tick
  EXPECT_EQ(play.Lv, 2);
  EXPECT_EQ(play.HandsMade, 13);
  EXPECT_EQ(play.Score, 325);
  EXPECT_DOUBLE_EQ(play.Exp, 1);
  EXPECT_EQ(play.NLv, 38);
  EXPECT_EQ(play.ShowMsg, kMsgLevelUp);
  EXPECT_THAT(play.MsgQ, ElementsAre(kMsgPairKing));
  EXPECT_THAT(play.BestFile, HasSubstr("LU|*5|"));

  // The level's figures go with its box: all 325 points, the first of the equal pairs as its
  // best hand, rated as the level's first completion. Level 2 starts from nothing.
  ASSERT_EQ(play.LvUpQueue.size(), 1u);
  EXPECT_EQ(play.LvUpQueue.front().LvScore, 325);
  EXPECT_EQ(play.LvUpQueue.front().LvBestScore, 25);
  EXPECT_EQ(play.LvUpQueue.front().LvBestHand, "1111");
  EXPECT_EQ(play.LvUpQueue.front().Rating, 4);
  EXPECT_EQ(profile.LvRecords[1], 325);
  EXPECT_EQ(profile.LvCounts[1], 1);
  EXPECT_EQ(play.LvScore, 0);
  EXPECT_EQ(play.LvBestScore, 0);
  EXPECT_EQ(play.LvBestHand, "");

  Settle();
  game.MouseUp(1, 250, 250);  // dismisses the level-up box
  EXPECT_TRUE(play.LvUpQueue.empty());
  EXPECT_EQ(play.ShowMsg, kMsgPairKing);
}

struct PairKingCase {
  int lv;
  std::int64_t hands;
  std::int64_t score;
  double exp;
  bool pairKing;
};

// The case's name in test output, in place of its bytes.
void PrintTo(const PairKingCase& c, std::ostream* os) {
  *os << "level " << c.lv << ", " << c.hands << " hands, score " << c.score << ", exp " << c.exp;
}

class PairKing : public GameTest, public ::testing::WithParamInterface<PairKingCase> {};

TEST_P(PairKing, OnlyThirteenHandsAndExactly325PointsOnReachingLevelTwo) {
  const PairKingCase c = GetParam();
  play.Lv = c.lv;
  play.NLv = c.lv == 1 ? 25 : c.lv * 14 + 10;
  play.HandsMade = c.hands;
  play.Score = c.score;
  play.Exp = c.exp;

  game.ChkLevelUp();

  const bool queued =
      std::find(play.MsgQ.begin(), play.MsgQ.end(), kMsgPairKing) != play.MsgQ.end();
  EXPECT_EQ(queued, c.pairKing);
  if (c.pairKing) {
    EXPECT_EQ(play.BestFile, "LU|*5|");
  } else {
    EXPECT_THAT(play.BestFile, Not(HasSubstr("*5|")));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Counts, PairKing,
    ::testing::Values(PairKingCase{1, 13, 325, 26, true}, PairKingCase{1, 12, 325, 26, false},
                      PairKingCase{1, 14, 325, 28, false}, PairKingCase{1, 13, 326, 26, false},
                      PairKingCase{1, 13, 325, 24, false}, PairKingCase{2, 13, 325, 40, false}));

// ---------------------------------------------------------------------------------------------
// RefreshLv and DrawEXPCircle

class Gauge : public GameTest {
 protected:
  std::vector<std::string> LvCalls() const { return CallsStartingWith(*rec.log, "LvBox"); }
  std::vector<std::string> Circles() const { return CallsStartingWith(*rec.log, "LvBox Circle"); }

  // The gauge standing still at exp / nlv.
  void ShowStill(double exp, std::int64_t nlv) {
    play.Exp = exp;
    play.NLv = nlv;
    game.RefreshLv(Request::Resume);
    rec.log->clear();
    game.RefreshLv();
  }

  RecordingCanvases rec{game};
};

std::string Arc(int radius, const std::string& colour, int width, double start, double end) {
  return "LvBox Circle 3005,390 r" + std::to_string(radius) + " " + colour + " w" +
         std::to_string(width) + " arc " + NumText(start) + ".." + NumText(end);
}

const std::string kRing = "LvBox Circle 2995,385 r320 rgb(40,40,40) w4";

TEST_F(Gauge, EmptyGaugeDrawsOnlyTheRingAndTheLevel) {
  play.Lv = 1;
  play.Exp = 0;
  play.NLv = 25;
  game.RefreshLv(Request::NewGame);
  rec.log->clear();

  game.RefreshLv();

  EXPECT_THAT(LvCalls(), ElementsAre("LvBox Cls", kRing,
                                     "LvBox Print 1 at 2915,200 rgb(255,255,255) "
                                     "Arial Unicode MS 14.25"));
  EXPECT_EQ(show.GaugeNLv, 25);
}

TEST_F(Gauge, BelowAQuarterOneArcEndingAtTwelveOClock) {
  ShowStill(5, 25);  // 0.2
  const double start = 1.57 - 6.28 * 0.2;
  EXPECT_THAT(Circles(), ElementsAre(kRing, Arc(320, "rgb(50,150,50)", 4, start, 1.57),
                                     Arc(300, "rgb(0,250,0)", 2, start, 1.57)));
}

TEST_F(Gauge, ExactlyAQuarterIsTheFirstQuarterOnly) {
  ShowStill(13, 52);
  EXPECT_THAT(Circles(), ElementsAre(kRing, Arc(320, "rgb(50,150,50)", 4, 0, 1.57),
                                     Arc(300, "rgb(0,250,0)", 2, 0, 1.57)));
}

TEST_F(Gauge, AboveAQuarterTheFirstQuarterThenTheRest) {
  ShowStill(15, 25);  // 0.6
  const double start = 6.28 - 6.28 * (0.6 - 0.25);
  EXPECT_THAT(Circles(), ElementsAre(kRing, Arc(320, "rgb(50,150,50)", 4, 0, 1.57),
                                     Arc(300, "rgb(0,250,0)", 2, 0, 1.57),
                                     Arc(320, "rgb(50,150,50)", 4, start, 6.28),
                                     Arc(300, "rgb(0,250,0)", 2, start, 6.28)));
}

TEST_F(Gauge, FlashColoursBrightenToWhiteThenFadeToTheRing) {
  struct Flash {
    int flashTick;
    std::string outer;
    std::string inner;
  };
  const Flash flashes[] = {
      {0, Rgb3(50, 150, 50), Rgb3(0, 250, 0)},       {1, Rgb3(90, 170, 90), Rgb3(50, 250, 50)},
      {3, Rgb3(170, 210, 170), Rgb3(150, 250, 150)}, {5, Rgb3(250, 250, 250), Rgb3(250, 250, 250)},
      {6, Rgb3(236, 236, 236), Rgb3(236, 236, 236)}, {13, Rgb3(138, 138, 138), Rgb3(138, 138, 138)},
      {20, Rgb3(40, 40, 40), Rgb3(40, 40, 40)}};
  for (const Flash& f : flashes) {
    rec.log->clear();
    game.painter().DrawEXPCircle(0.1, f.flashTick);
    const double start = 1.57 - 6.28 * 0.1;
    EXPECT_THAT(Circles(),
                ElementsAre(Arc(320, f.outer, 4, start, 1.57), Arc(300, f.inner, 2, start, 1.57)))
        << "flash " << f.flashTick;
  }
}

TEST_F(Gauge, TwoDigitLevelsPrintFurtherLeft) {
  const std::pair<int, std::string> levels[] = {{1, "LvBox Print 1 at 2915,200"},
                                                {9, "LvBox Print 9 at 2915,200"},
                                                {10, "LvBox Print 10 at 2830,200"},
                                                {123, "LvBox Print 123 at 2830,200"}};
  for (const auto& [lv, print] : levels) {
    play.Lv = lv;
    ShowStill(0, lv * 14 + 10);
    const auto prints = CallsStartingWith(*rec.log, "LvBox Print");
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_THAT(prints[0], ::testing::StartsWith(print)) << "level " << lv;
  }
}

// From 24 of 25 a hand gives 2 experience: the gauge fills to the old threshold, stands full and
// flashes for 20 ticks, restarts empty against 38 and creeps up to the 1 carried over.
TEST_F(Gauge, LevelUpPhasesFillFlashRestartAndCreep) {
  play.Lv = 1;
  play.Exp = 24;
  play.NLv = 25;
  game.RefreshLv(Request::Resume);
  play.Exp = 26;
  game.ChkLevelUp();
  ASSERT_EQ(play.Lv, 2);

  struct Seen {
    double gaugeExp;
    double gaugeNLv;
    int flash;
    std::vector<std::string> circles;
  };
  std::vector<Seen> seen;
  for (int step = 1; step <= 25; ++step) {
    rec.log->clear();
    game.RefreshLv();
    seen.push_back({show.GaugeExp, show.GaugeNLv, show.GaugeFlash, Circles()});
  }
  const auto at = [&](int step) { return seen[step - 1]; };

  // Filling toward the old threshold, half a point per tick.
  EXPECT_EQ(at(1).gaugeExp, 24.5);
  EXPECT_EQ(at(1).flash, 0);
  EXPECT_EQ(at(1).circles.size(), 5u);
  EXPECT_THAT(at(1).circles[1], HasSubstr("rgb(50,150,50)"));

  // Standing full for 20 ticks, full circle in the flash colours.
  for (int step = 2; step <= 21; ++step) {
    EXPECT_EQ(at(step).gaugeExp, 25) << step;
    EXPECT_EQ(at(step).gaugeNLv, 25) << step;
    EXPECT_EQ(at(step).flash, step - 1) << step;
    ASSERT_EQ(at(step).circles.size(), 5u) << step;
  }
  EXPECT_THAT(at(2).circles, ElementsAre(kRing, Arc(320, Rgb3(90, 170, 90), 4, 0, 1.57),
                                         Arc(300, Rgb3(50, 250, 50), 2, 0, 1.57),
                                         Arc(320, Rgb3(90, 170, 90), 4, 1.57, 6.28),
                                         Arc(300, Rgb3(50, 250, 50), 2, 1.57, 6.28)));
  EXPECT_THAT(at(6).circles[1], HasSubstr(Rgb3(250, 250, 250)));
  EXPECT_THAT(at(21).circles[1], HasSubstr(Rgb3(40, 40, 40)));

  // Restart: empty against the new threshold, only the ring.
  EXPECT_EQ(at(22).gaugeExp, 0);
  EXPECT_EQ(at(22).gaugeNLv, 38);
  EXPECT_EQ(at(22).flash, 0);
  EXPECT_THAT(at(22).circles, ElementsAre(kRing));

  // Creeping up to the carried-over 1 in two ticks, then still.
  EXPECT_EQ(at(23).gaugeExp, 0.5);
  EXPECT_EQ(at(24).gaugeExp, 1);
  EXPECT_EQ(at(25).gaugeExp, 1);
  const double start = 1.57 - 6.28 * (1.0 / 38);
  EXPECT_THAT(at(25).circles, ElementsAre(kRing, Arc(320, Rgb3(50, 150, 50), 4, start, 1.57),
                                          Arc(300, Rgb3(0, 250, 0), 2, start, 1.57)));
}

// ---------------------------------------------------------------------------------------------
// RateLvScore

struct RatingCase {
  int lv;  // the new level
  std::int64_t lvScore;
  double record, total, count;  // the slot before
  int rating;
  double recordAfter, totalAfter, countAfter;
  int slot;
};

// The case's name in test output, in place of its bytes.
void PrintTo(const RatingCase& c, std::ostream* os) {
  *os << "level " << c.lv << ", level score " << c.lvScore;
}

class LevelRating : public GameTest, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(LevelRating, ComparesWithTheLevelsHistory) {
  const RatingCase c = GetParam();
  play.Lv = c.lv;
  play.LvScore = c.lvScore;
  profile.LvRecords[c.slot] = c.record;
  profile.LvTotals[c.slot] = c.total;
  profile.LvCounts[c.slot] = c.count;

  EXPECT_EQ(game.RateLvScore(), c.rating);

  std::array<double, kLevelSlots> records{}, totals{}, counts{};
  records[c.slot] = c.recordAfter;
  totals[c.slot] = c.totalAfter;
  counts[c.slot] = c.countAfter;
  EXPECT_EQ(profile.LvRecords, records);
  EXPECT_EQ(profile.LvTotals, totals);
  EXPECT_EQ(profile.LvCounts, counts);
}

INSTANTIATE_TEST_SUITE_P(
    Ratings, LevelRating,
    ::testing::Values(
        // First completion of level 1: stored whatever it is, no comparison.
        RatingCase{2, 500, 0, 0, 0, 4, 500, 500, 1, 1},
        // New best.
        RatingCase{5, 500, 400, 1000, 3, 3, 500, 1500, 4, 4},
        // Above the average of all completions, this one included (1500 / 4 = 375).
        RatingCase{5, 500, 900, 1000, 3, 0, 900, 1500, 4, 4},
        // Equal to the rounded-down average: 1052 / 3 = 350.67.
        RatingCase{5, 350, 900, 702, 2, 2, 900, 1052, 3, 4},
        // Below: 2300 / 3 = 766.
        RatingCase{5, 300, 900, 2000, 2, 1, 900, 2300, 3, 4},
        // Levels 24 and above share the last slot.
        RatingCase{25, 700, 0, 0, 0, 4, 700, 700, 1, 24},
        RatingCase{26, 700, 0, 0, 0, 4, 700, 700, 1, 24},
        RatingCase{31, 800, 600, 600, 1, 3, 800, 1400, 2, 24}));

}  // namespace
}  // namespace korvu::test
