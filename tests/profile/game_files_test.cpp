// A game's results on disk: a finished game is written when it ends, so a crash before the player
// leaves loses nothing and the profile, the hi-score list and the best file agree; a best file is
// never replaced by a lower game; Save & Quit and the end of the session write at once.
#include "profile/game_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/files.h"
#include "support/fixtures.h"
#include "support/temp_folder.h"

namespace korvu::test {
namespace {

namespace fs = std::filesystem;

// What another run of the program finds on disk.
struct OnDisk {
  // Each member it builds is its own, so its Storage reads only what the files hold and never the
  // fixture's objects in memory; the hi-score list and Tester.dat are loaded at once.
  explicit OnDisk(const fs::path& folder)
      : storage(folder, profile, hiScores, reports, store, noise) {
    storage.LoadHSList();
    storage.LoadProfile("Tester.dat");
  }
  Profile profile;
  HiScoreList hiScores;
  CollectedReports reports;
  TextStore store;
  Random noise{3};
  // Declared last: members are built in declaration order, so the objects it gets references to
  // exist before it does.
  Storage storage;
};

class GameFilesTest : public GameTest {
 protected:
  // The profile lock must be held here; the test at the end releases it to show that nothing is
  // written without it. KeepGameOnDisk joins game to storage so that what a game does reaches the
  // files.
  GameFilesTest() {
    fs::create_directories(storage.ProfilesFolder());
    fs::create_directories(storage.BestFilesFolder());
    profile.ProfileId = 4242;
    EXPECT_EQ(storage.LockProfile("Tester.dat"), Storage::ProfileLock::Held);
    KeepGameOnDisk(game, storage);
  }

  // Empty when the best file is missing or has no whole closing record, as the cases below show.
  std::optional<double> BestOnDisk() const { return ScoreOfBestFile(storage.BestFilePath()); }

  TempFolder temp;
  CollectedReports reports;
  TextStore store;
  Random noise{31};
  Storage storage{temp.path(), profile, hiScores, reports, store, noise};
};

// The game is finished but never left, so any value OnDisk reads must have been written at the
// game over itself.
TEST_F(GameFilesTest, AFinishedGameIsOnDiskBeforeThePlayerLeavesIt) {
  profile.BestScore = 3033;
  profile.GamesFinished = 1;
  FinishGame(11121, 61, 7, 754, "log|");

  // Killed here: nothing after the game over runs.
  const OnDisk disk(temp.path());
  EXPECT_EQ(disk.profile.GamesFinished, 2);
  EXPECT_EQ(disk.profile.BestScore, 11121);
  EXPECT_EQ(disk.profile.MostHands, 61);
  EXPECT_EQ(disk.profile.HighestTarget, 7);
  EXPECT_EQ(disk.profile.LongestGame, 754);
  EXPECT_EQ(disk.profile.SumScores, 11121);
  EXPECT_EQ(disk.hiScores.HSCount, 1);
  EXPECT_EQ(disk.hiScores.HSScores[0], "11121");
  EXPECT_EQ(BestOnDisk(), 11121);
  EXPECT_TRUE(disk.reports.shown.empty());
  // The game-over box still compares the game with the best of the earlier ones.
  EXPECT_EQ(profile.BestScore, 3033);
  // The in-memory best figures still hold the values from before this game.
  EXPECT_EQ(profile.MostHands, 0);
}

// The first game, 3033, is left normally. The second, 11121, ends but is never left. A new Game
// then plays a lower game of 4274 to its end on what was read back. BestScore and the best file
// must stay 11121, and both later games must still be counted.
TEST_F(GameFilesTest, AGoodGameLostToAKillIsNotReplacedByAWorseOne) {
  FinishGame(3033, 20, 2, 100, "first|");
  game.MainMenuButton();
  FinishGame(11121, 61, 7, 754, "second|");

  // The program is killed and started again.
  OnDisk again(temp.path());
  again.profile.ProfileName = "Tester.dat";
  Random random2{9}, cosmetic2{10};
  Game game2(again.profile, again.hiScores, random2, cosmetic2);
  KeepGameOnDisk(game2, again.storage);
  game2.ResetGame();
  // One tile with Score set and DoingBurns on: DoBurns runs the game to its end, which the next
  // assertion checks.
  SetBoard(game2.play, With(DeadBoard(), {{3, 9, "23B"}}));
  game2.play.Score = 4274;
  game2.play.DoingBurns = 1;
  game2.DoBurns();
  ASSERT_EQ(game2.play.GameOver, 1);
  game2.MainMenuButton();

  const OnDisk disk(temp.path());
  EXPECT_EQ(disk.profile.BestScore, 11121);
  EXPECT_EQ(disk.profile.GamesFinished, 3);
  EXPECT_EQ(disk.hiScores.HSCount, 3);
  EXPECT_EQ(BestOnDisk(), 11121);
}

// With the profile reset to 3033, a 4274 game beats the profile but not the 11121 in the file, so
// the file must stay byte for byte as it was.
TEST_F(GameFilesTest, ABestFileIsKeptAgainstALowerGameEvenWhenTheProfileIsBehind) {
  FinishGame(11121, 61, 7, 754, "best|");
  game.MainMenuButton();
  const std::string kept = ReadWholeFile(storage.BestFilePath());
  // The profile restored from an older copy.
  profile.BestScore = 3033;
  FinishGame(4274, 30, 3, 200, "lower|");
  EXPECT_EQ(ReadWholeFile(storage.BestFilePath()), kept);
  FinishGame(20000, 90, 9, 900, "better|");
  EXPECT_EQ(BestOnDisk(), 20000);
}

// Only the first text has the whole record, even with noise after it, and gives 980. A record cut
// before its closing run, a text without the marker, a score that is no number, an empty text and
// a missing file all give nothing.
TEST_F(GameFilesTest, ScoreOfBestFileReadsOnlyAWholeClosingRecord) {
  const struct {
    const char* plain;
    std::optional<double> score;
  } cases[] = {
      {"!Kor-Vu!T0|H0|X4242|980|61|7|Tester|754|25/04/2008|Q ~~~~~~~~~noise|Q", 980},
      {"!Kor-Vu!T0|H0|X4242|980|61|7|Tester|754|25/04/2008|Q", std::nullopt},
      {"|754|25/04/2008|Q ~~~~~~~~~", std::nullopt},
      {"!Kor-Vu!X1|lots|61|7|Tester|754|25/04/2008|Q ~~~~~~~~~", std::nullopt},
      {"", std::nullopt},
  };
  const fs::path path = temp.path() / "case.best";
  for (const auto& c : cases) {
    // Scrambled with the store's key, as a real best file is.
    WriteFileSafely(path, Scramble(c.plain, kFileKey));
    EXPECT_EQ(ScoreOfBestFile(path), c.score) << c.plain;
  }
  EXPECT_EQ(ScoreOfBestFile(temp.path() / "missing.best"), std::nullopt);
}

TEST_F(GameFilesTest, SaveAndQuitWritesTheSavedGameAtOnce) {
  StartOn(With(DeadBoard(), {{0, 9, "33"}, {1, 9, "33"}}));
  host.ScreenVisible = true;
  play.Score = 710;
  game.MainMenuButton();
  ASSERT_TRUE(host.SAQVisible);
  game.SaveAndQuit("4th July '26");

  const OnDisk disk(temp.path());
  EXPECT_TRUE(disk.profile.Saved.SGExists);
  EXPECT_EQ(disk.profile.Saved.SGScore, 710);
  EXPECT_EQ(disk.profile.Saved.SGDate, "4th July '26");
}

// Tester.dat is removed before each round, so whatever OnDisk finds was written by this
// SaveAtSessionEnd. A saved game is expected only in a game that is not over, and GamesStarted
// stays 5 in every case.
TEST_F(GameFilesTest, TheEndOfTheSessionKeepsWhateverIsOnScreen) {
  struct Case {
    const char* name;
    bool inGame;
    bool over;
  };
  for (const Case c : {Case{"at the menu", false, false}, Case{"in a game", true, false},
                       Case{"after game over", true, true}}) {
    SCOPED_TRACE(c.name);
    fs::remove(storage.ProfilesFolder() / "Tester.dat");
    profile.GamesStarted = 5;
    profile.Saved.SGExists = false;
    if (c.over) {
      FinishGame(900, 10, 2, 60, "over|");
    } else if (c.inGame) {
      StartOn(With(DeadBoard(), {{0, 9, "33"}, {1, 9, "33"}}));
      play.Score = 640;
    }
    host.ScreenVisible = c.inGame;

    SaveAtSessionEnd(game, storage, "5th July '26");

    const OnDisk disk(temp.path());
    EXPECT_EQ(disk.profile.GamesStarted, 5);
    EXPECT_FALSE(host.ScreenVisible);
    EXPECT_EQ(disk.profile.Saved.SGExists, c.inGame && !c.over);
    if (c.inGame && !c.over) {
      EXPECT_EQ(disk.profile.Saved.SGScore, 640);
    }
    if (c.over) {
      EXPECT_EQ(disk.profile.BestScore, 900);
    }
  }
}

// With the lock released, neither the profile nor the hi-score list may be created.
TEST_F(GameFilesTest, TheEndOfTheSessionWritesOnlyAProfileThisCopyHolds) {
  storage.UnlockProfile();  // another copy may have it now
  SaveAtSessionEnd(game, storage, "5th July '26");
  EXPECT_FALSE(fs::exists(storage.ProfilesFolder() / "Tester.dat"));
  EXPECT_FALSE(fs::exists(storage.HSListPath()));
}

}  // namespace
}  // namespace korvu::test
