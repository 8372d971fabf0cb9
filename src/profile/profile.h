// The active profile's variables: identity, lifetime totals, records, per-level statistics, the
// sums behind the game-over averages, the board size and the saved game. One instance per
// process, created by the program and passed by reference.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/grid.h"

namespace korvu {

inline constexpr int kLevelSlots = 26;  // index = level - 1; levels 25 and up share index 24

// The saved game: copies of the game-state fields as they were when saved.
struct SavedGame {
  bool SGExists = false;
  std::string SGDate;
  Board<std::string> SGGrid{};
  Board<std::string> SGGridSpcl{};
  double SGScore = 0;
  double SGLv = 0;
  double SGExp = 0;
  double SGNLv = 0;
  double SGTargetProg = 0;
  std::string SGTString;
  double SGEchoMultiplier = 0;
  double SGEchoProg = 0;
  double SGHandsMade = 0;
  std::string SGLvBestHand;
  double SGLvBestScore = 0;
  double SGLvScore = 0;
  double SGEchoPrevScore = 0;
  double SGGameTime = 0;
  double SGHasExcellent = 0;
  std::string SGBestFile;
};

struct Profile {
  // Identity and housekeeping.
  std::string ProfileName;  // file name, the typed name followed by ".dat"
  double ProfileId = 0;
  double ProfileMinor = 0;
  double ProfileRevision = 0;
  double BoardScale = 0;

  // Totals.
  double TotalPoints = 0;
  double TotalHands = 0;
  double TotalTime = 0;
  double TotalEchoUps = 0;
  double TotalLevelUps = 0;
  double GamesStarted = 0;
  double GamesFinished = 0;
  double TotalTargets2 = 0;
  double TotalTargets3 = 0;
  double TotalTargets4 = 0;
  double TotalTargets5 = 0;
  double TotalGreatMoves = 0;
  double TotalPerfectStarts = 0;
  double TotalExcellents = 0;
  double TotalKorVus = 0;

  // Records.
  double BestScore = 0;
  double MostHands = 0;
  double HighestLevel = 0;
  double HighestTarget = 0;
  double LongestGame = 0;
  double LargestEcho = 0;
  double BestHandScore = 0;
  std::string BestHand = "0";  // cell codes of the best hand; "0" until one is recorded

  // Sums over finished games.
  double SumScores = 0;
  double SumHands = 0;
  double SumLevels = 0;
  double SumTargets = 0;

  // Per-level statistics.
  std::array<double, kLevelSlots> LvRecords{};
  std::array<double, kLevelSlots> LvTotals{};
  std::array<double, kLevelSlots> LvCounts{};

  SavedGame Saved;
};

// The ranges a stored profile value may take.
inline constexpr double kMaxCount = 9e15;  // totals, counts, sums, scores, seconds
inline constexpr double kMaxProfileId = 9'999'999;
inline constexpr double kMaxLevel = 10'000;      // far beyond any level a game reaches
inline constexpr double kMaxEcho = 1e6;          // echo multiplier
inline constexpr double kMaxBoardScale = 2;      // the game screen at twice its size
inline constexpr std::size_t kMaxHandText = 10;  // five cell codes

// Brings every stored value of the profile into its range, right after the file is read: a
// value that is no number (NaN, infinite) becomes 0, one outside its range becomes the nearest
// bound, a count or identity loses its fraction, a text gets its natural length, and a best
// hand that is not cell codes becomes "0". Clamping rather than refusing the file keeps every
// good total and record of a damaged profile (its file is the only copy of them), and the next
// save writes the repaired values, so the profile recovers.
void ClampProfile(Profile& profile);

// Draws profile identities, 0 to 9,999,999; seeded from the clock so runs differ.
using IdSource = std::function<double()>;
IdSource ClockIdSource();

// Gives every profile variable its default; ProfileName is kept.
void ResetProfile(Profile& profile, const IdSource& randomId);

// The profile name as shown: the file name without its last four characters.
std::string RemoveExt(const std::string& fileName);

}  // namespace korvu
