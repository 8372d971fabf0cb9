// The hi-score list file HSList.dat: its rows wrapped in random noise, read back whole, names in
// Windows-1252, and a list that cannot be read set aside instead of being written over.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/files.h"
#include "profile/storage.h"
#include "support/temp_folder.h"

namespace korvu {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// The draw that makes one noise character (or the noise length) of the given code, 50 to 249.
double CodeDraw(int code) {
  return (code - 50 + 0.5) / 200;
}

std::string Codes(const std::vector<int>& codes) {
  std::string text;
  for (int c : codes)
    text += static_cast<char>(c);
  return text;
}

// n noise codes that run through the whole range 50..249.
std::vector<int> NoiseCodes(int n, int step) {
  std::vector<int> codes;
  for (int i = 0; i < n; ++i)
    codes.push_back(50 + (i * step) % 200);
  return codes;
}

class HiScoreFileTest : public ::testing::Test {
 protected:
  HiScoreFileTest() { hiScores.InitRankWords(); }

  void QueueNoise(const std::vector<int>& codes) {
    for (int c : codes)
      noise.Queue(CodeDraw(c));
  }
  // The file's plain text after unscrambling.
  std::string PlainFile(const fs::path& path) const {
    return Unscramble(ReadWholeFile(path), kFileKey);
  }
  std::string Row(int i) const {
    return hiScores.HSNames[i] + "|" + hiScores.HSScores[i] + "|" + hiScores.HSHands[i] + "|" +
           hiScores.HSLevels[i] + "|" + hiScores.HSIds[i];
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int i = 0; i < kHiScoreRows; ++i)
      rows.push_back(Row(i));
    return rows;
  }
  bool ListIsEmpty() const {
    for (int i = 0; i < kHiScoreRows; ++i) {
      if (Row(i) != "||||") return false;
    }
    return hiScores.HSCount == 0;
  }
  std::vector<std::string> FilesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  TempFolder temp;
  const fs::path folder = temp.path();
  Profile profile;
  HiScoreList hiScores;
  CollectedReports reports;
  TextStore store;
  Random noise{21};
  Storage storage{folder, profile, hiScores, reports, store, noise};
};

TEST_F(HiScoreFileTest, WrittenListIsItsRowsInsideNoiseOfTheDrawnLength) {
  hiScores.AddHiScore(980, "Alice", 4, 61, 1234567);
  hiScores.AddHiScore(500, "Bob", 2, 30, 42);
  // A row whose level reads 0 ends the written list, whatever follows it.
  hiScores.AddHiScore(300, "Carol", 0, 20, 7);
  hiScores.AddHiScore(200, "Dan", 3, 10, 8);

  // N = 50: the first character is code 50, then 49 noise characters; after the rows, 50 more.
  // Backslashes (92) and both ends of the range lie in the noise.
  std::vector<int> lead = NoiseCodes(49, 37);
  lead[3] = 92;
  lead[10] = 249;
  lead[11] = 50;
  lead[48] = 92;
  std::vector<int> trail = NoiseCodes(50, 53);
  trail[0] = 92;
  trail[25] = 92;
  trail[49] = 249;
  noise.Queue(CodeDraw(50));
  QueueNoise(lead);
  QueueNoise(trail);

  storage.SaveHSList();

  const std::string expected = Codes({50}) + Codes(lead) +
                               "Alice\\980\\61\\4\\1234567\\"
                               "Bob\\500\\30\\2\\42\\" +
                               Codes(trail);
  const std::string bytes = ReadWholeFile(folder / "HSList.dat");
  EXPECT_EQ(PlainFile(folder / "HSList.dat"), expected);
  EXPECT_EQ(bytes, Scramble(expected, kFileKey));
  // By hand: code 50 under the key's first code 73 ('I') is (50 + 73) mod 255 + 1.
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 124);
  EXPECT_EQ(noise.QueuedCount(), 0u);
  EXPECT_TRUE(reports.shown.empty());

  // Read back, the noise with its backslashes is cut off before the rows are split.
  hiScores.ClearHSList();
  storage.LoadHSList();
  EXPECT_EQ(Row(0), "Alice|980|61|4|1234567");
  EXPECT_EQ(Row(1), "Bob|500|30|2|42");
  EXPECT_EQ(Row(2), "||||");
  EXPECT_EQ(hiScores.HSCount, 2);
}

TEST_F(HiScoreFileTest, NoiseLengthAndCharactersFollowTheirDraws) {
  // r just below 1 gives N = 249 and the highest noise code; r = 0 the lowest.
  noise.Queue(0.99999);
  for (int i = 0; i < 248; ++i)
    noise.Queue(i % 2 == 0 ? 0.0 : 0.99999);
  for (int i = 0; i < 249; ++i)
    noise.Queue(0.0);
  storage.SaveHSList();  // an empty list: noise only

  const std::string plain = PlainFile(folder / "HSList.dat");
  ASSERT_EQ(plain.size(), 249u * 2);
  EXPECT_EQ(static_cast<unsigned char>(plain[0]), 249);
  for (std::size_t i = 1; i < 249; ++i)
    ASSERT_EQ(static_cast<unsigned char>(plain[i]), i % 2 == 1 ? 50 : 249) << "at " << i;
  for (std::size_t i = 249; i < plain.size(); ++i)
    ASSERT_EQ(static_cast<unsigned char>(plain[i]), 50) << "at " << i;
}

TEST_F(HiScoreFileTest, ListReadBackHasTheSameRowsWhateverTheNoise) {
  for (int i = 0; i < 30; ++i) {
    hiScores.AddHiScore(100 + 37 * i, "Player" + std::to_string(i % 7), 1 + i % 9, 5 + i,
                        1000000 + i);
  }
  const std::vector<std::string> written = Rows();
  const int count = hiScores.HSCount;
  ASSERT_EQ(count, 30);
  for (std::uint64_t seed = 1; seed <= 25; ++seed) {
    noise.Reseed(seed);
    storage.SaveHSList();
    hiScores.ClearHSList();
    hiScores.CountHS();
    storage.LoadHSList();
    ASSERT_EQ(Rows(), written) << "noise seed " << seed;
    ASSERT_EQ(hiScores.HSCount, count);
  }
  EXPECT_FALSE(fs::exists(folder / "HSList.damaged.dat"));
  EXPECT_TRUE(reports.shown.empty());
}

TEST_F(HiScoreFileTest, FullListOfOneHundredAndOneRowsIsReadWhole) {
  for (int i = 0; i < kHiScoreRows; ++i)
    hiScores.AddHiScore(20000 - 10 * i, "P" + std::to_string(i), 3, 50, i);
  const std::vector<std::string> written = Rows();
  storage.SaveHSList();
  hiScores.ClearHSList();
  storage.LoadHSList();
  EXPECT_EQ(Rows(), written);
  EXPECT_EQ(hiScores.HSCount, 100);
  EXPECT_FALSE(fs::exists(folder / "HSList.damaged.dat"));
}

TEST_F(HiScoreFileTest, NamesAreWrittenInWindows1252AndComeBackAsTheyWere) {
  const std::vector<std::string> names = {"Zo\u00EB", "\u0152dipe", "\u20ACuro",
                                          "Se\u00F1or B\u00E9"};
  for (std::size_t i = 0; i < names.size(); ++i)
    hiScores.AddHiScore(900 - 100.0 * i, names[i], 2, 10, 50 + i);
  storage.SaveHSList();

  const std::string plain = PlainFile(folder / "HSList.dat");
  EXPECT_NE(plain.find("Zo\xEB\\900\\10\\2\\50\\"), std::string::npos);
  EXPECT_NE(plain.find("\x8C"
                       "dipe\\800\\"),
            std::string::npos);
  EXPECT_NE(plain.find("\x80"
                       "uro\\700\\"),
            std::string::npos);
  EXPECT_NE(plain.find("Se\xF1or B\xE9\\600\\"), std::string::npos);
  EXPECT_EQ(plain.find("\xC3"), std::string::npos);  // no UTF-8 lead byte of these names

  hiScores.ClearHSList();
  storage.LoadHSList();
  for (std::size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(hiScores.HSNames[i], names[i]);
}

TEST_F(HiScoreFileTest, NoFileGivesAnEmptyListWithoutAReport) {
  hiScores.AddHiScore(700, "Left", 2, 9, 1);
  storage.LoadHSList();
  EXPECT_TRUE(ListIsEmpty());
  EXPECT_TRUE(reports.shown.empty());
  EXPECT_TRUE(FilesInFolder().empty());
}

// A list file that cannot be read is kept under another name; the list starts empty and the
// next save writes a new HSList.dat beside it.
TEST_F(HiScoreFileTest, DamagedListIsSetAsideAndNeverWrittenOver) {
  const std::string lead = Codes(NoiseCodes(49, 41));
  const std::string trail = Codes(NoiseCodes(50, 43));
  const auto wrapped = [&](const std::string& rows) { return Codes({50}) + lead + rows + trail; };
  std::string rows102;
  for (int i = 0; i < 102; ++i)
    rows102 += "P" + std::to_string(i) + "\\" + std::to_string(5000 - i) + "\\40\\3\\" +
               std::to_string(i) + "\\";
  const struct {
    const char* what;
    std::string bytes;  // as on disk
  } cases[] = {
      {"an empty file", ""},
      {"a file shorter than twice its noise",
       Scramble(
           Codes({60}) + Codes(NoiseCodes(59, 7)) + "Ann\\5\\1\\1\\1\\" + Codes(NoiseCodes(10, 3)),
           kFileKey)},
      {"102 rows", Scramble(wrapped(rows102), kFileKey)},
      {"a score that is no number",
       Scramble(wrapped("Ann\\980\\61\\4\\1\\Bob\\lots\\30\\2\\42\\"), kFileKey)},
      {"hands that are no number", Scramble(wrapped("Ann\\980\\many\\4\\1\\"), kFileKey)},
      {"a level that is no number", Scramble(wrapped("Ann\\980\\61\\high\\1\\"), kFileKey)},
      {"an id that is no number", Scramble(wrapped("Ann\\980\\61\\4\\who\\"), kFileKey)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "HSList.dat", std::ios::binary) << c.bytes;
    hiScores.AddHiScore(123, "InMemory", 1, 3, 9);

    storage.LoadHSList();

    EXPECT_TRUE(ListIsEmpty());
    EXPECT_FALSE(fs::exists(folder / "HSList.dat"));
    ASSERT_TRUE(fs::exists(folder / "HSList.damaged.dat"));
    EXPECT_EQ(ReadWholeFile(folder / "HSList.damaged.dat"), c.bytes);

    hiScores.AddHiScore(700, "After", 2, 9, 77);
    storage.SaveHSList();
    EXPECT_EQ(ReadWholeFile(folder / "HSList.damaged.dat"), c.bytes);
    hiScores.ClearHSList();
    storage.LoadHSList();
    EXPECT_EQ(Row(0), "After|700|9|2|77");
    EXPECT_EQ(hiScores.HSCount, 1);
    EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"HSList.damaged.dat", "HSList.dat"}));
  }
}

TEST_F(HiScoreFileTest, NumbersOutOfRangeAreClampedAndTheOtherRowsKept) {
  const std::string lead = Codes(NoiseCodes(49, 41));
  const std::string trail = Codes(NoiseCodes(50, 43));
  const std::string longName(300, 'N');
  const std::string rows =
      "Ann\\1e308\\61\\4\\1\\" + longName + "\\980\\-5\\1e10\\12345678\\Cy\\700.5\\3\\2\\-1\\";
  WriteFileSafely(folder / "HSList.dat", Scramble(Codes({50}) + lead + rows + trail, kFileKey));

  storage.LoadHSList();

  EXPECT_EQ(Row(0), "Ann|9e+15|61|4|1");
  EXPECT_EQ(Row(1), std::string(64, 'N') + "|980|0|10000|9999999");
  EXPECT_EQ(Row(2), "Cy|700|3|2|0");
  EXPECT_EQ(hiScores.HSCount, 3);
  EXPECT_FALSE(fs::exists(folder / "HSList.damaged.dat"));
}

TEST_F(HiScoreFileTest, SecondDamagedListGoesBesideTheFirst) {
  const std::string first = Scramble(Codes({80}) + "short", kFileKey);
  const std::string second = "";
  std::ofstream(folder / "HSList.dat", std::ios::binary) << first;
  storage.LoadHSList();
  std::ofstream(folder / "HSList.dat", std::ios::binary) << second;
  storage.LoadHSList();

  EXPECT_EQ(ReadWholeFile(folder / "HSList.damaged.dat"), first);
  ASSERT_TRUE(fs::exists(folder / "HSList.damaged-2.dat"));
  EXPECT_EQ(ReadWholeFile(folder / "HSList.damaged-2.dat"), second);
  EXPECT_FALSE(fs::exists(folder / "HSList.dat"));
  EXPECT_TRUE(ListIsEmpty());
}

// Two running copies on one folder: each reads the list at its start, enters its own games and
// saves, in any order. Every row of both is kept.
TEST(HiScoreMergeTest, TwoCopiesKeepEveryRowInEveryInterleaving) {
  struct Copy {
    Profile profile;
    HiScoreList list;
    CollectedReports reports;
    TextStore store;
    Random noise{3};
    std::unique_ptr<Storage> storage;
  };
  // Each copy: L (loads the list, as at a profile's load), G (a game enters the list), S (saves).
  const std::string steps = "LGSGGS";
  const int n = static_cast<int>(steps.size());
  int interleavings = 0;
  // Every way to place copy A's steps among 2n places; copy B takes the others.
  for (unsigned mask = 0; mask < (1u << (2 * n)); ++mask) {
    if (__builtin_popcount(mask) != n) continue;
    ++interleavings;
    TempFolder temp;
    Copy copies[2];
    for (Copy& c : copies) {
      c.storage =
          std::make_unique<Storage>(temp.path(), c.profile, c.list, c.reports, c.store, c.noise);
    }
    int next[2] = {0, 0};
    int games[2] = {0, 0};
    std::string order;
    for (int i = 0; i < 2 * n; ++i) {
      const int who = (mask >> i) & 1u;
      Copy& c = copies[who];
      const char step = steps[next[who]++];
      order += (who ? "b" : "a") + std::string(1, step);
      if (step == 'L') c.storage->LoadHSList();
      if (step == 'G') {
        // Scores that interleave between the copies, so rows land above and below each other.
        const double score = 1000 - 10 * games[who] - 5 * who;
        c.list.AddHiScore(score, who ? "Bea" : "Al", 2, 10 + games[who], 100 + who);
        ++games[who];
      }
      if (step == 'S') {
        ASSERT_TRUE(c.storage->SaveHSList()) << order;
      }
    }
    Copy reader;
    Storage(temp.path(), reader.profile, reader.list, reader.reports, reader.store, reader.noise)
        .LoadHSList();
    ASSERT_EQ(reader.list.HSCount, 6) << order;
    for (int i = 0; i < 6; ++i) {
      // Best first: 1000 Al, 995 Bea, 990 Al, ...
      const int who = i % 2;
      EXPECT_EQ(reader.list.HSScores[i], std::to_string(1000 - 10 * (i / 2) - 5 * who)) << order;
      EXPECT_EQ(reader.list.HSNames[i], who ? "Bea" : "Al") << order;
    }
    for (const Copy& c : copies)
      EXPECT_TRUE(c.reports.shown.empty()) << order;
  }
  EXPECT_EQ(interleavings, 924);
}

TEST_F(HiScoreFileTest, ReloadShowsTheOtherCopysRowsWithTheUnsavedOnesAndWritesNothing) {
  HiScoreList otherList;
  CollectedReports otherReports;
  TextStore otherStore;
  Random otherNoise{4};
  Storage other(folder, profile, otherList, otherReports, otherStore, otherNoise);
  otherList.AddHiScore(900, "Other", 3, 40, 2);
  ASSERT_TRUE(other.SaveHSList());
  const std::string onDisk = ReadWholeFile(folder / "HSList.dat");

  hiScores.AddHiScore(950, "Mine", 3, 41, 1);
  storage.ReloadHSList();
  EXPECT_EQ(Row(0), "Mine|950|41|3|1");
  EXPECT_EQ(Row(1), "Other|900|40|3|2");
  EXPECT_EQ(hiScores.HSCount, 2);
  EXPECT_EQ(ReadWholeFile(folder / "HSList.dat"), onDisk);
  // Saved once, the row is not entered a second time by the next save.
  ASSERT_TRUE(storage.SaveHSList());
  ASSERT_TRUE(storage.SaveHSList());
  storage.LoadHSList();
  EXPECT_EQ(hiScores.HSCount, 2);

  // Without a folder: nothing to read, nothing written, the write's report.
  TempFolder gone;
  HiScoreList lost;
  CollectedReports lostReports;
  Storage nowhere(gone.path() / "missing", profile, lost, lostReports, store, noise);
  lost.AddHiScore(10, "Lost", 1, 1, 1);
  nowhere.ReloadHSList();
  EXPECT_EQ(lost.HSCount, 1);
  EXPECT_FALSE(nowhere.SaveHSList());
  ASSERT_EQ(lostReports.shown.size(), 1u);
  EXPECT_EQ(lostReports.shown[0].label, "SaveRTB");
  EXPECT_EQ(lost.Pending.size(), 1u);  // kept for a later save
  EXPECT_FALSE(fs::exists(gone.path() / "missing"));
}

// A list cut short at any length: every row that is whole in the file is kept; a file too short
// to hold its own noise is set aside whole, as any unreadable list.
TEST_F(HiScoreFileTest, ACutListKeepsEveryWholeRow) {
  for (int i = 0; i < 12; ++i)
    hiScores.AddHiScore(5000 - 100 * i, "Row" + std::to_string(i), 1 + i % 5, 20 + i, 300 + i);
  ASSERT_TRUE(storage.SaveHSList());
  const std::string bytes = ReadWholeFile(folder / "HSList.dat");
  const std::string plain = Unscramble(bytes, kFileKey);
  const std::size_t n = static_cast<unsigned char>(plain[0]);
  // Where each row ends in the file.
  std::vector<std::size_t> rowEnds;
  for (std::size_t at = n, fields = 0; rowEnds.size() < 12; ++at) {
    if (plain[at] == '\\' && ++fields % 5 == 0) rowEnds.push_back(at + 1);
  }
  for (std::size_t length = 1; length < bytes.size(); ++length) {
    SCOPED_TRACE(length);
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "HSList.dat", std::ios::binary) << bytes.substr(0, length);
    storage.LoadHSList();
    if (length < 2 * n) {
      ASSERT_TRUE(ListIsEmpty());
      ASSERT_EQ(ReadWholeFile(folder / "HSList.damaged.dat"), bytes.substr(0, length));
      continue;
    }
    const int whole = static_cast<int>(std::count_if(
        rowEnds.begin(), rowEnds.end(), [&](std::size_t end) { return end <= length; }));
    ASSERT_EQ(hiScores.HSCount, whole);
    for (int i = 0; i < kHiScoreRows; ++i) {
      ASSERT_EQ(Row(i), i < whole
                            ? "Row" + std::to_string(i) + "|" + std::to_string(5000 - 100 * i) +
                                  "|" + std::to_string(20 + i) + "|" + std::to_string(1 + i % 5) +
                                  "|" + std::to_string(300 + i)
                            : "||||");
    }
    ASSERT_FALSE(fs::exists(folder / "HSList.damaged.dat"));
  }
}

}  // namespace
}  // namespace korvu
