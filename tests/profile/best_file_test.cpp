// The best-game file: written at a game over that beats the profile's best score, holding the
// marker, the game log, the closing record and 50 noise characters, scrambled by the store.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/cp1252.h"
#include "platform/files.h"
#include "profile/storage.h"
#include "support/fixtures.h"
#include "support/temp_folder.h"

namespace korvu::test {
namespace {

namespace fs = std::filesystem;

double CodeDraw(int code) {
  return (code - 50 + 0.5) / 200;
}

std::tm When(int day, int month, int year) {
  std::tm t{};
  t.tm_mday = day;
  t.tm_mon = month - 1;
  t.tm_year = year - 1900;
  t.tm_hour = 17;
  t.tm_min = 5;
  t.tm_sec = 9;
  return t;
}

class BestFileTest : public GameTest {
 protected:
  BestFileTest() {
    fs::create_directories(storage.BestFilesFolder());
    storage.Now = [] { return When(25, 4, 2008); };
    profile.ProfileId = 4242;
    game.OnBestGame = [this] {
      logAtEnd = play.BestFile;
      storage.AddCloseBF(play);
    };
  }

  fs::path BestPath() const { return storage.BestFilesFolder() / "Tester.best"; }
  std::string PlainBest() const { return Unscramble(ReadWholeFile(BestPath()), kFileKey); }

  std::vector<std::string> BestFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(storage.BestFilesFolder()))
      names.push_back(entry.path().filename().string());
    return names;
  }

  TempFolder temp;
  const fs::path folder = temp.path();
  CollectedReports reports;
  TextStore store;
  Random noise{31};
  Storage storage{folder, profile, hiScores, reports, store, noise};
  std::string logAtEnd;
};

TEST_F(BestFileTest, FirstFinishedGameWritesMarkerLogClosingRecordAndNoise) {
  // Noise codes across the range, with the Windows-1252 codes that have no letter of their own,
  // the euro sign and a backslash among them.
  std::vector<int> codes;
  for (int i = 0; i < 50; ++i)
    codes.push_back(50 + (i * 67) % 200);
  const int special[] = {128, 129, 141, 143, 144, 157, 159, 92, 50, 249};
  for (int i = 0; i < 10; ++i)
    codes[5 * i] = special[i];
  for (int c : codes)
    noise.Queue(CodeDraw(c));
  const std::string log = "T02135 5 5 5 5 5 5 5 5 |-000X11|H0002|";

  FinishGame(980, 61, 7, 754, log);

  ASSERT_TRUE(fs::exists(BestPath()));
  std::string noiseText;
  for (int c : codes)
    noiseText += static_cast<char>(c);
  const std::string expected = "!Kor-Vu!" + log + "X4242|980|61|7|Tester|754|" +
                               ShortDate(When(25, 4, 2008)) + "|Q ~~~~~~~~~" + noiseText;
  EXPECT_EQ(logAtEnd, log);
  EXPECT_EQ(PlainBest(), expected);
  EXPECT_EQ(ReadWholeFile(BestPath()), Scramble(expected, kFileKey));
  // The game log now holds the whole plain text of the file.
  EXPECT_EQ(Utf8ToCp1252(play.BestFile), expected);
  EXPECT_EQ(noise.QueuedCount(), 0u);
  EXPECT_TRUE(reports.shown.empty());
}

TEST_F(BestFileTest, GamePlayedToItsEndWritesItsOwnLog) {
  StartOn(With(DeadBoard(), {{5, 9, "22"}, {6, 9, "22"}, {5, 8, "41B"}}));
  play.TString = TargetHand::FromText(
      "0405"
      "5 5 5 5 5 5 5 5 5 ");
  for (int i = 0; i < 3; ++i)
    game.Timer2Tick();
  Drag(5, 9, 6, 9);
  game.Timer1Tick();
  Settle();
  ASSERT_EQ(play.GameOver, 1);
  ASSERT_GT(play.Score, 0);

  ASSERT_TRUE(fs::exists(BestPath()));
  const std::string plain = PlainBest();
  const std::string record = "X4242|" + std::to_string(play.Score) + "|1|1|Tester|3|" +
                             ShortDate(When(25, 4, 2008)) + "|Q ~~~~~~~~~";
  ASSERT_FALSE(logAtEnd.empty());
  EXPECT_EQ(logAtEnd.find('\\'), std::string::npos);
  ASSERT_EQ(plain.size(), 8 + logAtEnd.size() + record.size() + 50);
  EXPECT_EQ(plain.substr(0, 8), "!Kor-Vu!");
  EXPECT_EQ(plain.substr(8, logAtEnd.size()), logAtEnd);
  EXPECT_EQ(plain.substr(8 + logAtEnd.size(), record.size()), record);
  for (std::size_t i = plain.size() - 50; i < plain.size(); ++i) {
    const int code = static_cast<unsigned char>(plain[i]);
    EXPECT_GE(code, 50);
    EXPECT_LE(code, 249);
  }
}

TEST_F(BestFileTest, OnlyABetterGameReplacesTheBestFile) {
  FinishGame(980, 61, 7, 754, "first|");
  game.MainMenuButton();  // leaving the finished game makes 980 the best score
  ASSERT_EQ(profile.BestScore, 980);
  const std::string first = ReadWholeFile(BestPath());
  EXPECT_NE(PlainBest().find("!Kor-Vu!first|X4242|980|61|"), std::string::npos);

  FinishGame(980, 40, 3, 300, "equal|");
  game.MainMenuButton();
  EXPECT_EQ(ReadWholeFile(BestPath()), first);

  FinishGame(500, 20, 2, 100, "lower|");
  game.MainMenuButton();
  EXPECT_EQ(ReadWholeFile(BestPath()), first);

  FinishGame(1500, 90, 9, 900, "better|");
  const std::string plain = PlainBest();
  EXPECT_EQ(plain.rfind("!Kor-Vu!better|X4242|1500|90|9|Tester|900|", 0), 0u);
  EXPECT_EQ(plain.find("first|"), std::string::npos);
  EXPECT_EQ(BestFiles(), std::vector<std::string>{"Tester.best"});
  EXPECT_TRUE(reports.shown.empty());
}

TEST_F(BestFileTest, GameWithNoPointsWritesNone) {
  FinishGame(0, 0, 1, 12, "nothing|");
  EXPECT_TRUE(BestFiles().empty());
}

TEST_F(BestFileTest, MissingFolderGivesTheWriteReportAndTheGameStillEnds) {
  fs::remove_all(storage.BestFilesFolder());
  StartOn(With(DeadBoard(), {{5, 9, "22"}, {6, 9, "22"}, {5, 8, "41B"}}));
  play.TString = TargetHand::FromText(
      "0405"
      "5 5 5 5 5 5 5 5 5 ");
  Drag(5, 9, 6, 9);
  game.Timer1Tick();
  Settle();

  ASSERT_EQ(play.GameOver, 1);
  ASSERT_EQ(reports.shown.size(), 1u);
  EXPECT_EQ(reports.shown[0].label, "SaveRTB");
  EXPECT_FALSE(fs::exists(storage.BestFilesFolder()));
  EXPECT_EQ(profile.GamesFinished, 1);
  EXPECT_EQ(play.NewHs, 1);
  EXPECT_EQ(hiScores.HSCount, 1);
  for (int tick = 0; tick < 100 && play.ShowMsg != kMsgGameOver; ++tick)
    game.Timer1Tick();
  EXPECT_EQ(play.ShowMsg, kMsgGameOver);
  game.MainMenuButton();
  EXPECT_EQ(profile.BestScore, static_cast<double>(play.Score));
  EXPECT_FALSE(host.ScreenVisible);
}

// Profile files made by other programs may have names that are no UTF-8 (a Windows-1252 "Zé")
// or hold characters Windows-1252 has not: the best file is still written, under the profile's
// own file name, with the name in the log as near as the file's code page can hold it.
TEST_F(BestFileTest, AFileNameThatIsNoUtf8OrNoWindows1252StillGetsItsBestFile) {
  const struct {
    std::string profileFile;
    std::string bestFile;
    std::string inLog;  // the name in the closing record, in the file's bytes
  } cases[] = {
      {"Z\xE9.dat", "Z\xE9.best", "Z\xE9"},
      {"Z\xC5\x8D.dat", "Z\xC5\x8D.best", "Z?"},  // U+014D, valid UTF-8 outside the code page
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bestFile);
    profile.ProfileName = c.profileFile;
    profile.BestScore = 0;
    FinishGame(500, 20, 3, 60, "T0 |");
    const fs::path best = storage.BestFilesFolder() / c.bestFile;
    ASSERT_TRUE(fs::exists(best));
    const std::string plain = Unscramble(ReadWholeFile(best), kFileKey);
    EXPECT_NE(plain.find("|3|" + c.inLog + "|60|"), std::string::npos) << plain;
  }
  EXPECT_TRUE(reports.shown.empty());
}

}  // namespace
}  // namespace korvu::test
