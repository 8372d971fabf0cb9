// The in-memory hi-score list: entering a finished game, counting rows, a profile's rank and the
// rank words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "profile/hi_scores.h"

namespace korvu {
namespace {

// Each test starts from a cleared list whose count has been recomputed and whose rank words are
// ready, so no rows or words carry over from one test to the next.
class HiScoresTest : public ::testing::Test {
 protected:
  // CountHS runs after the clear so HSCount matches the empty rows. InitRankWords fills RankWords
  // before any test reads RankWord or the array.
  HiScoresTest() {
    list.ClearHSList();
    list.CountHS();
    list.InitRankWords();
  }

  // Joins the five columns with '|', so an unused row reads "||||". The order is name, score,
  // hands, level, id. AddHiScore takes level before hands, so AddHiScore(980, "Ann", 4, 61,
  // 1234567) reads "Ann|980|61|4|1234567".
  std::string Row(int i) const {
    return list.HSNames[i] + "|" + list.HSScores[i] + "|" + list.HSHands[i] + "|" +
           list.HSLevels[i] + "|" + list.HSIds[i];
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int i = 0; i < kHiScoreRows; ++i)
      rows.push_back(Row(i));
    return rows;
  }
  // Stops at the first row whose score text is empty, so only the filled rows are listed, best
  // first.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int i = 0; i < kHiScoreRows && !list.HSScores[i].empty(); ++i) {
      names.push_back(list.HSNames[i]);
    }
    return names;
  }
  // A full list: 101 rows scoring 10100, 10000, ... 100, each with 50 hands.
  void Fill() {
    // The scores fall from 10100 down to 100, so each game ranks below every earlier one and its
    // rank is i + 1.
    for (int i = 0; i < kHiScoreRows; ++i) {
      ASSERT_EQ(list.AddHiScore((101 - i) * 100, "P" + std::to_string(i), 3, 50, 1000 + i), i + 1);
    }
  }

  HiScoreList list;
};

TEST_F(HiScoresTest, FirstGameOnAnEmptyListIsFirst) {
  EXPECT_EQ(list.HSCount, 0);
  const int rank = list.AddHiScore(980, "Ann", 4, 61, 1234567);
  EXPECT_EQ(rank, 1);
  EXPECT_EQ(list.RankWord(rank), "First");
  EXPECT_EQ(list.HSCount, 1);
  EXPECT_EQ(Row(0), "Ann|980|61|4|1234567");
  EXPECT_EQ(Row(1), "||||");
}

// A new game goes above lower scores and above equal scores with at least as many hands.
TEST_F(HiScoresTest, NewGameFindsItsPlaceByScoreThenHands) {
  // The list under each case is A 500 with 20 hands, B 400 with 30 and C 300 with 40. A rank of 0
  // means the game was not entered.
  struct Case {
    double score;
    double hands;
    int rank;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {400, 25, 2, {"A", "New", "B", "C"}},  // fewer hands than the other 400
      {400, 35, 3, {"A", "B", "New", "C"}},  // more hands
      {400, 30, 2, {"A", "New", "B", "C"}},  // same hands: the newer game first
      {600, 90, 1, {"New", "A", "B", "C"}}, {300, 40, 3, {"A", "B", "New", "C"}},
      {350, 1, 3, {"A", "B", "New", "C"}},  {100, 5, 4, {"A", "B", "C", "New"}},
      {0, 5, 0, {"A", "B", "C"}},  // empty rows read 0 with 0 hands: fewer than 5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.score) + " with " + std::to_string(c.hands) + " hands");
    list.ClearHSList();
    list.AddHiScore(500, "A", 5, 20, 1);
    list.AddHiScore(400, "B", 4, 30, 2);
    list.AddHiScore(300, "C", 3, 40, 3);
    // For example, 400 with 25 hands meets B at 400 with 30 hands, ties its score with fewer
    // hands, and takes rank 2 above B.
    EXPECT_EQ(list.AddHiScore(c.score, "New", 2, c.hands, 9), c.rank);
    EXPECT_EQ(Names(), c.names);
    EXPECT_EQ(list.HSCount, static_cast<int>(c.names.size()));
  }
}

// Rows read from the list file hold texts; hands are still compared as numbers.
TEST_F(HiScoresTest, HandsAreComparedAsNumbers) {
  // Row 0 is written directly as texts, the way a loaded row arrives. CountHS then makes HSCount
  // 1.
  const auto loaded = [&](const std::string& hands) {
    list.ClearHSList();
    list.HSNames[0] = "Old";
    list.HSScores[0] = "500";
    list.HSHands[0] = hands;
    list.HSLevels[0] = "3";
    list.HSIds[0] = "77";
    list.CountHS();
  };
  // As texts "10" sorts before "9", but the expected ranks follow the numbers. 10 hands against 9
  // lands below (rank 2), and 9 against 10 lands above (rank 1).
  loaded("9");
  EXPECT_EQ(list.AddHiScore(500, "New", 3, 10, 88), 2);
  loaded("10");
  EXPECT_EQ(list.AddHiScore(500, "New", 3, 9, 88), 1);
}

TEST_F(HiScoresTest, FullListKeepsItsRowsAgainstALowerGameAndDropsTheLastForAHigherOne) {
  Fill();
  // 101 rows are filled, yet the count reads 100.
  EXPECT_EQ(list.HSCount, 100);
  const auto before = Rows();

  EXPECT_EQ(list.AddHiScore(50, "Low", 1, 10, 5), 0);
  EXPECT_EQ(list.RankWord(0), "Unranked");
  EXPECT_EQ(Rows(), before);
  // The last row is 100 with 50 hands. An equal score with 60 hands would sit below it, which is
  // outside the list.
  EXPECT_EQ(list.AddHiScore(100, "Slow", 1, 60, 5), 0);  // ties the last row with more hands
  EXPECT_EQ(Rows(), before);

  // 150 falls between row 100 (score 200) and row 101 (score 100). It takes rank 101 and replaces
  // the old last row, and every row above stays as it was.
  EXPECT_EQ(list.AddHiScore(150, "Last", 1, 10, 5), 101);
  const auto after = Rows();
  EXPECT_EQ(std::vector<std::string>(after.begin(), after.end() - 1),
            std::vector<std::string>(before.begin(), before.end() - 1));
  EXPECT_EQ(after.back(), "Last|150|10|1|5");
  EXPECT_EQ(list.HSCount, 100);
}

TEST_F(HiScoresTest, ShiftDownCopiesRowsFromThePositionOnePlaceLower) {
  list.AddHiScore(500, "A", 5, 20, 1);
  list.AddHiScore(400, "B", 4, 30, 2);
  list.AddHiScore(300, "C", 3, 40, 3);
  // Each row from position 2 downward takes the row above it. Row 1 keeps its own content for the
  // caller to overwrite.
  list.ShiftHSDown(1);
  EXPECT_EQ(Row(0), "A|500|20|5|1");
  EXPECT_EQ(Row(1), "B|400|30|4|2");  // kept until overwritten
  EXPECT_EQ(Row(2), "B|400|30|4|2");
  EXPECT_EQ(Row(3), "C|300|40|3|3");
  EXPECT_EQ(Row(4), "||||");
}

// The count is the index of the first row whose score reads 0. Both an empty text and "0" count as
// zero, so the "700" after the "0" is not counted.
TEST_F(HiScoresTest, CountIsTheFirstRowWhoseScoreReadsZero) {
  list.CountHS();
  EXPECT_EQ(list.HSCount, 0);
  list.HSScores[0] = "900";
  list.HSScores[1] = "800";
  list.HSScores[2] = "0";
  list.HSScores[3] = "700";
  list.CountHS();
  EXPECT_EQ(list.HSCount, 2);
  list.ClearHSList();
  Fill();
  list.CountHS();
  EXPECT_EQ(list.HSCount, 100);
}

TEST_F(HiScoresTest, ProfileRankIsTheRankOfItsBestRow) {
  const double mine = 4242, other = 17;
  for (int i = 0; i < 8; ++i) {
    // The rows with i equal to 2 and 6 (scores 800 and 400) carry mine. The best of them sits
    // third, while other holds the first row.
    list.AddHiScore(1000 - 100 * i, "P", 2, 10, i == 2 || i == 6 ? mine : other);
  }
  EXPECT_EQ(list.ProfileRank(mine), 3);
  EXPECT_EQ(list.ProfileRank(other), 1);
  EXPECT_EQ(list.ProfileRank(999), 0);

  // An identity of 0 is no match for the empty rows after the list's end.
  EXPECT_EQ(list.ProfileRank(0), 0);
  list.ClearHSList();
  EXPECT_EQ(list.ProfileRank(0), 0);
  Fill();
  // Fill gives row i the id 1000 + i, so id 1100 belongs only to the 101st row.
  EXPECT_EQ(list.ProfileRank(1000 + 100), 101);  // only the last row
}

TEST_F(HiScoresTest, RankWords) {
  struct Case {
    int rank;
    const char* word;
  };
  const Case cases[] = {
      {0, "Unranked"}, {1, "First"},   {2, "Second"},  {3, "Third"}, {4, "Fourth"}, {5, "Fifth"},
      {6, "Sixth"},    {7, "Seventh"}, {8, "Eighth"},  {9, "Ninth"}, {10, "Tenth"}, {11, "11th"},
      {12, "12th"},    {13, "13th"},   {19, "19th"},   {20, "20th"}, {21, "21st"},  {22, "22nd"},
      {23, "23rd"},    {24, "24th"},   {30, "30th"},   {31, "31st"}, {42, "42nd"},  {53, "53rd"},
      {99, "99th"},    {100, "100th"}, {101, "101st"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(list.RankWord(c.rank), c.word) << c.rank;
    // The array is checked only up to rank 100. Rank 101 is checked through RankWord alone.
    if (c.rank <= 100) {
      EXPECT_EQ(list.RankWords[c.rank], c.word) << c.rank;
    }
  }
}

}  // namespace
}  // namespace korvu
