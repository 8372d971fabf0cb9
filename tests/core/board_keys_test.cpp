// Keyboard play on the board: key sequences move the focus, anchor, extend, release and cancel a
// selection exactly as the mouse would, dismiss boxes and ask to leave the game.
#include <gmock/gmock.h>

#include <string>

#include "support/fixtures.h"
#include "support/recording_canvas.h"

namespace korvu::test {
namespace {

using Key = Game::BoardKey;

// A dead board with "22 22 22" at the left of the top row and "31 32 33" down column 9 from row
// 4: two hands, one across and one down.
Rows TwoHandBoard() {
  Rows rows = With(DeadBoard(), 0, 0, kAcross, {"22", "22", "22"});
  return With(rows, 9, 4, kDown, {"31", "32", "33"});
}

class BoardKeysTest : public GameTest {
 protected:
  void SetUp() override { StartOn(TwoHandBoard()); }

  // Keys as letters: l r u d arrows, a Anchor (Space), s Select (Enter), x Cancel (Escape), o any
  // other; t is a tick between keys.
  void Keys(const std::string& keys) {
    for (char k : keys) {
      switch (k) {
        case 'l':
          game.KeyDown(Key::Left);
          break;
        case 'r':
          game.KeyDown(Key::Right);
          break;
        case 'u':
          game.KeyDown(Key::Up);
          break;
        case 'd':
          game.KeyDown(Key::Down);
          break;
        case 'a':
          game.KeyDown(Key::Anchor);
          break;
        case 't':
          game.Timer1Tick();
          break;
        case 's':
          game.KeyDown(Key::Select);
          break;
        case 'x':
          game.KeyDown(Key::Cancel);
          break;
        case 'o':
          game.KeyDown(Key::Other);
          break;
        case ' ':
          break;
        default:
          FAIL() << "no key " << k;
      }
    }
  }
  // The selection's outline the next tick draws, or "" for none. (A committing tick draws the
  // hand's flying tiles instead, so the cases that commit check the hand alone.)
  std::string OutlineOfTick() {
    rec.log->clear();
    game.Timer1Tick();
    const auto outlines = CallsStartingWith(*rec.log, "PBox Box ");
    if (outlines.empty()) return "";
    return outlines[0].substr(9, outlines[0].find(" rgb") - 9);
  }

  RecordingCanvases rec{game};
};

TEST_F(BoardKeysTest, KeySequencesSelectAndCommitAsTheMouseDoes) {
  struct Case {
    const char* keys;
    const char* outline;  // drawn by the tick after the keys; "" for none, nullptr: a hand
    int hands;            // hands committed by that tick
    int focusCol, focusRow;
  };
  // clang-format off
  const Case cases[] = {
      {"",             "",                   0, 0, 0},  // the focus alone selects nothing
      {"rr",           "",                   0, 2, 0},
      {"s rr",         "0,0-1500,500",       0, 2, 0},  // anchored at the focus, extended
      {"s rr s",       nullptr,              1, 2, 0},  // released: "22 22 22" is committed
      {"s rrrrrrr",    "0,0-2500,500",       0, 4, 0},  // at most five cells
      {"rrrrrr s llllllll", "1000,0-3500,500", 0, 2, 0}, // five cells back to the left
      {"rr s dd",      "1000,0-1500,1500",   0, 2, 2},  // down the anchor's column
      {"s rr d",       "0,0-500,1000",       0, 0, 1},  // across the line: it turns at the anchor
      {"s rr x",       "",                   0, 2, 0},  // cancelled
      {"d s s",        "0,500-500,1000",     0, 0, 1},  // one cell makes no hand: still anchored
      {"d s s uu",     "0,0-500,1000",       0, 0, 0},  // ... and its far end moves on
      {"d s s r",      "0,500-1000,1000",    0, 1, 1},  // ... or turns onto the anchor's row
      {"d s s x u s rr s", nullptr,          1, 2, 0},  // cancelled, anchored again, committed
      {"s lu",         "0,0-500,500",        0, 0, 0},  // the focus stays on the board
      {"rrrrrrrrrrr dddd s dd s", nullptr,   1, 9, 6},  // the column's hand from its top
      {"rrrrrrrrrrr dddddd s uu s", nullptr, 1, 9, 4},  // ... and from its bottom
      {"a rr",         "0,0-1500,500",       0, 2, 0},  // Space anchors as Enter does
      {"a rr a",       "1000,0-1500,500",    0, 2, 0},  // ... and again: a new anchor at the focus
      {"d a r s t a rr", "500,500-2000,1000", 0, 3, 1},  // after a release that made no hand
      {"a rr s a",     nullptr,              1, 2, 0},  // a release waits for its tick
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    show = Show{};
    host = Host{};
    StartOn(TwoHandBoard());
    Keys(c.keys);
    const std::string outline = OutlineOfTick();
    if (c.outline) EXPECT_EQ(outline, c.outline);
    EXPECT_EQ(play.HandsMade, c.hands);
    EXPECT_EQ(host.KeyFocusCol, c.focusCol);
    EXPECT_EQ(host.KeyFocusRow, c.focusRow);
    EXPECT_FALSE(host.SAQVisible);
  }
}

// The keys give the same game as the mouse: the same hand, the same log and score.
TEST_F(BoardKeysTest, AKeyedHandLeavesTheGameAsADraggedOne) {
  random.Reseed(3);
  StartOn(TwoHandBoard());
  Drag(9, 6, 9, 4);
  game.Timer1Tick();
  Settle();
  const Play dragged = play;
  ASSERT_EQ(dragged.HandsMade, 1);

  random.Reseed(3);
  StartOn(TwoHandBoard());
  host.KeyFocusCol = 9;
  host.KeyFocusRow = 6;
  Keys("s uu s");
  game.Timer1Tick();
  Settle();
  EXPECT_EQ(play, dragged);
  EXPECT_EQ(play.HandsMade, 1);
}

// The focus is shown once a key has been used, wherever the board is drawn at a larger size.
TEST_F(BoardKeysTest, KeysWorkOnAnEnlargedBoardAndShowTheFocus) {
  host.VisibleBoardWidth = 7312;
  EXPECT_FALSE(host.KeyFocusShown);
  Keys("s rr");
  EXPECT_TRUE(host.KeyFocusShown);
  EXPECT_EQ(OutlineOfTick(), "0,0-1500,500");
  Keys("s");
  game.Timer1Tick();
  EXPECT_EQ(play.HandsMade, 1);
}

TEST_F(BoardKeysTest, EscapeWithoutASelectionAsksToLeave) {
  Keys("x");
  EXPECT_TRUE(host.SAQVisible);
  EXPECT_EQ(play.AbleAction, 0);
  // The panel's own keys are the window's; the board takes none while it is up.
  Keys("s rr s");
  game.Timer1Tick();
  EXPECT_EQ(play.HandsMade, 0);
}

TEST_F(BoardKeysTest, AnyKeyDismissesABoxAsAClickDoes) {
  for (const char* keys : {"o", "s", "x", "r"}) {
    SCOPED_TRACE(keys);
    StartOn(TwoHandBoard());
    play.ShowMsg = kMsgGreatMove;
    play.MsgQ = {kMsgKorVu};
    Keys(keys);
    EXPECT_EQ(play.ShowMsg, kMsgKorVu);  // the next box of the queue
    EXPECT_EQ(host.KeyFocusCol, 0);      // the key did nothing else
    EXPECT_FALSE(host.SAQVisible);
    OutlineOfTick();
    EXPECT_EQ(play.HandsMade, 0);
  }
  // A key other than the game's does nothing on a board without a box.
  host = Host{};
  StartOn(TwoHandBoard());
  Keys("o");
  EXPECT_FALSE(host.KeyFocusShown);
}

TEST_F(BoardKeysTest, AfterGameOverOnlyEscapeActsAndLeavesTheFinishedGame) {
  FinishGame(1234, 5, 1, 60, "");
  ASSERT_EQ(play.GameOver, 1);
  for (int i = 0; i < 30; ++i)
    game.Timer1Tick();
  ASSERT_EQ(play.ShowMsg, kMsgGameOver);
  host.ScreenVisible = true;
  Keys("s rr s o");
  EXPECT_EQ(play.ShowMsg, kMsgGameOver);
  EXPECT_TRUE(host.ScreenVisible);
  Keys("x");
  EXPECT_FALSE(host.ScreenVisible);
  EXPECT_EQ(profile.BestScore, 1234);
}

}  // namespace
}  // namespace korvu::test
