// Board input: mouse positions to cells, the straight selection of at most five cells, the gates
// on presses and releases, and the flashing outline of the selection.
#include <gmock/gmock.h>

#include <sstream>

#include "support/fixtures.h"
#include "support/recording_canvas.h"

namespace korvu::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A dead board with "22 22 22" at the left of the top row: one hand, at (0,0)-(2,0).
std::vector<std::string> OneHandBoard() {
  auto rows = DeadBoard();
  rows[0] = "22 22 22" + rows[0].substr(8);
  return rows;
}

double Centre(int cell) {
  return cell * 500 + 250;
}

std::vector<std::string> Outlines(const DrawLog& log) {
  return CallsStartingWith(log, "PBox Box ");
}

class BoardInputTest : public GameTest {
 protected:
  void SetUp() override {
    StartOn(OneHandBoard());
    ASSERT_EQ(play.AbleAction, 1);
    ASSERT_EQ(play.ShowMsg, 0);
  }

  void Press(int c, int r, int button = 1) { game.MouseDown(button, Centre(c), Centre(r)); }
  void MoveTo(int c, int r) { game.MouseMove(Centre(c), Centre(r)); }
  void Release() { game.MouseUp(1, 0, 0); }
  // One tick; returns the outline calls it drew.
  std::vector<std::string> Tick() {
    rec.log->clear();
    game.Timer1Tick();
    return Outlines(*rec.log);
  }

  RecordingCanvases rec{game};
};

// The drag from an anchor to the pointer, and the outline of the line it selects: the larger
// distance picks the direction (a tie is vertical), at most five cells from the anchor towards
// the pointer, the far edges kept at 4950 on the last row and column.
TEST_F(BoardInputTest, DragsSelectAStraightLineOfAtMostFiveCellsFromTheAnchor) {
  struct Case {
    int c1, r1, c2, r2;
    const char* box;
  };
  const Case cases[] = {
      {2, 2, 5, 4, "1000,1000-3000,1500"},  // 3 across beats 2 down: four cells of the row
      {2, 2, 4, 4, "1000,1000-1500,2500"},  // a tie: three cells of the column
      {8, 3, 1, 3, "2000,1500-4500,2000"},  // leftwards, far: columns 4..8
      {1, 3, 8, 3, "500,1500-3000,2000"},   // rightwards, far: columns 1..5
      {5, 4, 1, 4, "500,2000-3000,2500"},   // exactly four away: columns 1..5
      {3, 7, 3, 1, "1500,1500-2000,4000"},  // upwards, far: rows 3..7
      {0, 0, 1, 9, "0,0-500,2500"},         // mostly down: rows 0..4
      {5, 5, 5, 5, "2500,2500-3000,3000"},  // the anchor alone
      {9, 9, 9, 6, "4500,3000-4950,4950"},  // last row and column
      {6, 0, 9, 0, "3000,0-4950,500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.c1) + std::to_string(c.r1) + " to " + std::to_string(c.c2) +
                 std::to_string(c.r2));
    Press(0, 0, 2);
    Press(c.c1, c.r1);
    MoveTo(c.c2, c.r2);
    const auto outlines = Tick();
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0].substr(0, outlines[0].find(" rgb")), std::string("PBox Box ") + c.box);
    EXPECT_EQ(outlines[0].substr(outlines[0].size() - 3), " w3");
    // The selection fields keep the raw cells.
    EXPECT_EQ(CellRefText(play.CSelStart), std::to_string(c.c1) + std::to_string(c.r1));
    EXPECT_EQ(CellRefText(play.CSelEnd), std::to_string(c.c2) + std::to_string(c.r2));
  }
}

TEST_F(BoardInputTest, PointerPositionsMapToCellsClampedToTheBoard) {
  struct Case {
    double width, x, y;
    const char* cell;
  };
  const Case cases[] = {
      {5000, 250, 250, "00"}, {5000, 4999, 4999, "99"},  {5000, 1499.9, 500, "21"},
      {5000, -1, -400, "00"}, {5000, 5000, 12000, "99"}, {5000, -30, 7000, "09"},
      {7500, 749, 0, "00"},   {7500, 750, 0, "10"},      {7500, 7499, 3750, "95"},
      {7500, 8000, -5, "90"}, {6250, 624, 5624, "08"},   {6250, 625, 5625, "19"},
  };
  for (const Case& c : cases) {
    host.VisibleBoardWidth = c.width;
    game.MouseMove(c.x, c.y);
    EXPECT_EQ(CellRefText(play.CSelEnd), c.cell)
        << "board " << c.width << " at " << c.x << "," << c.y;
  }
  // The press maps the same way.
  host.VisibleBoardWidth = 7500;
  game.MouseDown(1, 7499, 7499);
  EXPECT_EQ(CellRefText(play.CSelStart), "99");
  EXPECT_EQ(CellRefText(play.CSelEnd), "99");
}

TEST_F(BoardInputTest, MovesFollowThePointerAtAnyTime) {
  play.AbleAction = 0;
  play.ShowMsg = kMsgNoMoves;
  MoveTo(7, 2);
  EXPECT_EQ(CellRefText(play.CSelEnd), "72");
  play.GameOver = 1;
  MoveTo(1, 8);
  EXPECT_EQ(CellRefText(play.CSelEnd), "18");
}

TEST_F(BoardInputTest, PressGates) {
  struct Case {
    const char* name;
    int ableAction, showMsg, gameOver;
    const char* selection;  // before the press
    int button;
    const char* startAfter;
    const char* endAfter;
  };
  const Case cases[] = {
      {"left at rest anchors", 1, 0, 0, "", 1, "34", "34"},
      {"left while busy", 0, 0, 0, "", 1, "", "11"},
      {"left under a box", 1, kMsgGreatMove, 0, "", 1, "", "11"},
      {"left after game over", 1, 0, 1, "", 1, "", "11"},
      {"left in the anchor's column", 1, 0, 0, "31", 1, "31", "11"},
      {"left in the anchor's row", 1, 0, 0, "74", 1, "74", "11"},
      {"left off the anchor's row and column re-anchors", 1, 0, 0, "11", 1, "34", "34"},
      {"left off the row and column after game over", 1, 0, 1, "11", 1, "11", "11"},
      {"right cancels", 1, 0, 0, "11", 2, "", "11"},
      {"right after game over cancels", 1, 0, 1, "11", 2, "", "11"},
      {"right while busy", 0, 0, 0, "11", 2, "11", "11"},
      {"right under a box", 1, kMsgLevelUp, 0, "11", 2, "11", "11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    play.AbleAction = c.ableAction;
    play.ShowMsg = c.showMsg;
    play.GameOver = c.gameOver;
    play.CSelStart = ParseCellRef(c.selection);
    play.CSelEnd = korvu::Cell{1, 1};
    Press(3, 4, c.button);
    EXPECT_EQ(CellRefText(play.CSelStart), c.startAfter);
    EXPECT_EQ(CellRefText(play.CSelEnd), c.endAfter);
  }
}

TEST_F(BoardInputTest, ReleaseGates) {
  struct Case {
    const char* name;
    int ableAction, showMsg;
    int checkMeAfter;
    int tScoreAfter;
    int showMsgAfter;
  };
  const Case cases[] = {
      {"at rest, no box: evaluate next tick", 1, 0, 1, 0, 0},
      {"busy", 0, 0, 0, 99, 0},
      {"box at rest: dismissed", 1, kMsgKorVu, 0, 99, 0},
      {"box while busy: kept", 0, kMsgKorVu, 0, 99, kMsgKorVu},
      {"game-over box", 1, kMsgGameOver, 0, 99, kMsgGameOver},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    play.AbleAction = c.ableAction;
    play.ShowMsg = c.showMsg;
    play.CheckMe = 0;
    play.TScore = 99;
    Release();
    EXPECT_EQ(play.CheckMe, c.checkMeAfter);
    EXPECT_EQ(play.TScore, c.tScoreAfter);
    EXPECT_EQ(play.ShowMsg, c.showMsgAfter);
  }
}

// An invalid release changes nothing but the flag: the anchor stays, the far end keeps following
// the pointer and a later release is evaluated again. A committing tick draws no outline.
TEST_F(BoardInputTest, InvalidReleaseKeepsTheAnchoredSelection) {
  const auto rows = BoardRows(play);
  Press(0, 0);
  MoveTo(0, 1);
  Release();
  EXPECT_EQ(Tick().size(), 1u);
  EXPECT_EQ(play.CheckMe, 0);
  EXPECT_EQ(CellRefText(play.CSelStart), "00");
  EXPECT_EQ(play.BestFile, "");
  EXPECT_EQ(BoardRows(play), rows);
  EXPECT_EQ(play.AbleAction, 1);

  MoveTo(2, 0);
  EXPECT_EQ(CellRefText(play.CSelEnd), "20");
  EXPECT_EQ(Tick().size(), 1u) << "not released: outline only";
  EXPECT_EQ(play.BestFile, "");
  Release();
  // Only the frame of the flying tiles; the outline would be grey in this third phase.
  EXPECT_THAT(Tick(), ElementsAre("PBox Box 0,0-1500,500 rgb(255,255,255) w3"));
  EXPECT_EQ(play.BestFile.substr(0, 6), "H0020|");
  EXPECT_EQ(CellRefText(play.CSelStart), "");
  EXPECT_EQ(play.AbleAction, 0);
}

// What follows a release that made no hand: a press elsewhere starts over, a press in the
// anchor's line still finishes the anchored selection, a right press clears it.
TEST_F(BoardInputTest, AfterAFailedReleaseTheNextMoveIsNotLost) {
  struct Case {
    const char* name;
    int pressButton, pressC, pressR;  // the press after the failed release
    int dragC, dragR;                 // where the pointer is when released
    const char* handLogged;
  };
  // The board: "22 22 22" at (0,0)-(2,0), and a pair "33 33" at (5,4)-(5,5).
  const Case cases[] = {
      {"a press off the anchor's row and column starts a new hand", 1, 5, 4, 5, 5, "H5455|"},
      {"a press in the anchor's row finishes the anchored hand", 1, 1, 0, 2, 0, "H0020|"},
      {"a right press, then a new drag", 2, 3, 3, -1, -1, "H5455|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartOn(With(OneHandBoard(), 5, 4, kDown, {"33", "33"}));
    Press(0, 0);
    MoveTo(0, 2);
    Release();
    Tick();
    ASSERT_EQ(CellRefText(play.CSelStart), "00") << "no hand: the selection stays anchored";
    ASSERT_EQ(play.BestFile, "");
    EXPECT_TRUE(show.SelHint);

    Press(c.pressC, c.pressR, c.pressButton);
    if (c.pressButton == 2) {
      EXPECT_EQ(CellRefText(play.CSelStart), "");
      Press(5, 4);
      MoveTo(5, 5);
    } else {
      MoveTo(c.dragC, c.dragR);
    }
    Release();
    Tick();
    EXPECT_EQ(play.BestFile.substr(0, 6), c.handLogged);
    EXPECT_EQ(play.HandsMade, 1);
    EXPECT_EQ(CellRefText(play.CSelStart), "");
    EXPECT_FALSE(show.SelHint);
  }
}

// A release that made no hand draws the outline red for six ticks, then it flashes as before;
// the hint stays until the selection ends. A stray release before a press is not told off.
TEST_F(BoardInputTest, AFailedReleaseFlashesRedAndHintsUntilTheSelectionEnds) {
  Press(4, 4);
  MoveTo(4, 6);
  EXPECT_THAT(Tick(), ElementsAre("PBox Box 2000,2000-2500,3500 rgb(200,200,200) w3"));
  EXPECT_FALSE(show.SelHint) << "only a release is judged";
  Release();
  for (int tick = 0; tick < kSelMissTicks; ++tick)
    EXPECT_THAT(Tick(), ElementsAre("PBox Box 2000,2000-2500,3500 rgb(255,40,40) w3"));
  const auto after = Tick();
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].find("rgb(255,40,40)"), std::string::npos) << after[0];
  EXPECT_TRUE(show.SelHint);
  Press(0, 0, 2);
  Tick();
  EXPECT_FALSE(show.SelHint) << "cancelled";

  Release();  // no selection: evaluated with the next press at once
  Press(7, 7);
  EXPECT_THAT(Tick(), ElementsAre("PBox Box 3500,3500-4000,4000 rgb(200,200,200) w3"));
  EXPECT_EQ(play.CheckMe, 0);
  EXPECT_FALSE(show.SelHint);
}

TEST_F(BoardInputTest, RightPressCancelsTheSelectionAndItsOutline) {
  Press(0, 0);
  MoveTo(2, 0);
  EXPECT_EQ(Tick().size(), 1u);
  Press(5, 5, 2);
  EXPECT_EQ(CellRefText(play.CSelStart), "");
  EXPECT_THAT(Tick(), IsEmpty());
  Release();
  game.Timer1Tick();
  EXPECT_EQ(play.BestFile, "") << "nothing left to commit";
}

// A release with no selection leaves the flag set; the next press's selection is then evaluated
// in the first tick after it, without a release.
TEST_F(BoardInputTest, ReleaseWithoutSelectionEvaluatesTheNextSelectionAtOnce) {
  Release();
  EXPECT_EQ(play.CheckMe, 1);
  for (int tick = 0; tick < 3; ++tick) {
    EXPECT_THAT(Tick(), IsEmpty());
    EXPECT_EQ(play.CheckMe, 1);
  }
  Press(0, 0);
  MoveTo(2, 0);
  game.Timer1Tick();
  EXPECT_EQ(play.CheckMe, 0);
  EXPECT_EQ(play.BestFile.substr(0, 6), "H0020|");
  EXPECT_EQ(play.HandsMade, 1);
}

TEST_F(BoardInputTest, ReleaseWithoutSelectionThenASingleCellPressScoresNothing) {
  Release();
  Press(5, 5);
  EXPECT_EQ(Tick().size(), 1u);
  EXPECT_EQ(play.CheckMe, 0);
  EXPECT_EQ(CellRefText(play.CSelStart), "55");
  EXPECT_EQ(play.HandsMade, 0);
  EXPECT_EQ(play.BestFile, "");
}

// The outline flashes through phases 1, 2, 3, 0, ... one per tick while a selection exists,
// drawn 3 pixels wide over the board's tiles; ticks without a selection do not advance it.
TEST_F(BoardInputTest, OutlineFlashesOverTheTiles) {
  for (int tick = 0; tick < 3; ++tick)
    EXPECT_THAT(Tick(), IsEmpty());
  Press(4, 6);
  std::vector<std::string> colours;
  for (int tick = 0; tick < 6; ++tick) {
    const auto outlines = Tick();
    ASSERT_EQ(outlines.size(), 1u);
    const std::string& call = outlines[0];
    EXPECT_EQ(call.rfind("PBox Box 2000,3000-2500,3500 ", 0), 0u) << call;
    colours.push_back(call.substr(call.find("rgb")));
    // Over the tiles: after the last tile of the board, which is drawn at (0, 0).
    int lastTile = -1;
    int outline = -1;
    for (std::size_t i = 0; i < rec.log->size(); ++i) {
      if ((*rec.log)[i].rfind("PBox Picture ColourBox(2) at 0,0 ", 0) == 0)
        lastTile = static_cast<int>(i);
      if ((*rec.log)[i] == call) outline = static_cast<int>(i);
    }
    EXPECT_GE(lastTile, 0);
    EXPECT_GT(outline, lastTile);
  }
  EXPECT_THAT(colours,
              ElementsAre("rgb(200,200,200) w3", "rgb(155,155,155) w3", "rgb(200,200,200) w3",
                          "rgb(255,255,255) w3", "rgb(200,200,200) w3", "rgb(155,155,155) w3"));
}

}  // namespace
}  // namespace korvu::test
