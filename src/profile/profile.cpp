#include "profile/profile.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/game.h"  // kTargetRows
#include "platform/random.h"

namespace korvu {

IdSource ClockIdSource() {
  auto random = std::make_shared<Random>(ClockSeed());
  return [random] { return std::floor(random->Uniform() * 10'000'000.0); };
}

void ResetProfile(Profile& profile, const IdSource& randomId) {
  Profile fresh;
  fresh.ProfileName = std::move(profile.ProfileName);
  // The saved game's copies keep their stale values; only the flag and the log are cleared.
  fresh.Saved = std::move(profile.Saved);
  fresh.Saved.SGExists = false;
  fresh.Saved.SGBestFile.clear();
  fresh.ProfileId = randomId();
  profile = std::move(fresh);
}

namespace {

// A number into [lo, hi]; NaN and infinities read as 0 (or lo when 0 is out of range).
double Clamped(double v, double lo, double hi) {
  if (!std::isfinite(v)) return std::clamp(0.0, lo, hi);
  return std::clamp(v, lo, hi);
}

void ClampWhole(double& v, double lo, double hi) {
  v = std::floor(Clamped(v, lo, hi));
}

// 0 for none, otherwise at least 1 (a level, an echo multiplier).
void ClampNoneOrAtLeastOne(double& v, double hi) {
  v = Clamped(v, 0, hi);
  if (v > 0 && v < 1) v = 1;
}

// A hand as cell codes ("3142"), at most five tiles; a new level's hand is ten zeros and a
// profile without a best hand holds "0". Anything else is no hand.
void ClampHand(std::string& hand, const char* none) {
  bool valid = hand.size() <= kMaxHandText && hand.size() % 2 == 0;
  for (std::size_t i = 0; valid && i < hand.size(); i += 2) {
    valid = hand[i] >= '0' && hand[i] <= '4' && hand[i + 1] >= '0' && hand[i + 1] <= '5';
  }
  if (!valid && hand != "0") hand = none;
}

void ClampText(std::string& text, std::size_t length) {
  if (text.size() > length) text.resize(length);
}

}  // namespace

void ClampProfile(Profile& p) {
  for (double* count :
       {&p.TotalPoints,        &p.TotalHands,      &p.TotalTime,     &p.TotalEchoUps,
        &p.TotalLevelUps,      &p.GamesStarted,    &p.GamesFinished, &p.TotalTargets2,
        &p.TotalTargets3,      &p.TotalTargets4,   &p.TotalTargets5, &p.TotalGreatMoves,
        &p.TotalPerfectStarts, &p.TotalExcellents, &p.TotalKorVus,   &p.BestScore,
        &p.MostHands,          &p.LongestGame,     &p.BestHandScore, &p.SumScores,
        &p.SumHands,           &p.SumTargets,      &p.ProfileMinor,  &p.ProfileRevision}) {
    ClampWhole(*count, 0, kMaxCount);
  }
  for (auto* levels : {&p.LvRecords, &p.LvTotals, &p.LvCounts}) {
    for (double& v : *levels)
      ClampWhole(v, 0, kMaxCount);
  }
  // Level plus the gauge's fraction: fractional, and 0 until a game is finished.
  ClampNoneOrAtLeastOne(p.HighestLevel, kMaxLevel + 1);
  p.SumLevels = Clamped(p.SumLevels, 0, kMaxCount);
  ClampWhole(p.HighestTarget, 0, kTargetRows);
  ClampNoneOrAtLeastOne(p.LargestEcho, kMaxEcho);
  // 0 until the screen is resized; the game screen reads anything below 1 as 1.
  p.BoardScale = Clamped(p.BoardScale, 0, kMaxBoardScale);
  ClampWhole(p.ProfileId, 0, kMaxProfileId);
  ClampHand(p.BestHand, "0");

  SavedGame& sg = p.Saved;
  for (double* count : {&sg.SGScore, &sg.SGNLv, &sg.SGHandsMade, &sg.SGLvBestScore, &sg.SGLvScore,
                        &sg.SGGameTime}) {
    ClampWhole(*count, 0, kMaxCount);
  }
  sg.SGExp = Clamped(sg.SGExp, 0, kMaxCount);
  ClampWhole(sg.SGLv, 0, kMaxLevel);
  ClampWhole(sg.SGEchoProg, 0, 1e9);
  ClampNoneOrAtLeastOne(sg.SGEchoMultiplier, kMaxEcho);
  ClampWhole(sg.SGTargetProg, 0, kTargetRows);
  ClampWhole(sg.SGEchoPrevScore, 0, 5);
  ClampWhole(sg.SGHasExcellent, 0, 1);
  ClampHand(sg.SGLvBestHand, "");
  // A damaged cell is an empty one, as resuming the game reads it anyway; a profile that never
  // saved a game holds empty texts.
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows; ++r) {
      std::string& cell = sg.SGGrid[c][r];
      if (!cell.empty() && !ParseCellCode(cell)) cell = "x";
      if (!ParseMarker(sg.SGGridSpcl[c][r])) sg.SGGridSpcl[c][r].clear();
    }
  }
  // A target's five codes and its filler; a date as the menu shows it.
  ClampText(sg.SGTString, 32);
  ClampText(sg.SGDate, 32);
}

std::string RemoveExt(const std::string& fileName) {
  return fileName.size() <= 4 ? std::string() : fileName.substr(0, fileName.size() - 4);
}

}  // namespace korvu
