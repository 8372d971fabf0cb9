// The profile reset and the random profile identity.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "platform/num_val.h"
#include "profile/profile.h"

namespace korvu {
namespace {

using NumberField = double Profile::*;

// Every total, record and sum, and the housekeeping numbers that reset to 0.
constexpr NumberField kZeroedFields[] = {
    &Profile::ProfileMinor,       &Profile::ProfileRevision, &Profile::BoardScale,
    &Profile::TotalPoints,        &Profile::TotalHands,      &Profile::TotalTime,
    &Profile::TotalEchoUps,       &Profile::TotalLevelUps,   &Profile::GamesStarted,
    &Profile::GamesFinished,      &Profile::TotalTargets2,   &Profile::TotalTargets3,
    &Profile::TotalTargets4,      &Profile::TotalTargets5,   &Profile::TotalGreatMoves,
    &Profile::TotalPerfectStarts, &Profile::TotalExcellents, &Profile::TotalKorVus,
    &Profile::BestScore,          &Profile::MostHands,       &Profile::HighestLevel,
    &Profile::HighestTarget,      &Profile::LongestGame,     &Profile::LargestEcho,
    &Profile::BestHandScore,      &Profile::SumScores,       &Profile::SumHands,
    &Profile::SumLevels,          &Profile::SumTargets,
};

// A profile that has been played: nothing at its default.
Profile PlayedProfile() {
  Profile p;
  p.ProfileName = "Ann.dat";
  p.ProfileId = 1234567;
  double v = 1;
  // Fields get 1, 2, 3 and so on in kZeroedFields order, so ProfileMinor holds 1 and BoardScale
  // holds 3: each is distinct and nonzero, and a 0 after a reset can only come from the reset.
  for (NumberField field : kZeroedFields)
    p.*field = v++;
  // A nonzero hand of five two-character cell codes, so the reset to "0" below is visible.
  p.BestHand = "1112131415";
  for (int i = 0; i < kLevelSlots; ++i) {
    p.LvRecords[i] = 100 + i;
    p.LvTotals[i] = 200 + i;
    p.LvCounts[i] = 1 + i;
  }
  // The saved game is marked as present, with a log, date and score, so the test below can tell
  // what the reset clears from what it leaves.
  p.Saved.SGExists = true;
  p.Saved.SGBestFile = "-000X11|H0002|";
  p.Saved.SGDate = "12/05/2004";
  p.Saved.SGScore = 4321;
  return p;
}

TEST(ResetProfileTest, GivesEveryVariableItsDefaultAndKeepsTheName) {
  Profile p = PlayedProfile();
  int draws = 0;
  // The id source is a callable returning a double; counting its calls shows that ResetProfile
  // draws exactly one id and stores that value as ProfileId.
  ResetProfile(p, [&] {
    ++draws;
    return 7654321.0;
  });

  EXPECT_EQ(p.ProfileName, "Ann.dat");
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(p.ProfileId, 7654321);
  int index = 0;
  for (NumberField field : kZeroedFields) {
    // The streamed index names the failing field by its position in kZeroedFields.
    EXPECT_EQ(p.*field, 0) << "field " << index++;
  }
  EXPECT_EQ(p.BestHand, "0");
  // The reset hand is the string "0", which NumVal reads as the number 0.
  EXPECT_EQ(NumVal(p.BestHand), 0);
  for (int i = 0; i < kLevelSlots; ++i) {
    EXPECT_EQ(p.LvRecords[i], 0) << i;
    EXPECT_EQ(p.LvTotals[i], 0) << i;
    EXPECT_EQ(p.LvCounts[i], 0) << i;
  }
}

// Only the saved game's flag and its log are cleared; its other copies mean nothing without the
// flag and are left alone.
TEST(ResetProfileTest, ClearsTheSavedGameFlagAndLog) {
  Profile p = PlayedProfile();
  // A constant source is enough here because the id is not checked.
  ResetProfile(p, [] { return 5.0; });
  EXPECT_FALSE(p.Saved.SGExists);
  EXPECT_EQ(p.Saved.SGBestFile, "");
  // The date and score still hold the values PlayedProfile gave them.
  EXPECT_EQ(p.Saved.SGDate, "12/05/2004");
  EXPECT_EQ(p.Saved.SGScore, 4321);
}

TEST(RandomIdTest, IdsAreWholeNumbersFromZeroToNineMillionNineHundredNinetyNineThousand) {
  const IdSource randomId = ClockIdSource();
  std::set<double> seen;
  // Of 2000 draws, more than 1990 must be distinct, so at most 9 repeats are tolerated.
  for (int i = 0; i < 2000; ++i) {
    const double id = randomId();
    ASSERT_GE(id, 0);
    ASSERT_LE(id, 9'999'999);
    ASSERT_EQ(id, std::floor(id));
    seen.insert(id);
  }
  EXPECT_GT(seen.size(), 1990u);
  // Spread over the whole range, not bunched in one part of it.
  EXPECT_LT(*seen.begin(), 1'000'000);
  // The lowest draw must be under 1,000,000 and the highest over 9,000,000.
  EXPECT_GT(*seen.rbegin(), 9'000'000);
}

TEST(RandomIdTest, EachSourceStartsFromItsOwnClockSeed) {
  // Two sources are built one after the other, and their first draws must differ, because each
  // seeds itself from the clock.
  EXPECT_NE(ClockIdSource()(), ClockIdSource()());
}

TEST(ResetProfileTest, DrawsANewIdFromTheClockSource) {
  Profile p = PlayedProfile();
  ResetProfile(p, ClockIdSource());
  // The new id must differ from the 1234567 that PlayedProfile set, and it obeys the same range
  // and whole-number rules as the random id test.
  EXPECT_NE(p.ProfileId, 1234567);
  EXPECT_GE(p.ProfileId, 0);
  EXPECT_LE(p.ProfileId, 9'999'999);
  EXPECT_EQ(p.ProfileId, std::floor(p.ProfileId));
}

// ClampProfile: each stored value brought into its range, good values left exactly as they are.
TEST(ClampProfileTest, BringsEveryValueIntoItsRange) {
  struct Case {
    NumberField field;
    double stored;
    double kept;
  };
  const double nan = std::nan("");
  const double inf = INFINITY;
  // Totals are capped at 9e15. Negative values, NaN and infinity all become 0, so infinity does
  // not go to the cap. TotalTime 2.5 becomes 2, so whole-number fields are truncated.
  // HighestTarget stays within 0 to 30, even at 2147483648. HighestLevel keeps fractions and
  // allows 0, but 0.5 rises to 1, with 10001 as its top. LargestEcho behaves the same way with a
  // top of 1e6. BoardScale allows 0 and has a top of 2.
  const Case cases[] = {
      {&Profile::TotalPoints, 1e308, 9e15},
      {&Profile::TotalPoints, -1, 0},
      {&Profile::TotalPoints, nan, 0},
      {&Profile::TotalPoints, inf, 0},
      {&Profile::TotalPoints, 123456789012, 123456789012},
      {&Profile::TotalTime, 1e308, 9e15},
      {&Profile::TotalTime, 2.5, 2},
      {&Profile::BestScore, -1e308, 0},
      {&Profile::GamesFinished, 0.5, 0},
      {&Profile::HighestTarget, 1e10, 30},
      {&Profile::HighestTarget, 2147483648, 30},
      {&Profile::HighestTarget, 0.5, 0},
      {&Profile::HighestTarget, -1, 0},
      {&Profile::HighestTarget, 30, 30},
      {&Profile::HighestTarget, 7, 7},
      {&Profile::HighestLevel, 7.43, 7.43},
      {&Profile::HighestLevel, 0, 0},
      {&Profile::HighestLevel, 0.5, 1},
      {&Profile::HighestLevel, 1e10, 10'001},
      {&Profile::SumLevels, 123.07, 123.07},
      {&Profile::SumLevels, -3, 0},
      {&Profile::LargestEcho, 2.25, 2.25},
      {&Profile::LargestEcho, 0, 0},
      {&Profile::LargestEcho, 0.5, 1},
      {&Profile::LargestEcho, 1e300, 1e6},
      {&Profile::BoardScale, 1.37, 1.37},
      {&Profile::BoardScale, 0, 0},
      {&Profile::BoardScale, 50, 2},
      {&Profile::BoardScale, -1, 0},
      {&Profile::ProfileId, 7654321, 7654321},
      {&Profile::ProfileId, 1e10, 9'999'999},
      {&Profile::ProfileId, -5, 0},
  };
  for (const Case& c : cases) {
    // A fresh default profile for each case, so only the one field under test holds a stored
    // value.
    Profile p;
    p.*c.field = c.stored;
    ClampProfile(p);
    EXPECT_EQ(p.*c.field, c.kept) << "stored " << c.stored;
  }
}

TEST(ClampProfileTest, LevelArraysAndTheSavedGameAreClampedToo) {
  Profile p;
  p.LvRecords[3] = 1e308;
  p.LvCounts[24] = -7;
  p.LvTotals[0] = std::nan("");
  SavedGame& sg = p.Saved;
  sg.SGScore = 1e300;
  sg.SGTargetProg = 1e10;
  sg.SGEchoMultiplier = 0.5;
  sg.SGEchoPrevScore = 120;
  sg.SGHasExcellent = 7;
  sg.SGLv = -2;
  sg.SGExp = 312.5;
  sg.SGDate = std::string(1000, 'x');
  sg.SGGrid[0][0] = "31";
  sg.SGGridSpcl[0][0] = "M";
  sg.SGGrid[2][3] = std::string(100'000, '3');
  sg.SGGridSpcl[2][3] = "Q";
  // Expected results: the level arrays follow the same cap and zero rules, the multiplier 0.5
  // rises to 1, the previous echo score 120 drops to 5, the excellent flag 7 becomes 1, SGExp
  // keeps its fraction, and the date is cut to 32 characters.
  ClampProfile(p);
  EXPECT_EQ(p.LvRecords[3], 9e15);
  EXPECT_EQ(p.LvCounts[24], 0);
  EXPECT_EQ(p.LvTotals[0], 0);
  EXPECT_EQ(sg.SGScore, 9e15);
  EXPECT_EQ(sg.SGTargetProg, 30);
  EXPECT_EQ(sg.SGEchoMultiplier, 1);
  EXPECT_EQ(sg.SGEchoPrevScore, 5);
  EXPECT_EQ(sg.SGHasExcellent, 1);
  EXPECT_EQ(sg.SGLv, 0);
  EXPECT_EQ(sg.SGExp, 312.5);
  EXPECT_EQ(sg.SGDate.size(), 32u);
  EXPECT_EQ(sg.SGGrid[0][0], "31");
  EXPECT_EQ(sg.SGGridSpcl[0][0], "M");
  // A 100,000-character cell becomes "x" and its special mark is emptied, while the valid cell
  // "31" with its mark "M" is kept.
  EXPECT_EQ(sg.SGGrid[2][3], "x");
  EXPECT_EQ(sg.SGGridSpcl[2][3], "");
  // Cells that were never set stay empty.
  EXPECT_EQ(sg.SGGrid[5][5], "") << "a profile that never saved a game";
}

TEST(ClampProfileTest, HandsAreCellCodesOfAtMostFiveTiles) {
  struct Case {
    std::string stored;
    std::string best;   // as BestHand
    std::string level;  // as SGLvBestHand
  };
  // Accepted hands are "0", the empty string, and up to five two-digit codes, including ten zeros.
  // A bad hand becomes "0" as BestHand but "" as SGLvBestHand: six codes, a non-digit, an odd
  // length, "91", or two million characters.
  const Case cases[] = {
      {"0", "0", "0"},
      {"3132333435", "3132333435", "3132333435"},
      {"0000000000", "0000000000", "0000000000"},  // a new level's hand
      {"", "", ""},
      {"313233343531", "0", ""},  // six tiles
      {"3x", "0", ""},
      {"313", "0", ""},
      {"91", "0", ""},
      {std::string(2'000'000, '1'), "0", ""},
  };
  for (const Case& c : cases) {
    Profile p;
    p.BestHand = c.stored;
    p.Saved.SGLvBestHand = c.stored;
    ClampProfile(p);
    // The message shows only the first 20 characters, which keeps the two-million-character case
    // readable.
    EXPECT_EQ(p.BestHand, c.best) << c.stored.substr(0, 20);
    EXPECT_EQ(p.Saved.SGLvBestHand, c.level) << c.stored.substr(0, 20);
  }
}

}  // namespace
}  // namespace korvu
