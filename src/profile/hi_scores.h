// The local hi-score list shared by all profiles: 101 rows kept as five parallel arrays of texts,
// row 0 the best, plus the rank words shown for a position.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/player_records.h"

namespace korvu {

inline constexpr int kHiScoreRows = 101;

class HiScoreList : public HiScoreBook {
 public:
  using Column = std::array<std::string, kHiScoreRows>;

  // Values are texts (as loaded, or the plain decimal text of a number entered here); every
  // comparison reads them through NumVal. Empty rows hold empty texts.
  Column HSNames;
  Column HSScores;
  Column HSHands;
  Column HSLevels;
  Column HSIds;
  int HSCount = 0;
  std::array<std::string, 101> RankWords;

  // A row this copy of the program entered that is not yet in the file. Another running copy
  // may write the file in between, so a save re-reads the file and enters these rows again.
  struct PendingRow {
    double score;
    std::string name;
    double level;
    double hands;
    double id;
  };
  std::vector<PendingRow> Pending;

  // Enters a finished game; returns its rank 1..101, or 0 when it does not enter the list. A row
  // that enters is also kept in Pending until the list is written.
  int AddHiScore(double score, const std::string& name, double level, double hands,
                 double id) override;
  // Enters the pending rows again, by the same rules, into a list just read from the file.
  void AddPending();
  // Moves rows pos..99 one place down; the old row 100 is lost.
  void ShiftHSDown(int pos);
  void CountHS();
  void ClearHSList();
  // Rank of the best row made by the profile with this identity; 0 when none.
  int ProfileRank(double id) const;
  void InitRankWords();
  // The word for a rank; rank 101 (a game that only beat the last row) reads "101st".
  std::string RankWord(int rank) const override;

 private:
  int EnterRow(double score, const std::string& name, double level, double hands, double id);
};

}  // namespace korvu
