// The board update: tiles falling a quarter cell per tick, new tiles entering at the top with
// their markers and log records, the burn step once per hand, the glow counter, resuming a saved
// board and the game-over collapse.
#include <gmock/gmock.h>

#include <array>
#include <sstream>

#include "platform/num_val.h"
#include "support/fixtures.h"
#include "support/recording_canvas.h"

namespace korvu::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

const std::string kBackground = "PBox Picture MyBKrnd(0) at 930,780 copy";

std::vector<std::string> Tokens(const std::string& row) {
  std::istringstream in(row);
  std::vector<std::string> out;
  for (std::string token; in >> token;)
    out.push_back(token);
  return out;
}

std::string Cell(const std::vector<std::string>& rows, int c, int r) {
  return Tokens(rows[r])[c];
}

std::vector<std::string> Put(std::vector<std::string> rows, int c, int r,
                             const std::string& token) {
  auto cells = Tokens(rows[r]);
  cells[c] = token;
  std::string row;
  for (std::size_t i = 0; i < cells.size(); ++i)
    row += (i ? " " : "") + cells[i];
  rows[r] = row;
  return rows;
}

std::vector<std::string> Column(const std::vector<std::string>& rows, int c) {
  std::vector<std::string> out;
  for (int r = 0; r < kRows; ++r)
    out.push_back(Cell(rows, c, r));
  return out;
}

int Count(const DrawLog& log, const std::string& prefix) {
  return static_cast<int>(CallsStartingWith(log, prefix).size());
}

// The picture call that draws a tile of a colour with its top-left corner at (x, y) twips.
std::string TileAt(int colour, double x, double y) {
  return "PBox Picture ColourBox(" + std::to_string(colour) + ") at " + NumText(x) + "," +
         NumText(y) + " size 510x510 from 0,0 500x500 copy";
}

// A dead board with a three-tile hand of "22" written from (c, r) downwards or rightwards.
std::vector<std::string> WithHand(int c, int r, bool vertical) {
  auto rows = DeadBoard();
  for (int k = 0; k < 3; ++k)
    rows = Put(rows, vertical ? c : c + k, vertical ? r + k : r, "22");
  return rows;
}

TEST_F(GameTest, VerticalHandOfThreeRefillsOneTileEveryFourTicksAndBurnsAtTickTwelve) {
  StartOn(WithHand(4, 3, true));
  const auto before = BoardRows(play);
  Drag(4, 3, 4, 5);
  game.Timer1Tick();  // the commit
  ASSERT_EQ(play.HandsMade, 1);
  ASSERT_EQ(play.AbleAction, 0);
  RecordingCanvases rec(game);
  play.BestFile.clear();

  std::vector<std::string> entered;  // the new tiles' codes, oldest first
  for (int tick = 1; tick <= 12; ++tick) {
    SCOPED_TRACE("tick " + std::to_string(tick));
    const std::size_t logged = play.BestFile.size();
    rec.log->clear();
    game.Timer1Tick();
    const std::string added = play.BestFile.substr(logged);
    if (tick == 1 || tick == 5 || tick == 9) {
      ASSERT_EQ(added.size(), 7u) << added;
      EXPECT_EQ(added.substr(0, 3), "-40");
      EXPECT_EQ(added.substr(5), "X|");
      entered.push_back(added.substr(3, 2));
    } else {
      EXPECT_EQ(added, "");
    }
    if (tick == 1) {
      // Everything above the gap moved down one cell and is drawn three quarters of a cell up.
      EXPECT_THAT(Column(BoardRows(play), 4),
                  ElementsAre(entered[0], Cell(before, 4, 0), Cell(before, 4, 1),
                              Cell(before, 4, 2), "x", "x", Cell(before, 4, 6), Cell(before, 4, 7),
                              Cell(before, 4, 8), Cell(before, 4, 9)));
      for (int r = 0; r <= 3; ++r)
        EXPECT_EQ(play.GridDrop[4][r], 0.75) << "row " << r;
      EXPECT_THAT(*rec.log, Contains(TileAt(Cell(before, 4, 2)[0] - '0', 2000, 1125)));
    }
    // The tick in which the board comes to rest runs the burn step and draws the board again.
    EXPECT_EQ(Count(*rec.log, kBackground), tick == 12 ? 2 : 1);
    EXPECT_EQ(play.LastBurnHands, tick == 12 ? 1 : 0);
    EXPECT_EQ(play.AbleAction, tick == 12 ? 1 : 0);
  }
  ASSERT_EQ(entered.size(), 3u);
  EXPECT_THAT(Column(BoardRows(play), 4),
              ElementsAre(entered[2], entered[1], entered[0], Cell(before, 4, 0),
                          Cell(before, 4, 1), Cell(before, 4, 2), Cell(before, 4, 6),
                          Cell(before, 4, 7), Cell(before, 4, 8), Cell(before, 4, 9)));
  for (int c = 0; c < kCols; ++c) {
    if (c != 4) {
      EXPECT_EQ(Column(BoardRows(play), c), Column(before, c)) << "column " << c;
    }
  }
}

TEST_F(GameTest, RowHandRefillsEachColumnWithOneTileInColumnOrderNineToZero) {
  StartOn(WithHand(6, 6, false));
  const auto before = BoardRows(play);
  Drag(6, 6, 8, 6);
  game.Timer1Tick();
  ASSERT_EQ(play.AbleAction, 0);
  play.BestFile.clear();

  game.Timer1Tick();
  const std::string log = play.BestFile;
  ASSERT_EQ(log.size(), 21u) << log;
  EXPECT_EQ(log.substr(0, 3), "-80");
  EXPECT_EQ(log.substr(7, 3), "-70");
  EXPECT_EQ(log.substr(14, 3), "-60");
  for (int tick = 2; tick <= 4; ++tick) {
    EXPECT_EQ(play.AbleAction, 0) << "before tick " << tick;
    game.Timer1Tick();
  }
  EXPECT_EQ(play.BestFile, log) << "only one tile enters each column";
  EXPECT_EQ(play.AbleAction, 1);

  const auto after = BoardRows(play);
  for (int c = 0; c < kCols; ++c) {
    auto expected = Column(before, c);
    if (c >= 6 && c <= 8) {
      expected.erase(expected.begin() + 6);
      expected.insert(expected.begin(), log.substr(7 * (8 - c) + 3, 2));
    }
    EXPECT_EQ(Column(after, c), expected) << "column " << c;
  }
}

TEST_F(GameTest, MakeNewGridDropsEveryColumnOneCellWithoutABurnStep) {
  auto rows = Put(Put(WithHand(0, 0, false), 3, 4, Cell(DeadBoard(), 3, 4) + "B"), 6, 2,
                  Cell(DeadBoard(), 6, 2) + "M");
  StartOn(rows);
  play.HandsMade = 4;  // four hands made, their burn steps done
  play.LastBurnHands = 4;
  play.AbleAction = 0;
  game.MakeNewGrid();
  const auto made = BoardRows(play);
  for (int c = 0; c < kCols; ++c) {
    EXPECT_EQ(play.Grid[c][9], kEmpty) << "column " << c;
    for (int r = 0; r < kRows; ++r)
      EXPECT_EQ(play.GridSpcl[c][r], Marker::None) << c << r;
    for (int r = 0; r < 9; ++r)
      EXPECT_FALSE(play.Grid[c][r].Empty()) << c << r;
  }

  RecordingCanvases rec(game);
  game.Timer1Tick();
  const std::string log = play.BestFile;
  ASSERT_EQ(log.size(), 70u) << log;
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(log.substr(7 * k, 3), "-" + std::to_string(9 - k) + "0") << log;
    EXPECT_EQ(log.substr(7 * k + 5, 2), "X|") << log;
  }
  game.Timer1Tick();
  game.Timer1Tick();
  EXPECT_EQ(play.AbleAction, 0);
  rec.log->clear();
  game.Timer1Tick();
  EXPECT_EQ(play.AbleAction, 1);
  EXPECT_EQ(Count(*rec.log, kBackground), 1) << "no burn step";
  EXPECT_EQ(play.LastBurnHands, 4);
  EXPECT_EQ(play.BestFile, log);
  for (int c = 0; c < kCols; ++c) {
    auto expected = Column(made, c);
    expected.pop_back();
    expected.insert(expected.begin(), log.substr(7 * (9 - c) + 3, 2));
    EXPECT_EQ(Column(BoardRows(play), c), expected) << "column " << c;
  }
}

// A new tile's record is "-", column, "0", its code and its marker letter, then "|". The rows
// hand at the bottom of columns 0..2 makes three tiles enter in the next tick, column 2 first.
// The tiles are drawn as 24, 05 and 31 in that order; r is each tile's marker draw.
struct SpawnCase {
  const char* name;
  int lv;
  int coolDown;
  int lvBurns;
  std::array<double, 3> r;
  const char* log;
  int coolDownAfter;
  int lvBurnsAfter;
};

void PrintTo(const SpawnCase& c, std::ostream* os) {
  *os << c.name;
}

class SpawnTest : public GameTest, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(SpawnTest, MarkersAndLogRecordOfEnteringTiles) {
  const SpawnCase& c = GetParam();
  StartOn(WithHand(0, 9, false));
  Drag(0, 9, 2, 9);
  game.Timer1Tick();
  ASSERT_EQ(play.AbleAction, 0);
  play.BestFile.clear();
  play.Lv = c.lv;
  play.CoolDown = c.coolDown;
  play.LvBurns = c.lvBurns;
  const std::array<std::array<double, 2>, 3> tiles{{{0.45, 0.65}, {0.1, 0.9}, {0.6, 0.0}}};
  for (int k = 0; k < 3; ++k) {
    random.Queue(tiles[k][0]);
    random.Queue(tiles[k][1]);
    random.Queue(c.r[k]);
  }

  game.Timer1Tick();
  EXPECT_EQ(random.QueuedCount(), 0u) << "three draws per new tile";
  EXPECT_EQ(play.BestFile, c.log);
  for (int col = 0; col < 3; ++col) {
    const char letter = c.log[7 * (2 - col) + 5];
    const Marker expected = letter == 'M'   ? Marker::Multiplier
                            : letter == 'b' ? Marker::NewVolatile
                                            : Marker::None;
    EXPECT_EQ(play.GridSpcl[col][0], expected) << "column " << col;
  }
  EXPECT_EQ(play.CoolDown, c.coolDownAfter);
  EXPECT_EQ(play.LvBurns, c.lvBurnsAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Spawns, SpawnTest,
    ::testing::Values(
        // Level 1: no markers whatever the draw (the first tile of the game set the cooldown).
        SpawnCase{"LevelOnePlain", 1, 99, 1, {0.005, 0.95, 0.5}, "-2024X|-1005X|-0031X|", 99, 1},
        SpawnCase{"LevelTwoMarkers", 2, 0, 2, {0.005, 0.95, 0.5}, "-2024M|-1005b|-0031X|", 0, 1},
        // Level 2 threshold 1.92 - ln(3)^0.1 = 0.9106; 0.01 is not below 0.01.
        SpawnCase{"LevelTwoEdges", 2, 0, 2, {0.9, 0.92, 0.01}, "-2024X|-1005b|-0031X|", 0, 1},
        // Level 3 threshold 1.92 - ln(4)^0.1 = 0.8868.
        SpawnCase{"LevelThreeEdges", 3, 0, 3, {0.88, 0.89, 0.0}, "-2024X|-1005b|-0031M|", 0, 2},
        SpawnCase{"CoolingDown", 2, 2, 2, {0.95, 0.95, 0.005}, "-2024X|-1005X|-0031M|", 2, 2},
        // The last volatile of the budget: the next tile starts the cooldown and refills it.
        SpawnCase{"BudgetSpent", 2, 0, 1, {0.95, 0.95, 0.95}, "-2024b|-1005X|-0031X|", 5, 2},
        // A loaded game starts with no budget and no cooldown: the first tile starts one.
        SpawnCase{"NoBudgetYet", 2, 0, 0, {0.95, 0.95, 0.95}, "-2024X|-1005X|-0031X|", 5, 2}),
    [](const ::testing::TestParamInfo<SpawnCase>& p) { return std::string(p.param.name); });

TEST_F(GameTest, BlueOneEnteringColumnZeroIsLoggedInFull) {
  StartOn(WithHand(0, 5, true));
  Drag(0, 5, 0, 7);
  game.Timer1Tick();
  play.BestFile.clear();
  random.Queue(0.7);  // blue
  random.Queue(0.1);  // 1
  random.Queue(0.5);
  game.Timer1Tick();
  EXPECT_EQ(play.BestFile, "-0031X|");
}

// Resuming a saved board must not run a burn step for the hand count it was saved at; a new game
// request clears the count, so the same board would get one.
TEST_F(GameTest, ResumedRestingBoardSettlesInItsFirstTickWithoutBurnStep) {
  const auto rows = Put(WithHand(0, 0, false), 7, 4, Cell(DeadBoard(), 7, 4) + "b");
  RecordingCanvases rec(game);
  for (const Request request : {Request::Resume, Request::NewGame}) {
    const bool burns = request == Request::NewGame;
    SCOPED_TRACE(burns ? "new game request" : "resume request");
    game.ResetGame();
    SetBoard(play, rows);
    play.HandsMade = 7;
    play.AbleAction = 0;
    play.GridHS = -1;
    game.UpdGrid(request);
    rec.log->clear();
    game.UpdGrid();
    EXPECT_EQ(play.AbleAction, 1);
    EXPECT_EQ(play.GridHS, 350);
    EXPECT_EQ(play.LastBurnHands, 7);
    EXPECT_EQ(Count(*rec.log, kBackground), burns ? 2 : 1);
    EXPECT_EQ(play.GridSpcl[7][4], burns ? Marker::Volatile : Marker::NewVolatile);
  }
}

// Multiplier blocks glow through frames 0..4 on consecutive ticks, then stay dark for
// 25 + floor(r * 15) ticks; after a reset the first tick shows frame 1.
TEST_F(GameTest, GlowRunsFiveFramesThenPausesTwentyFiveToThirtyNineTicks) {
  auto rows = Put(Put(WithHand(0, 0, false), 3, 3, "41M"), 8, 6, "13M");
  RecordingCanvases rec(game);
  for (const auto& [r, dark] : {std::pair{0.0, 25}, std::pair{0.999, 39}}) {
    SCOPED_TRACE("draw " + std::to_string(r));
    StartOn(rows);
    game.UpdGrid(Request::NewGame);
    cosmetic.Queue(r);        // the pause is only shown
    std::vector<int> frames;  // glow frame drawn per tick, -1 for none
    for (int tick = 0; tick < 4 + dark + 5; ++tick) {
      rec.log->clear();
      game.UpdGrid();
      EXPECT_LT(show.GlowFrame, 5);
      const auto glows = CallsStartingWith(*rec.log, "PBox Picture GlowBox(");
      if (glows.empty()) {
        frames.push_back(-1);
        continue;
      }
      ASSERT_EQ(glows.size(), 2u) << "all blocks glow together";
      const int frame = glows[0][21] - '0';
      EXPECT_EQ(glows[0], "PBox Picture GlowBox(" + std::to_string(frame) +
                              ") at 4000,3000 size 510x510 from 0,0 500x500 lighten");
      EXPECT_EQ(glows[1], "PBox Picture GlowBox(" + std::to_string(frame) +
                              ") at 1500,1500 size 510x510 from 0,0 500x500 lighten");
      frames.push_back(frame);
    }
    std::vector<int> expected = {1, 2, 3, 4};
    expected.insert(expected.end(), dark, -1);
    for (int f = 0; f <= 4; ++f)
      expected.push_back(f);
    EXPECT_EQ(frames, expected);
  }
}

// Game over: the burn step finds an active volatile in the bottom row. That tick is collapse tick
// 1; at tick 18 the game-over box replaces every box and the clock stops; columns rise and fall
// two ticks apart; after tick 50 only the background is drawn.
TEST_F(GameTest, GameOverCollapse) {
  const auto rows = Put(WithHand(0, 0, false), 5, 9, Cell(DeadBoard(), 5, 9) + "B");
  StartOn(rows);
  RecordingCanvases rec(game);
  Drag(0, 0, 2, 0);
  game.Timer1Tick();
  ASSERT_EQ(play.ShowMsg, kMsgPerfectStart);
  int ticks = 0;
  while (play.GameOver == 0 && ticks < 20) {
    rec.log->clear();
    game.Timer1Tick();
    ++ticks;
  }
  ASSERT_EQ(ticks, 4) << "the board rests four ticks after a top-row hand";
  EXPECT_EQ(show.GOFrame, 1);
  EXPECT_EQ(Count(*rec.log, kBackground), 2);
  game.ShowMessage(kMsgGreatMove);
  ASSERT_FALSE(play.MsgQ.empty());

  // Where the bottom tile of a column is drawn: its row less the column's lift.
  struct Lift {
    int frame, column;
    double y;
  };
  const Lift lifts[] = {{6, 0, 4000},  {6, 3, 4500},  {6, 4, 4500},  {7, 2, 4125}, {12, 0, 4500},
                        {12, 3, 4000}, {18, 0, 6000}, {18, 6, 4000}, {18, 9, 4500}};
  for (int frame = 2; frame <= 50; ++frame) {
    SCOPED_TRACE("collapse tick " + std::to_string(frame));
    rec.log->clear();
    game.Timer1Tick();
    ASSERT_EQ(show.GOFrame, frame);
    if (frame < 18) {
      EXPECT_EQ(play.ShowMsg, kMsgPerfectStart);
      EXPECT_FALSE(play.MsgQ.empty());
      EXPECT_TRUE(host.Timer2Enabled);
    } else {
      EXPECT_EQ(play.ShowMsg, kMsgGameOver);
      EXPECT_TRUE(play.MsgQ.empty());
      EXPECT_FALSE(host.Timer2Enabled);
    }
    EXPECT_TRUE(host.Timer1Enabled);
    for (const Lift& lift : lifts) {
      if (lift.frame != frame) continue;
      const int colour = Cell(rows, lift.column, 9)[0] - '0';
      EXPECT_THAT(*rec.log, Contains(TileAt(colour, 500.0 * lift.column, lift.y)))
          << "column " << lift.column;
    }
    if (frame == 50) {
      EXPECT_GE(Count(*rec.log, "PBox Picture ColourBox("), 100);
    }
  }
  for (int extra = 0; extra < 3; ++extra) {
    rec.log->clear();
    game.UpdGrid();
    EXPECT_THAT(*rec.log, ElementsAre(kBackground));
    EXPECT_EQ(show.GOFrame, 50);
  }
}

}  // namespace
}  // namespace korvu::test

namespace korvu::test {
namespace {

// A tick is idle when it takes no board draw and leaves the state as it was but for the glow's
// count, on a board with no multiplier block and no volatile: the window then stops ticking.
class IdleTickTest : public GameTest {
 protected:
  bool Tick() {
    const GameSnapshot before = game.Snapshot();
    const std::uint64_t draws = game.BoardDraws();
    game.Timer1Tick();
    return game.TickWasIdle(before, draws);
  }
  // A new game on a still board, ticked until the read-outs have stopped counting.
  void Settle() {
    StartOn(DeadBoard());
    int ticks = 0;
    while (!Tick())
      ASSERT_LT(++ticks, 200) << "the board never came to rest";
  }
};

TEST_F(IdleTickTest, OnlyAStillBoardWithNothingThatGlowsOrShakesIsIdle) {
  const struct {
    const char* what;
    std::vector<struct Cell> cells;
    bool nextIdle;   // the tick after the cells were written
    bool laterIdle;  // after sixty more
  } cases[] = {
      {"nothing changed", {}, true, true},
      {"a multiplier block, whose glow comes and goes", {{4, 4, "23M"}}, false, false},
      {"a volatile, which shakes", {{3, 9, "23B"}}, false, false},
      {"an empty cell: tiles fall and a new one is drawn", {{5, 5, "x"}}, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Settle();
    SetBoard(play, With(DeadBoard(), c.cells));
    EXPECT_EQ(Tick(), c.nextIdle);
    bool anyIdle = false;
    for (int i = 0; i < 60; ++i)
      anyIdle = Tick() || anyIdle;
    EXPECT_EQ(Tick(), c.laterIdle);
    if (!c.laterIdle) {
      EXPECT_FALSE(anyIdle);
    }
  }
}

TEST_F(IdleTickTest, AChangedStateOrABoardDrawIsNoIdleTick) {
  Settle();
  GameSnapshot before = game.Snapshot();
  const std::uint64_t draws = game.BoardDraws();
  game.Timer1Tick();
  ASSERT_TRUE(game.TickWasIdle(before, draws));
  before.show.GlowFrame = show.GlowFrame + 1;  // the glow's count alone does not count
  EXPECT_TRUE(game.TickWasIdle(before, draws));
  before.show.ShownScore = show.ShownScore + 1;  // a read-out still counting up
  EXPECT_FALSE(game.TickWasIdle(before, draws));
  EXPECT_FALSE(game.TickWasIdle(game.Snapshot(), draws - 1));
}

}  // namespace
}  // namespace korvu::test
