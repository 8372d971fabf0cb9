// The turn loop: the pop-up queue and its dismissal by a click, the order of the steps within one
// game tick, and the clock, the leave-game panel's watch and the echo read-out's timer.
#include <gmock/gmock.h>

#include <sstream>

#include "support/fixtures.h"
#include "support/recording_canvas.h"

namespace korvu::test {
namespace {

using ::testing::IsEmpty;

std::vector<std::string> Put(std::vector<std::string> rows, int c, int r,
                             const std::string& token) {
  std::istringstream in(rows[r]);
  std::vector<std::string> cells;
  for (std::string cell; in >> cell;)
    cells.push_back(cell);
  cells[c] = token;
  std::string row;
  for (std::size_t i = 0; i < cells.size(); ++i)
    row += (i ? " " : "") + cells[i];
  rows[r] = row;
  return rows;
}

// A dead board with one hand of three "22" tiles from (c, r) down or right; its best hand is
// that one (350).
std::vector<std::string> WithHand(int c, int r, bool vertical) {
  auto rows = DeadBoard();
  for (int k = 0; k < 3; ++k)
    rows = Put(rows, vertical ? c : c + k, vertical ? r + k : r, "22");
  return rows;
}

// Position of the first call starting with a prefix, or -1.
int Find(const DrawLog& log, const std::string& prefix) {
  for (std::size_t i = 0; i < log.size(); ++i) {
    if (log[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
  }
  return -1;
}

int Count(const DrawLog& log, const std::string& prefix) {
  return static_cast<int>(CallsStartingWith(log, prefix).size());
}

std::vector<int> Queue(const Play& play) {
  return {play.MsgQ.begin(), play.MsgQ.end()};
}

void Click(Game& game) {
  game.MouseUp(1, 2250, 2250);
}

TEST_F(GameTest, ShowMessageQueuesBehindTheBoxOnScreenAndGameOverReplacesAll) {
  game.ShowMessage(kMsgKorVu);
  game.ShowMessage(kMsgExcellent);
  game.ShowMessage(kMsgGreatMove);
  EXPECT_EQ(play.ShowMsg, kMsgKorVu);
  EXPECT_EQ(Queue(play), (std::vector<int>{kMsgExcellent, kMsgGreatMove}));

  game.ShowMsgOnly(kMsgGameOver);
  EXPECT_EQ(play.ShowMsg, kMsgGameOver);
  EXPECT_THAT(Queue(play), IsEmpty());
}

TEST_F(GameTest, ClicksAtRestDismissQueuedBoxesOneAtATime) {
  StartOn(WithHand(0, 0, false));
  game.ShowMessage(kMsgKorVu);
  game.ShowMessage(kMsgExcellent);
  game.ShowMessage(kMsgGreatMove);
  const std::vector<int> shown = {kMsgExcellent, kMsgGreatMove, 0};
  for (const int next : shown) {
    Click(game);
    EXPECT_EQ(play.ShowMsg, next);
    EXPECT_EQ(play.CheckMe, 0) << "a click on a box is no release";
  }
  EXPECT_THAT(Queue(play), IsEmpty());
  Click(game);
  EXPECT_EQ(play.CheckMe, 1);
}

TEST_F(GameTest, DismissalEffectsByCode) {
  const auto rows = WithHand(0, 0, false);
  for (const int code : {kMsgLevelUp, kMsgNoMoves, kMsgGreatMove, kMsgGameOver}) {
    SCOPED_TRACE("box " + std::to_string(code));
    StartOn(rows);
    play.ShowMsg = code;
    play.MsgQ = {kMsgPerfectStart};
    play.LvScore = 500;
    play.LvBestHand = "222222";
    play.LvBestScore = 350;
    if (code == kMsgLevelUp) play.LvUpQueue = {{300, 100, "1111", 2}};
    Click(game);

    if (code == kMsgGameOver) {
      EXPECT_EQ(play.ShowMsg, kMsgGameOver) << "the game-over box cannot be dismissed";
      EXPECT_EQ(Queue(play), std::vector<int>{kMsgPerfectStart});
    } else {
      EXPECT_EQ(play.ShowMsg, kMsgPerfectStart);
      EXPECT_THAT(Queue(play), IsEmpty());
    }
    // The level-up box's figures go with it; the running level's figures were reset when the
    // level was gained, and no dismissal touches them.
    EXPECT_TRUE(play.LvUpQueue.empty());
    EXPECT_EQ(play.LvScore, 500);
    EXPECT_EQ(play.LvBestHand, "222222");
    EXPECT_EQ(play.LvBestScore, 350);

    if (code == kMsgNoMoves) {
      // A new board: empty bottom row, full rows above, and busy until it has fallen.
      EXPECT_EQ(play.AbleAction, 0);
      for (int c = 0; c < kCols; ++c) {
        EXPECT_EQ(play.Grid[c][9], kEmpty);
        for (int r = 0; r < 9; ++r)
          EXPECT_FALSE(play.Grid[c][r].Empty());
      }
      EXPECT_NE(BoardRows(play), rows);
    } else {
      EXPECT_EQ(play.AbleAction, 1);
      EXPECT_EQ(BoardRows(play), rows);
    }
  }
}

// A hand that is the best on the board starts the game: its Perfect Start box shows at once, the
// level-up it earns is raised in the next tick behind it, and neither can be clicked away before
// the board has come to rest.
TEST_F(GameTest, BoxesRaisedWhileBusyWaitForRestToBeDismissed) {
  // A pair at the bottom right keeps a move on the board after the hand.
  StartOn(Put(Put(WithHand(4, 3, true), 8, 9, "33"), 9, 9, "33"));
  play.Exp = 22;
  Drag(4, 3, 4, 5);
  game.Timer1Tick();
  EXPECT_EQ(play.ShowMsg, kMsgPerfectStart);
  EXPECT_EQ(play.AbleAction, 0);
  EXPECT_EQ(play.BestFile, "H4345|*4|");

  game.Timer1Tick();
  EXPECT_EQ(play.Lv, 2);
  EXPECT_EQ(play.BestFile.substr(0, 15), "H4345|*4|LU|-40");
  EXPECT_EQ(play.ShowMsg, kMsgPerfectStart);
  EXPECT_EQ(Queue(play), std::vector<int>{kMsgLevelUp});

  for (int tick = 0; tick < 3; ++tick) {
    Click(game);
    EXPECT_EQ(play.ShowMsg, kMsgPerfectStart);
    EXPECT_EQ(play.CheckMe, 0);
    game.Timer1Tick();
  }
  Settle();
  ASSERT_EQ(Queue(play), std::vector<int>{kMsgLevelUp});
  Click(game);
  EXPECT_EQ(play.ShowMsg, kMsgLevelUp);
  ASSERT_EQ(play.LvUpQueue.size(), 1u);
  EXPECT_EQ(play.LvUpQueue.front().LvScore, 350);
  Click(game);
  EXPECT_EQ(play.ShowMsg, 0);
  EXPECT_TRUE(play.LvUpQueue.empty());
  EXPECT_EQ(play.LvScore, 0);
  EXPECT_EQ(play.LvBestHand, "");
}

// One tick draws in this order: clear, board background and tiles, the selection outline over
// them, the flying tiles, the floating score, the level read-out (already showing a level gained
// in this tick), the boxes (one raised by this tick's level-up included) and the stretch.
TEST_F(GameTest, OneTickDrawsItsStepsInOrder) {
  const auto rows = WithHand(0, 0, false);
  StartOn(rows);
  RecordingCanvases rec(game);
  play.CSelStart = korvu::Cell{3, 3};
  play.CSelEnd = korvu::Cell{3, 5};
  play.TScore = 150;
  play.TXVal = 4;
  play.TYVal = 4;
  show.BitTiles = "222222";
  show.BitX = 2;
  show.BitY = 7;
  show.BitLenX = 3;
  show.BitLenY = 1;
  show.BitVX = 0.05;
  show.BitVY = -0.1;
  play.Exp = static_cast<double>(play.NLv);
  game.Timer1Tick();
  const DrawLog& log = *rec.log;

  const std::string topLeft = "PBox Picture ColourBox(" + rows[0].substr(0, 1) + ") at 0,0 ";
  const int steps[] = {
      Find(log, "PBox Cls"),
      Find(log, "PBox Picture MyBKrnd(0) at 930,780"),
      Find(log, topLeft),  // the last tile of the board
      Find(log, "PBox Box 1500,1500-2000,3000 "),
      Find(log, "PBox Box 1000,3500-2500,4000 rgb(255,255,255)"),
      Find(log, "PBox Picture TBox(0)"),
      Find(log, "LvBox Cls"),
      Find(log, "LvBox Print 2 "),
      Find(log, "PBox Picture LvUpMask(0)"),
      Find(log, "PBox2 Cls"),
  };
  EXPECT_EQ(steps[0], 0);
  for (std::size_t i = 1; i < std::size(steps); ++i) {
    EXPECT_GT(steps[i], steps[i - 1]) << "step " << i;
  }
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().rfind("PBox2 Blit PBox ", 0), 0u) << log.back();
}

TEST_F(GameTest, BoxesAreDrawnInCodeOrder) {
  StartOn(WithHand(0, 0, false));
  RecordingCanvases rec(game);
  game.ShowMessage(kMsgExcellent);
  game.ShowMessage(kMsgPerfectStart);
  for (int tick = 0; tick < 5; ++tick)
    game.Timer1Tick();
  Click(game);
  ASSERT_EQ(play.ShowMsg, kMsgPerfectStart);
  rec.log->clear();
  game.Timer1Tick();  // box 6 fades out while box 2 fades in
  const int perfect = Find(*rec.log, "LVPic Print Perfect Start!");
  const int excellent = Find(*rec.log, "LVPic Print Excellent");
  ASSERT_GE(perfect, 0);
  ASSERT_GE(excellent, 0);
  EXPECT_LT(perfect, excellent);
}

// The board update draws before the commit, and the commit before the read-outs and boxes: the
// committing tick still shows the hand's tiles in their cells, with its points and its box.
TEST_F(GameTest, CommittingTickShowsTheHandItsPointsAndItsBox) {
  StartOn(WithHand(4, 3, true));
  RecordingCanvases rec(game);
  Drag(4, 3, 4, 5);
  game.Timer1Tick();
  ASSERT_EQ(play.HandsMade, 1);
  const std::string bottomOfHand = "PBox Picture ColourBox(2) at 2000,2500 size 510x510";
  EXPECT_EQ(Count(*rec.log, bottomOfHand), 2) << "on the board and as the first flying frame";
  EXPECT_GE(Find(*rec.log, "PBox Picture TBox(0)"), 0);
  EXPECT_GE(Find(*rec.log, "PBox Picture PerfBox(0)"), 0);

  rec.log->clear();
  game.Timer1Tick();
  EXPECT_EQ(Count(*rec.log, bottomOfHand), 0);
}

TEST_F(GameTest, NewGameStartsTheTickAndTheClockWhichCountsPlayTime) {
  play.GameTime = 50;
  profile.TotalTime = 100;
  game.ResetGame();
  EXPECT_TRUE(host.Timer1Enabled);
  EXPECT_TRUE(host.Timer2Enabled);
  EXPECT_EQ(play.GameTime, 0);
  play.ShowMsg = kMsgLevelUp;  // boxes and the leave-game panel do not stop the clock
  host.SAQVisible = true;
  for (int second = 0; second < 3; ++second) {
    game.Timer1Tick();
    game.Timer2Tick();
  }
  EXPECT_EQ(play.GameTime, 3);
  EXPECT_EQ(profile.TotalTime, 103);
  EXPECT_TRUE(host.Timer2Enabled);
}

TEST_F(GameTest, WatchClosesLeaveGamePanelOnlyWhenABoxIsUpOrTheGameIsOver) {
  struct Case {
    bool visible;
    int gameOver;
    int showMsg;
    bool visibleAfter;
  };
  const Case cases[] = {
      {true, 0, 0, true},  {true, 1, 0, false},  {true, 0, kMsgNoMoves, false},
      {true, 1, 7, false}, {false, 1, 7, false}, {false, 0, 0, false},
  };
  for (const Case& c : cases) {
    host.SAQVisible = c.visible;
    play.GameOver = c.gameOver;
    play.ShowMsg = c.showMsg;
    game.Timer3Tick();
    EXPECT_EQ(host.SAQVisible, c.visibleAfter)
        << c.visible << " game over " << c.gameOver << " box " << c.showMsg;
  }
}

// While the panel is open a resting board stays busy, its best hand found again every tick;
// once the watch closes the panel the next tick accepts input.
TEST_F(GameTest, OpenLeaveGamePanelHoldsRestingBoardBusyUntilClosed) {
  StartOn(WithHand(0, 0, false));
  host.SAQVisible = true;
  play.AbleAction = 0;
  for (int tick = 0; tick < 3; ++tick) {
    play.GridHS = -1;
    game.Timer1Tick();
    EXPECT_EQ(play.AbleAction, 0);
    EXPECT_EQ(play.GridHS, 350);
    game.Timer3Tick();
    EXPECT_TRUE(host.SAQVisible);
  }
  game.ShowMessage(kMsgGreatMove);
  game.Timer3Tick();
  EXPECT_FALSE(host.SAQVisible);
  game.Timer1Tick();
  EXPECT_EQ(play.AbleAction, 1);
}

TEST_F(GameTest, EchoTimerEndsTheReadOutsColourFlash) {
  game.AddEcho();
  EXPECT_EQ(show.EchoLabelColour, (Rgb{0, 255, 0}));
  EXPECT_TRUE(host.EchoTimerEnabled);
  EXPECT_EQ(host.EchoTimerStarts, 1u);

  // A break of the chain flashes red and restarts the interval.
  play.EchoPrevScore = 5;
  game.AddScore(50, 3);
  EXPECT_EQ(show.EchoLabelColour, (Rgb{255, 0, 0}));
  EXPECT_TRUE(host.EchoTimerEnabled);
  EXPECT_EQ(host.EchoTimerStarts, 2u);

  game.EchoTimerTick();
  EXPECT_EQ(show.EchoLabelColour, kWhite);
  EXPECT_FALSE(host.EchoTimerEnabled);

  // A shorter hand without a chain breaks nothing and does not flash.
  play.EchoPrevScore = 5;
  game.AddScore(50, 3);
  EXPECT_EQ(show.EchoLabelColour, kWhite);
  EXPECT_FALSE(host.EchoTimerEnabled);
  EXPECT_EQ(host.EchoTimerStarts, 2u);
}

}  // namespace
}  // namespace korvu::test
