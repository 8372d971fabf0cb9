/*
 * Keeps the hi-score list ordered best first. A new row goes in above the first row it beats, and
 * the rows below it move down one place. Rows this copy entered stay in Pending so they can be
 * entered again after the file is re-read. Rank words are built once by InitRankWords and then
 * looked up, with larger ranks spelled on demand.
 */
#include "profile/hi_scores.h"

#include "platform/num_val.h"

namespace korvu {

namespace {

std::string Ordinal(int n) {
  const int tens = n % 100;
  // Any number whose last two digits are 11 to 19 takes "th": 112 gives "112th", not "112nd".
  if (tens >= 11 && tens <= 19) return std::to_string(n) + "th";
  switch (n % 10) {
    case 1:
      return std::to_string(n) + "st";
    case 2:
      return std::to_string(n) + "nd";
    case 3:
      return std::to_string(n) + "rd";
    default:
      return std::to_string(n) + "th";
  }
}

}  // namespace

int HiScoreList::AddHiScore(double score, const std::string& name, double level, double hands,
                            double id) {
  const int rank = EnterRow(score, name, level, hands, id);
  if (rank > 0) Pending.push_back({score, name, level, hands, id});
  return rank;
}

void HiScoreList::AddPending() {
  // Calls EnterRow rather than AddHiScore, so entering the pending rows again does not push them
  // onto Pending a second time.
  for (const PendingRow& row : Pending)
    EnterRow(row.score, row.name, row.level, row.hands, row.id);
}

int HiScoreList::EnterRow(double score, const std::string& name, double level, double hands,
                          double id) {
  int rank = 0;
  const double newScore = NumVal(score);
  for (int i = 0; i < kHiScoreRows; ++i) {
    const double rowScore = NumVal(HSScores[i]);
    // A row with a higher score stays above. On a tie, a row with fewer hands also stays above, so
    // the new row goes beneath it. An empty row reads 0, so any score of 0 or more can enter
    // there.
    if (rowScore > newScore) continue;
    if (rowScore == newScore && NumVal(HSHands[i]) < NumVal(hands)) continue;
    ShiftHSDown(i);
    HSNames[i] = name;
    HSScores[i] = NumText(score);
    HSHands[i] = NumText(hands);
    HSLevels[i] = NumText(level);
    HSIds[i] = NumText(id);
    // The last row, index 100, gives rank 101.
    rank = i + 1;
    break;
  }
  CountHS();
  return rank;
}

void HiScoreList::ShiftHSDown(int pos) {
  // Copies from the bottom up, so each row is copied before it is overwritten. When pos is 100 the
  // loop does not run and the caller overwrites row 100.
  for (int k = kHiScoreRows - 2; k >= pos && k >= 0; --k) {
    HSNames[k + 1] = HSNames[k];
    HSScores[k + 1] = HSScores[k];
    HSHands[k + 1] = HSHands[k];
    HSLevels[k + 1] = HSLevels[k];
    HSIds[k + 1] = HSIds[k];
  }
}

void HiScoreList::CountHS() {
  // The index of the first row whose score reads 0, or 100 when no row does.
  HSCount = 100;
  for (int i = 0; i < kHiScoreRows; ++i) {
    if (NumVal(HSScores[i]) == 0) {
      HSCount = i;
      return;
    }
  }
}

void HiScoreList::ClearHSList() {
  for (Column* column : {&HSNames, &HSScores, &HSHands, &HSLevels, &HSIds})
    column->fill("");
}

int HiScoreList::ProfileRank(double id) const {
  for (int i = 0; i < kHiScoreRows; ++i) {
    // The end of the list is tested first: an empty row's identity reads 0, which would
    // otherwise rank a profile whose identity is 0 first on an empty list.
    if (NumVal(HSLevels[i]) == 0) return 0;
    if (NumVal(HSIds[i]) == NumVal(id)) return i + 1;
  }
  return 0;
}

void HiScoreList::InitRankWords() {
  static constexpr std::array<const char*, 11> kFirst = {"Unranked", "First", "Second", "Third",
                                                         "Fourth",   "Fifth", "Sixth",  "Seventh",
                                                         "Eighth",   "Ninth", "Tenth"};
  for (int n = 0; n <= 10; ++n)
    RankWords[n] = kFirst[n];
  // Ranks 11 to 100 are spelled with digits: "11th", "22nd".
  for (int n = 11; n <= 100; ++n)
    RankWords[n] = Ordinal(n);
}

std::string HiScoreList::RankWord(int rank) const {
  if (rank >= 0 && rank <= 100) return RankWords[rank];
  // A negative rank gives an empty text.
  return rank > 100 ? Ordinal(rank) : std::string();
}

}  // namespace korvu
