// The profile reset and the random profile identity.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "profile/num_val.h"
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
  for (NumberField field : kZeroedFields)
    p.*field = v++;
  p.BestHand = "1112131415";
  for (int i = 0; i < kLevelSlots; ++i) {
    p.LvRecords[i] = 100 + i;
    p.LvTotals[i] = 200 + i;
    p.LvCounts[i] = 1 + i;
  }
  p.Saved.SGExists = true;
  p.Saved.SGBestFile = "-000X11|H0002|";
  p.Saved.SGDate = "12/05/2004";
  p.Saved.SGScore = 4321;
  return p;
}

TEST(ResetProfileTest, GivesEveryVariableItsDefaultAndKeepsTheName) {
  Profile p = PlayedProfile();
  int draws = 0;
  ResetProfile(p, [&] {
    ++draws;
    return 7654321.0;
  });

  EXPECT_EQ(p.ProfileName, "Ann.dat");
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(p.ProfileId, 7654321);
  int index = 0;
  for (NumberField field : kZeroedFields) {
    EXPECT_EQ(p.*field, 0) << "field " << index++;
  }
  EXPECT_EQ(p.BestHand, "0");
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
  ResetProfile(p, [] { return 5.0; });
  EXPECT_FALSE(p.Saved.SGExists);
  EXPECT_EQ(p.Saved.SGBestFile, "");
  EXPECT_EQ(p.Saved.SGDate, "12/05/2004");
  EXPECT_EQ(p.Saved.SGScore, 4321);
}

TEST(RandomIdTest, IdsAreWholeNumbersFromZeroToNineMillionNineHundredNinetyNineThousand) {
  const IdSource randomId = ClockIdSource();
  std::set<double> seen;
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
  EXPECT_GT(*seen.rbegin(), 9'000'000);
}

TEST(RandomIdTest, EachSourceStartsFromItsOwnClockSeed) {
  EXPECT_NE(ClockIdSource()(), ClockIdSource()());
}

TEST(ResetProfileTest, DrawsANewIdFromTheClockSource) {
  Profile p = PlayedProfile();
  ResetProfile(p, ClockIdSource());
  EXPECT_NE(p.ProfileId, 1234567);
  EXPECT_GE(p.ProfileId, 0);
  EXPECT_LE(p.ProfileId, 9'999'999);
  EXPECT_EQ(p.ProfileId, std::floor(p.ProfileId));
}

}  // namespace
}  // namespace korvu
