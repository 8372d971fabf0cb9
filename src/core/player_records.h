// What a game reads from and adds to the player: lifetime totals, records, per-level statistics,
// the sums behind the game-over averages, the board size and the saved game; and the hi-score
// list a finished game enters. The profile files keep them; the game knows only these.
#pragma once

#include <array>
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

struct PlayerRecords {
  // Identity: the hi-score list's row and the best-game log name the player by these.
  std::string ProfileName;  // file name, the typed name followed by ".dat"
  double ProfileId = 0;
  // The game screen's size factor as the player left it (0 until the screen is resized).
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

// The profile name as shown: the file name without its last four characters.
inline std::string RemoveExt(const std::string& fileName) {
  return fileName.size() <= 4 ? std::string() : fileName.substr(0, fileName.size() - 4);
}

// The hi-score list as a finished game sees it.
class HiScoreBook {
 public:
  // Enters a finished game; returns its rank 1..101, or 0 when it does not enter the list.
  virtual int AddHiScore(double score, const std::string& name, double level, double hands,
                         double id) = 0;
  // The word for a rank; rank 101 (a game that only beat the last row) reads "101st".
  virtual std::string RankWord(int rank) const = 0;

 protected:
  ~HiScoreBook() = default;
};

}  // namespace korvu
