// The saved game and leaving a game: Save & Quit copies the running game into the profile,
// Continue resumes it once, Quit Don't Save and Cancel, the records stored when a finished game
// is left, the panel's watch, and the date text kept with a saved game.
#include <gtest/gtest.h>

#include <string>

#include "profile/storage.h"
#include "support/fixtures.h"

namespace korvu::test {
namespace {

// Every saved-game variable as one text, to compare held games.
std::string Describe(const SavedGame& g) {
  std::string out = std::to_string(g.SGExists) + "|" + g.SGDate + "|";
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows; ++r)
      out += g.SGGrid[c][r] + g.SGGridSpcl[c][r] + ",";
  }
  for (double v : {g.SGScore, g.SGLv, g.SGExp, g.SGNLv, g.SGTargetProg, g.SGEchoMultiplier,
                   g.SGEchoProg, g.SGHandsMade, g.SGLvBestScore, g.SGLvScore, g.SGEchoPrevScore,
                   g.SGGameTime, g.SGHasExcellent}) {
    out += std::to_string(v) + "|";
  }
  return out + g.SGTString + "|" + g.SGLvBestHand + "|" + g.SGBestFile;
}

class SavedGameTest : public GameTest {
 protected:
  // A game in its middle: level 4 with multiplier blocks and volatiles on the board, a running
  // echo chain, a later target and a log.
  void StartMidGame() {
    StartOn(With(
        DeadBoard(),
        {{0, 9, "33"}, {1, 9, "33"}, {2, 3, "12M"}, {7, 5, "45M"}, {4, 1, "33b"}, {6, 2, "41B"}}));
    host.ScreenVisible = true;
    play.Score = 12345;
    play.Lv = 4;
    play.Exp = 37.5;
    play.NLv = 66;
    play.TargetProg = 5;
    play.TString = TargetHand::FromText(
        "120431"
        "5 5 5 5 5 5 5 5 5 ");
    play.EchoMultiplier = 1.15;
    play.EchoProg = 3;
    play.HandsMade = 40;
    play.GameTime = 754;
    play.LvBestHand = "1213141516";
    play.LvBestScore = 480;
    play.LvScore = 2100;
    play.EchoPrevScore = 3;
    play.HasExcellent = 1;
    play.BestFile = "T02135 5 5 5 5 5 5 5 5 |-000X11|H0002|";
    // Not kept with a saved game:
    play.EchoPrevHand = "1112";
    play.EchoPrevLen = 2;
    play.CoolDown = 3;
    play.LvBurns = 2;
  }
  void SaveAndQuit(const std::string& date = "25th April '08") {
    game.MainMenuButton();
    ASSERT_TRUE(host.SAQVisible);
    game.SaveAndQuit(date);
  }
};

TEST_F(SavedGameTest, SaveAndQuitThenContinueResumesTheSameGame) {
  StartMidGame();
  const Play before = play;

  SaveAndQuit();
  EXPECT_TRUE(profile.Saved.SGExists);
  EXPECT_EQ(profile.Saved.SGDate, "25th April '08");
  EXPECT_FALSE(host.ScreenVisible);
  EXPECT_FALSE(host.SAQVisible);
  EXPECT_FALSE(host.Timer1Enabled);
  EXPECT_FALSE(host.Timer2Enabled);
  EXPECT_EQ(play.AbleAction, 1);

  // Another game is started and left in between; the held game is untouched.
  game.ResetGame();
  Settle();
  EXPECT_TRUE(profile.Saved.SGExists);
  EXPECT_EQ(profile.Saved.SGScore, 12345);

  game.LoadGame();

  EXPECT_EQ(BoardRows(play), BoardRows(before));
  EXPECT_EQ(play.Score, 12345);
  EXPECT_EQ(play.Lv, 4);
  EXPECT_EQ(play.Exp, 37.5);
  EXPECT_EQ(play.NLv, 66);
  EXPECT_EQ(play.TargetProg, 5);
  EXPECT_FALSE(show.TargetPending);
  EXPECT_EQ(play.TString.Text(), before.TString.Text());
  EXPECT_EQ(play.EchoMultiplier, 1.15);
  EXPECT_EQ(play.EchoProg, 3);
  EXPECT_EQ(play.HandsMade, 40);
  EXPECT_EQ(play.GameTime, 754);
  EXPECT_EQ(play.LvBestHand, "1213141516");
  EXPECT_EQ(play.LvBestScore, 480);
  EXPECT_EQ(play.LvScore, 2100);
  EXPECT_EQ(play.EchoPrevScore, 3);
  EXPECT_EQ(play.HasExcellent, 1);
  EXPECT_EQ(play.BestFile, before.BestFile);
  EXPECT_EQ(play.GameOver, 0);
  // The echo chain's previous hand, the cooldown and the level's burn budget start afresh.
  EXPECT_EQ(play.EchoPrevHand, "000000000");
  EXPECT_EQ(play.EchoPrevLen, 0);
  EXPECT_EQ(play.CoolDown, 0);
  EXPECT_EQ(play.LvBurns, 0);
  // The read-outs show the restored game at once, and play goes on.
  EXPECT_EQ(show.ShownScore, 12345);
  EXPECT_EQ(show.ScoreLabel, "12,345");
  EXPECT_EQ(show.GaugeExp, 37.5);
  EXPECT_EQ(show.ShownTarget, 5);
  EXPECT_EQ(show.TLabel, "for 2,000 pts");
  EXPECT_TRUE(host.Timer1Enabled);
  EXPECT_TRUE(host.Timer2Enabled);
  EXPECT_EQ(play.AbleAction, 1);
  // A saved game is resumed once.
  EXPECT_FALSE(profile.Saved.SGExists);
}

TEST_F(SavedGameTest, SavingAgainReplacesTheHeldGame) {
  StartMidGame();
  SaveAndQuit("1st May '08");
  game.LoadGame();
  play.Score = 20000;
  play.HandsMade = 55;
  SaveAndQuit("2nd May '08");
  EXPECT_TRUE(profile.Saved.SGExists);
  EXPECT_EQ(profile.Saved.SGScore, 20000);
  EXPECT_EQ(profile.Saved.SGHandsMade, 55);
  EXPECT_EQ(profile.Saved.SGDate, "2nd May '08");
}

TEST_F(SavedGameTest, DamagedSavedCellsReadAsEmptyAndRefill) {
  const Rows dead = DeadBoard();
  SetBoard(play, dead);
  game.SaveGame("date");
  SavedGame& g = profile.Saved;
  g.SGGrid[1][4] = "zz";
  g.SGGridSpcl[1][4] = "M";  // a marker on a damaged cell goes with it
  g.SGGrid[3][6] = "";
  g.SGGrid[5][2] = "65";
  g.SGGridSpcl[8][5] = "Q";  // a damaged marker on a good tile reads as none
  const Board<Tile> old = play.Grid;
  g.SGLv = 1;
  g.SGNLv = 25;
  g.SGTargetProg = 1;

  game.LoadGame();
  Settle();

  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows; ++r) {
      ASSERT_FALSE(play.Grid[c][r].Empty()) << c << "," << r;
      ASSERT_EQ(play.GridDrop[c][r], 0) << c << "," << r;
    }
  }
  // Each damaged column lost one cell: the tiles above it moved one row down.
  const struct {
    int col;
    int row;
  } damaged[] = {{1, 4}, {3, 6}, {5, 2}};
  for (const auto& d : damaged) {
    for (int r = d.row + 1; r < kRows; ++r)
      EXPECT_EQ(play.Grid[d.col][r], old[d.col][r]) << d.col << "," << r;
    for (int r = 1; r <= d.row; ++r)
      EXPECT_EQ(play.Grid[d.col][r], old[d.col][r - 1]) << d.col << "," << r;
  }
  EXPECT_EQ(play.Grid[8], old[8]);
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows; ++r)
      EXPECT_EQ(play.GridSpcl[c][r], Marker::None) << c << "," << r;
  }
}

// ---------------------------------------------------------------------------------------------
// The Main Menu button and the leave-game panel

TEST_F(SavedGameTest, MainMenuOpensThePanelOnlyWhenTheBoardTakesInput) {
  const struct {
    int ableAction;
    int showMsg;
    bool opens;
  } cases[] = {
      {1, kMsgNone, true},     {0, kMsgNone, false},  // the board is busy
      {1, kMsgLevelUp, false},                        // a box is up
      {1, kMsgNoMoves, false}, {0, kMsgGreatMove, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "AbleAction " << c.ableAction << ", ShowMsg " << c.showMsg);
    StartMidGame();
    host.SAQVisible = false;  // closed by the case before
    play.AbleAction = c.ableAction;
    play.ShowMsg = c.showMsg;
    game.MainMenuButton();
    EXPECT_EQ(host.SAQVisible, c.opens);
    EXPECT_EQ(play.AbleAction, c.opens ? 0 : c.ableAction);
    EXPECT_TRUE(host.ScreenVisible);
    EXPECT_TRUE(host.Timer1Enabled);
    EXPECT_EQ(profile.BestScore, 0);
  }
}

TEST_F(SavedGameTest, BoardTakesNoInputWhileThePanelIsUp) {
  StartMidGame();
  game.MainMenuButton();
  for (int i = 0; i < 5; ++i)
    game.Timer1Tick();
  EXPECT_EQ(play.AbleAction, 0);
  Drag(0, 9, 1, 9);
  game.Timer1Tick();
  EXPECT_EQ(play.HandsMade, 40);
}

TEST_F(SavedGameTest, CancelResumesPlay) {
  StartMidGame();
  game.MainMenuButton();
  game.CancelLeave();
  EXPECT_FALSE(host.SAQVisible);
  EXPECT_EQ(play.AbleAction, 1);
  EXPECT_TRUE(host.ScreenVisible);
  EXPECT_TRUE(host.Timer1Enabled);
  EXPECT_TRUE(host.Timer2Enabled);
  EXPECT_FALSE(profile.Saved.SGExists);
  Drag(0, 9, 1, 9);
  game.Timer1Tick();
  EXPECT_EQ(play.HandsMade, 41);
}

TEST_F(SavedGameTest, QuitDontSaveDropsTheGameAndKeepsAnEarlierSavedGame) {
  StartMidGame();
  SaveAndQuit();
  const std::string held = Describe(profile.Saved);

  game.ResetGame();
  host.ScreenVisible = true;
  Settle();
  play.Score = 777;
  play.HandsMade = 9;
  game.MainMenuButton();
  ASSERT_TRUE(host.SAQVisible);
  game.QuitDontSave();

  EXPECT_EQ(Describe(profile.Saved), held);
  EXPECT_FALSE(host.ScreenVisible);
  EXPECT_FALSE(host.SAQVisible);
  EXPECT_FALSE(host.Timer1Enabled);
  EXPECT_FALSE(host.Timer2Enabled);
  EXPECT_EQ(play.AbleAction, 1);
  // Not finished: no hi-score, no record, no finished game.
  EXPECT_EQ(hiScores.HSCount, 0);
  EXPECT_EQ(profile.GamesFinished, 0);
  EXPECT_EQ(profile.BestScore, 0);
  EXPECT_EQ(profile.MostHands, 0);
}

TEST_F(SavedGameTest, PanelWatchClosesThePanelOnceTheGameEndsOrABoxIsUp) {
  const struct {
    int gameOver;
    int showMsg;
    bool stays;
  } cases[] = {{0, kMsgNone, true}, {1, kMsgNone, false}, {0, kMsgExcellent, false}};
  for (const auto& c : cases) {
    StartMidGame();
    game.MainMenuButton();
    play.GameOver = c.gameOver;
    play.ShowMsg = c.showMsg;
    game.Timer3Tick();
    EXPECT_EQ(host.SAQVisible, c.stays) << "GameOver " << c.gameOver << ", ShowMsg " << c.showMsg;
  }
}

// ---------------------------------------------------------------------------------------------
// Leaving a finished game

TEST_F(SavedGameTest, LeavingAFinishedGameStoresItsRecords) {
  struct Records {
    double best, hands, target, level, longest;
  };
  const struct {
    const char* what;
    Records before;
    int lv;
    double exp;
    std::int64_t nlv;
    Records after;
  } cases[] = {
      {"a new profile", {0, 0, 0, 0, 0}, 4, 149, 1000, {980, 61, 7, 4.14, 754}},
      {"better records", {2000, 100, 9, 5.5, 1000}, 4, 149, 1000, {2000, 100, 9, 5.5, 1000}},
      {"equal records", {980, 61, 7, 4.14, 754}, 4, 149, 1000, {980, 61, 7, 4.14, 754}},
      {"a lower level only", {5000, 200, 12, 4.1, 9000}, 4, 149, 1000, {5000, 200, 12, 4.14, 9000}},
      {"a whole percentage", {0, 0, 0, 0, 0}, 3, 29, 100, {980, 61, 7, 3.29, 754}},
      {"an empty gauge", {0, 0, 0, 2.5, 0}, 3, 0, 100, {980, 61, 7, 3, 754}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    game.ResetGame();
    host.ScreenVisible = true;
    play.GameOver = 1;
    play.ShowMsg = kMsgGameOver;
    show.GOPhase = 15;
    play.Score = 980;
    play.HandsMade = 61;
    play.TargetProg = 7;
    play.Lv = c.lv;
    play.Exp = c.exp;
    play.NLv = c.nlv;
    play.GameTime = 754;
    profile.BestScore = c.before.best;
    profile.MostHands = c.before.hands;
    profile.HighestTarget = c.before.target;
    profile.HighestLevel = c.before.level;
    profile.LongestGame = c.before.longest;

    game.MainMenuButton();

    EXPECT_EQ(profile.BestScore, c.after.best);
    EXPECT_EQ(profile.MostHands, c.after.hands);
    EXPECT_EQ(profile.HighestTarget, c.after.target);
    EXPECT_DOUBLE_EQ(profile.HighestLevel, c.after.level);
    EXPECT_EQ(profile.LongestGame, c.after.longest);
    EXPECT_FALSE(host.SAQVisible);
    EXPECT_FALSE(host.ScreenVisible);
    EXPECT_FALSE(host.Timer1Enabled);
    EXPECT_FALSE(host.Timer2Enabled);
    EXPECT_EQ(show.GOPhase, 0);
  }
}

// ---------------------------------------------------------------------------------------------
// A game that is over is left only as a finished game

enum class PanelButton { SaveAndQuit, QuitDontSave, Cancel };

struct LeaveCase {
  const char* name;
  bool over;   // the released hand ends the game (its burn step finds a volatile at the bottom)
  bool panel;  // the panel was open: over the falling hand, or opened at rest
  PanelButton button;
  bool sgExists;
  int gamesFinished;
  int hsRows;
  bool left;   // the game screen was left
  int writes;  // profile writes made by the button
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
  *os << c.name;
}

class LeaveTest : public SavedGameTest, public ::testing::WithParamInterface<LeaveCase> {};

// Main Menu comes in the same tick as the release of the game's last hand: it waits for the
// release to be evaluated. Whatever the panel's state, its buttons on a finished game leave it as
// finished: no saved game to resume, one finished game, one hi-score row, one profile write.
TEST_P(LeaveTest, ReleaseMainMenuAndPanelButtons) {
  const LeaveCase& c = GetParam();
  // The pair is played; the better run stays, so the first hand is no Perfect Start and the board
  // keeps a hand.
  Rows rows =
      With(DeadBoard(), {{0, 9, "33"}, {1, 9, "33"}, {5, 5, "44"}, {6, 5, "44"}, {7, 5, "44"}});
  if (c.over) rows = With(rows, {{9, 9, "12B"}});
  StartOn(rows);
  host.ScreenVisible = true;
  int writes = 0;
  game.OnStoreProfile = [&writes] { ++writes; };

  Drag(0, 9, 1, 9);
  game.MainMenuButton();
  EXPECT_FALSE(host.SAQVisible) << "Main Menu while the release waits for its tick";
  EXPECT_EQ(play.AbleAction, 1);
  game.Timer1Tick();
  ASSERT_EQ(play.HandsMade, 1);
  if (c.panel && c.over) {
    host.SAQVisible = true;  // a panel left open over the hand that ends the game
  }
  Settle();
  ASSERT_EQ(play.GameOver, c.over ? 1 : 0);
  EXPECT_FALSE(host.SAQVisible) << "the panel closes when the game ends, before its watch ticks";
  ASSERT_EQ(profile.GamesFinished, c.over ? 1 : 0);
  if (c.panel && !c.over) {
    game.MainMenuButton();
    ASSERT_TRUE(host.SAQVisible);
  }

  writes = 0;
  switch (c.button) {
    case PanelButton::SaveAndQuit:
      game.SaveAndQuit("25th April '08");
      break;
    case PanelButton::QuitDontSave:
      game.QuitDontSave();
      break;
    case PanelButton::Cancel:
      game.CancelLeave();
      break;
  }

  EXPECT_EQ(profile.Saved.SGExists, c.sgExists);
  EXPECT_EQ(profile.GamesFinished, c.gamesFinished);
  EXPECT_EQ(hiScores.HSCount, c.hsRows);
  EXPECT_EQ(!host.ScreenVisible, c.left);
  EXPECT_EQ(!host.Timer1Enabled, c.left);
  EXPECT_FALSE(host.SAQVisible);
  EXPECT_EQ(writes, c.writes);
  if (c.over) {
    EXPECT_EQ(profile.MostHands, 1) << "the finished game's records are stored";
    EXPECT_EQ(show.GOPhase, 0);
  }
}

constexpr bool kOver = true, kRunning = false, kPanel = true, kNoPanel = false, kLeft = true,
               kStays = false;
INSTANTIATE_TEST_SUITE_P(
    Buttons, LeaveTest,
    ::testing::Values(
        LeaveCase{"RunningSaveAndQuit", kRunning, kPanel, PanelButton::SaveAndQuit, true, 0, 0,
                  kLeft, 1},
        LeaveCase{"RunningQuitDontSave", kRunning, kPanel, PanelButton::QuitDontSave, false, 0, 0,
                  kLeft, 0},
        LeaveCase{"RunningCancel", kRunning, kPanel, PanelButton::Cancel, false, 0, 0, kStays, 0},
        // Saving at the end of a session presses Save & Quit without the panel.
        LeaveCase{"RunningSaveAndQuitNoPanel", kRunning, kNoPanel, PanelButton::SaveAndQuit, true,
                  0, 0, kLeft, 1},
        LeaveCase{"OverSaveAndQuit", kOver, kPanel, PanelButton::SaveAndQuit, false, 1, 1, kLeft,
                  1},
        LeaveCase{"OverQuitDontSave", kOver, kPanel, PanelButton::QuitDontSave, false, 1, 1, kLeft,
                  1},
        LeaveCase{"OverCancel", kOver, kPanel, PanelButton::Cancel, false, 1, 1, kLeft, 1},
        LeaveCase{"OverSaveAndQuitNoPanel", kOver, kNoPanel, PanelButton::SaveAndQuit, false, 1, 1,
                  kLeft, 1},
        LeaveCase{"OverQuitDontSaveNoPanel", kOver, kNoPanel, PanelButton::QuitDontSave, false, 1,
                  1, kLeft, 1},
        LeaveCase{"OverCancelNoPanel", kOver, kNoPanel, PanelButton::Cancel, false, 1, 1, kLeft,
                  1}),
    [](const ::testing::TestParamInfo<LeaveCase>& p) { return std::string(p.param.name); });

// A release made with no selection evaluates nothing and does not hold Main Menu back.
TEST_F(SavedGameTest, MainMenuOpensAfterAReleaseWithoutASelection) {
  StartMidGame();
  game.MouseUp(1, 250, 250);
  ASSERT_EQ(play.CheckMe, 1);
  game.MainMenuButton();
  EXPECT_TRUE(host.SAQVisible);
}

// ---------------------------------------------------------------------------------------------
// The date kept with a saved game

TEST(StrDateTest, DayWithItsSuffixMonthAndTwoDigitYear) {
  const struct {
    int day, month, year;
    const char* text;
  } cases[] = {
      {1, 1, 2008, "1st January '08"},     {2, 2, 2008, "2nd February '08"},
      {3, 3, 2008, "3rd March '08"},       {4, 4, 2008, "4th April '08"},
      {11, 5, 2008, "11th May '08"},       {12, 6, 2008, "12th June '08"},
      {13, 7, 2008, "13th July '08"},      {21, 8, 2008, "21st August '08"},
      {22, 9, 2008, "22nd September '08"}, {23, 10, 2008, "23rd October '08"},
      {31, 12, 2008, "31st December '08"}, {25, 4, 2008, "25th April '08"},
      {10, 11, 2000, "10th November '00"}, {20, 1, 2019, "20th January '19"},
      {30, 6, 2026, "30th June '26"},      {19, 3, 1999, "19th March '99"},
  };
  for (const auto& c : cases) {
    std::tm t{};
    t.tm_mday = c.day;
    t.tm_mon = c.month - 1;
    t.tm_year = c.year - 1900;
    EXPECT_EQ(StrDate(t), c.text);
  }
}

}  // namespace
}  // namespace korvu::test
