// Target hands: the table of targets, recognising the target in either order whether or not it
// is a valid hand, its fixed bonus, the target tiles and the change animation of the strip.
#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

#include "support/fixtures.h"
#include "support/recording_canvas.h"

namespace korvu::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Nine blank slots of code "5 " (18 characters) follow the target's tile codes in every target
// string. The strip draws each of these slots as picture TargetImg(5) with a blank label.
const std::string kFiller = "5 5 5 5 5 5 5 5 5 ";

// A three-tile hand of 350 left standing in column 9, so no board below asks for "No Moves!".
const std::vector<Cell> kSpareHand = {{9, 7, "44"}, {9, 8, "44"}, {9, 9, "44"}};

// The first vector is taken by value, so the caller's list is left as it was and the joined copy
// is returned.
std::vector<Cell> Plus(std::vector<Cell> cells, const std::vector<Cell>& more) {
  cells.insert(cells.end(), more.begin(), more.end());
  return cells;
}

// ---------------------------------------------------------------------------------------------
// The table

TEST_F(GameTest, EachTargetPaysItsBonusAndHasItsLength) {
  // Each row gives the bonus and tile count of targets 1 to 16 in order; the last two rows are the
  // same.
  const struct {
    int bonus;
    int tiles;
  } rows[16] = {{100, 2},   {250, 2},   {500, 2},   {1000, 2},  {2000, 3},  {3000, 3},
                {5000, 3},  {7500, 4},  {10000, 4}, {12500, 4}, {15000, 5}, {20000, 5},
                {30000, 5}, {40000, 5}, {50000, 5}, {50000, 5}};
  // The loop runs past the table's 16 rows so that targets 17 to 30 are checked against the fixed
  // 50000 bonus and an empty target.
  for (int target = 1; target <= 30; ++target) {
    // Target 17, for example, finds no row and expects a bonus of 50000 with no tiles.
    const int bonus = target <= 16 ? rows[target - 1].bonus : 50000;
    const int tiles = target <= 16 ? rows[target - 1].tiles : 0;

    play.TargetProg = target;
    // With these arguments AddScore must return only the table's bonus and move TargetProg on by
    // one, e.g. target 8 returns 7500 and leaves 9.
    EXPECT_EQ(game.AddScore(0, 2, true), bonus) << "target " << target;
    EXPECT_EQ(play.TargetProg, target + 1);

    // Clearing the log first lets the single entry written by NewTarget be compared exactly.
    play.BestFile.clear();
    game.NewTarget(target);
    // Target 5 has 3 tiles, so its text is 6 characters of codes plus the 18-character filler, 24
    // in all.
    ASSERT_EQ(play.TString.Text().size(), 2u * tiles + kFiller.size()) << "target " << target;
    EXPECT_EQ(play.TString.Text().substr(2 * tiles), kFiller);
    for (int k = 0; k < tiles; ++k) {
      // Each two-character code before the filler must parse to a real, non-empty tile.
      const auto tile = ParseCellCode(play.TString.Text().substr(2 * k, 2));
      EXPECT_TRUE(tile && !tile->Empty()) << play.TString.Text();
    }
    // NewTarget logs the whole target text between "T" and "|".
    EXPECT_EQ(play.BestFile, "T" + play.TString.Text() + "|");
  }
}

// ---------------------------------------------------------------------------------------------
// Making the target in play

class TargetInPlay : public GameTest {
 protected:
  // The spare hand is always added so the board has a move. The target is set after StartOn, so
  // the test's target is the one in force when the hand is taken.
  void Start(const std::vector<Cell>& cells, const std::string& target) {
    StartOn(With(DeadBoard(), Plus(cells, kSpareHand)));
    ASSERT_EQ(play.ShowMsg, kMsgNone);
    play.TString = TargetHand::FromText(target + kFiller);
  }
  // The tests below rely on one Timer1Tick after the drag to score the dragged hand.
  void Take(int c1, int r1, int c2, int r2) {
    Drag(c1, r1, c2, r2);
    game.Timer1Tick();
  }
};

// Holds the cells to place and the drag's two end cells. It also holds the BitTiles expected in
// board order and a fragment the log must contain.
struct MadeCase {
  const char* name;
  std::vector<Cell> cells;
  int c1, r1, c2, r2;
  const char* bitTiles;
  const char* log;
};

// The case's name in test output, in place of its bytes.
void PrintTo(const MadeCase& c, std::ostream* os) {
  *os << c.name;
}

// Both cases are run through the same test body, each under its own name.
class TargetMade : public TargetInPlay, public ::testing::WithParamInterface<MadeCase> {};

// "0314" is a red 3 and an orange 4: no pair, yet the target.
TEST_P(TargetMade, CountsInEitherOrderEvenWhenNoValidHand) {
  const MadeCase c = GetParam();
  Start(c.cells, "0314");
  // The two target tiles are not a valid hand by themselves, and the test depends on ChkGrid
  // saying so.
  ASSERT_EQ(game.ChkGrid(c.c1, c.r1, c.c2, c.r2, true), 0);

  Take(c.c1, c.r1, c.c2, c.r2);

  // Target 1 pays 100, and that bonus is the only score, so Score, TScore and LvScore all read
  // 100.
  EXPECT_EQ(play.HandsMade, 1);
  EXPECT_EQ(play.Score, 100);
  EXPECT_EQ(play.TScore, 100);
  EXPECT_EQ(play.LvScore, 100);
  EXPECT_EQ(play.TargetProg, 2);
  // Exp grows by the number of target tiles, here two.
  EXPECT_DOUBLE_EQ(play.Exp, 2);
  EXPECT_EQ(profile.TotalTargets2, 1);
  // BitTiles follows the board order, not the target's order: the reversed case reads "1403"
  // against a target of "0314".
  EXPECT_EQ(show.BitTiles, c.bitTiles);
  EXPECT_TRUE(play.Grid[c.c1][c.r1].Empty());
  EXPECT_TRUE(play.Grid[c.c2][c.r2].Empty());
  // The log names the two ends by column and row: a drag from 2,9 to 3,9 logs "H2939|".
  EXPECT_THAT(play.BestFile, HasSubstr(c.log));
  // Not a hand of the level's records, of the echo chain or of "Perfect Start!".
  EXPECT_EQ(play.LvBestScore, 0);
  // Ten zeros is the untouched best hand; the target must not replace it.
  EXPECT_EQ(play.LvBestHand, "0000000000");
  EXPECT_EQ(profile.BestHandScore, 0);
  EXPECT_EQ(play.EchoPrevLen, 0);
  EXPECT_EQ(play.EchoPrevScore, 0);
  EXPECT_THAT(play.BestFile, Not(HasSubstr("*4|")));
}

// The generator names each instance after MadeCase::name, for example TargetMade/ReversedInARow.
INSTANTIATE_TEST_SUITE_P(
    Orders, TargetMade,
    ::testing::Values(
        MadeCase{"ReversedInARow", {{2, 9, "14"}, {3, 9, "03"}}, 2, 9, 3, 9, "1403", "H2939|"},
        MadeCase{
            "ShownOrderInAColumn", {{6, 8, "03"}, {6, 9, "14"}}, 6, 8, 6, 9, "0314", "H6869|"}),
    [](const ::testing::TestParamInfo<MadeCase>& p) { return std::string(p.param.name); });

// The two target tiles with a third tile beside them form a longer run, so the run is scored as a
// normal hand and is not the target.
TEST_F(TargetInPlay, TargetTilesWithAThirdAreAnOrdinaryHand) {
  Start({{2, 9, "03"}, {3, 9, "14"}, {4, 9, "25"}}, "0314");

  Take(2, 9, 4, 9);  // colours and numbers both ascending: 375

  EXPECT_EQ(play.HandsMade, 1);
  EXPECT_EQ(play.Score, 375);
  // No target bonus was paid, so TargetProg stays at 1 and neither target counter moves.
  EXPECT_EQ(play.TargetProg, 1);
  EXPECT_EQ(profile.TotalTargets2, 0);
  EXPECT_EQ(profile.TotalTargets3, 0);
}

// "14" and "04" match "0314" in neither order and are no hand either, so nothing is scored and
// CheckMe stays 0.
TEST_F(TargetInPlay, OtherTilesAreNotTheTarget) {
  Start({{2, 9, "14"}, {3, 9, "04"}}, "0314");
  Take(2, 9, 3, 9);
  EXPECT_EQ(play.HandsMade, 0);
  EXPECT_EQ(play.TargetProg, 1);
  EXPECT_EQ(play.CheckMe, 0);
}

// Target 4 pays 1000 whatever the level, echo state or multiplier tile: Score goes from 5000 to
// 6000 and LvScore from 700 to 1700.
TEST_F(TargetInPlay, BonusIgnoresLevelEchoAndMultiplierAndLeavesTheChain) {
  Start({{2, 9, "03M"}, {3, 9, "14"}}, "0314");
  play.Lv = 3;
  play.NLv = 52;
  play.TargetProg = 4;
  play.EchoProg = 2;
  play.EchoMultiplier = 1.3;
  play.EchoPrevScore = 3;
  play.EchoPrevLen = 3;
  play.EchoPrevHand = "112233";
  play.LvBestScore = 300;
  play.LvBestHand = "112233";
  play.Score = 5000;
  play.LvScore = 700;

  Take(2, 9, 3, 9);

  EXPECT_EQ(play.Score, 6000);
  EXPECT_EQ(play.LvScore, 1700);
  EXPECT_EQ(play.TargetProg, 5);
  // The echo chain and its multiplier come through the target unchanged.
  EXPECT_EQ(play.EchoProg, 2);
  EXPECT_EQ(play.EchoMultiplier, 1.3);
  EXPECT_EQ(play.EchoPrevScore, 3);
  EXPECT_EQ(play.EchoPrevLen, 3);
  EXPECT_EQ(play.EchoPrevHand, "112233");
  // The echo label keeps its white resting colour, so no echo step was shown.
  EXPECT_EQ(show.EchoLabelColour, kWhite);
  EXPECT_DOUBLE_EQ(play.Exp, 2 + 2);  // its tiles plus the running chain
  // The level's best hand is still the earlier 300-point one.
  EXPECT_EQ(play.LvBestScore, 300);
  EXPECT_EQ(play.LvBestHand, "112233");
}

// ---------------------------------------------------------------------------------------------
// ChkTarget on its own

TEST_F(GameTest, TargetCountsByItsLength) {
  // Targets 1, 5, 8 and 11 are the first targets of lengths 2, 3, 4 and 5 in the table.
  const struct {
    int target;
    std::vector<const char*> tiles;
  } cases[] = {{1, {"12", "34"}},
               {5, {"12", "34", "41"}},
               {8, {"12", "34", "41", "05"}},
               {11, {"12", "34", "41", "05", "23"}}};
  // The stats are indexed by length minus 2, from TotalTargets2 up to TotalTargets5.
  double* stats[] = {&profile.TotalTargets2, &profile.TotalTargets3, &profile.TotalTargets4,
                     &profile.TotalTargets5};
  for (const auto& c : cases) {
    // Each case starts again from the dead board, so tiles from the last case do not remain.
    SetBoard(play, DeadBoard());
    std::string fwd;
    for (std::size_t k = 0; k < c.tiles.size(); ++k) {
      // The tiles are laid left to right along row 6 from column 2, in the same order as the
      // target text.
      play.Grid[2 + k][6] = *ParseCellCode(c.tiles[k]);
      fwd += c.tiles[k];
    }
    const int n = static_cast<int>(c.tiles.size());
    play.TargetProg = c.target;
    play.TString = TargetHand::FromText(fwd + kFiller);
    // All four counters are zeroed so that exactly one increment can be checked in each case.
    for (double* stat : stats)
      *stat = 0;

    // The span runs from column 2 to column 2 + n - 1; for five tiles that is 2 to 6.
    EXPECT_TRUE(game.ChkTarget(2, 6, 2 + n - 1, 6)) << n;
    EXPECT_EQ(show.BitTiles, fwd);
    for (int len = 2; len <= 5; ++len) {
      // Only the counter for the length just made may read 1; the other three must stay 0.
      EXPECT_EQ(*stats[len - 2], len == n ? 1 : 0) << "made " << n << ", count of " << len;
    }
  }
}

// After target 16, AddScore still returns only the 50000 bonus, even with 1500 passed in.
TEST_F(GameTest, AfterTheSixteenthTargetNothingMatches) {
  play.TargetProg = 16;
  EXPECT_EQ(game.AddScore(1500, 5, true), 50000);
  EXPECT_EQ(play.TargetProg, 17);

  play.BestFile.clear();
  // NewTarget(17) writes a target of filler only, and logs it the same way.
  game.NewTarget(17);
  EXPECT_EQ(play.TString.Text(), kFiller);
  EXPECT_EQ(play.BestFile, "T" + kFiller + "|");

  SetBoard(play, DeadBoard());
  // Five identical "11" tiles lie along row 4 from column 0.
  for (int c = 0; c < 5; ++c)
    play.Grid[c][4] = *ParseCellCode("11");
  play.TString =
      TargetHand::FromText("1111111111" + kFiller);  // even tiles left over are never the target
  // Every length from 2 to 5 is checked, and none of them may match.
  for (int n = 2; n <= 5; ++n)
    EXPECT_FALSE(game.ChkTarget(0, 4, n - 1, 4)) << n;
}

// ---------------------------------------------------------------------------------------------
// Drawing and the change animation

class TargetStrip : public GameTest {
 protected:
  // The canvases record each drawing call as a text line in rec.log.
  RecordingCanvases rec{game};
};

// "2145" gives box 0 picture 2 with label 1 and box 1 picture 4 with label 5. The log shows label
// 1 printed at x 150 and label 5 at 130. Each box takes three calls: clear, picture and print.
TEST_F(TargetStrip, PaintTargetFillsTheFiveBoxes) {
  play.TString = TargetHand::FromText("2145" + kFiller);
  game.painter().PaintTarget(play);
  EXPECT_THAT(*rec.log,
              ElementsAre("TargetTile0 Cls", "TargetTile0 Picture TargetImg(2) at 0,0 copy",
                          "TargetTile0 Print 1 at 150,20 rgb(255,255,255) Rockwell 20.25",
                          "TargetTile1 Cls", "TargetTile1 Picture TargetImg(4) at 0,0 copy",
                          "TargetTile1 Print 5 at 130,20 rgb(255,255,255) Rockwell 20.25",
                          "TargetTile2 Cls", "TargetTile2 Picture TargetImg(5) at 0,0 copy",
                          "TargetTile2 Print   at 130,20 rgb(255,255,255) Rockwell 20.25",
                          "TargetTile3 Cls", "TargetTile3 Picture TargetImg(5) at 0,0 copy",
                          "TargetTile3 Print   at 130,20 rgb(255,255,255) Rockwell 20.25",
                          "TargetTile4 Cls", "TargetTile4 Picture TargetImg(5) at 0,0 copy",
                          "TargetTile4 Print   at 130,20 rgb(255,255,255) Rockwell 20.25"));
}

// A new game sets target 1 and draws it at once, 15 strip calls for five boxes.
TEST_F(TargetStrip, FirstTargetOfAGameIsShownWithoutAnimation) {
  game.ResetGame();
  EXPECT_EQ(show.TLabel, "for 100 pts");
  EXPECT_EQ(play.TString.Text().size(), 4 + kFiller.size());
  // rfind from position 0 returning 0 means BestFile begins with the target's entry.
  EXPECT_EQ(play.BestFile.rfind("T" + play.TString.Text() + "|", 0), 0u) << play.BestFile;
  EXPECT_EQ(CallsStartingWith(*rec.log, "TargetTile").size(), 15u);
  EXPECT_EQ(play.TargetProg, 1);
  EXPECT_FALSE(show.TargetPending);
  EXPECT_EQ(show.ShownTarget, 1);

  rec.log->clear();
  // With nothing pending and the shown target current, 25 ticks leave the strip at rest. The tops
  // stay at 120, the label left at 240 and the colour white.
  for (int tick = 0; tick < 25; ++tick) {
    game.Timer1Tick();
    EXPECT_EQ(show.TargetAnim, 0);
    EXPECT_EQ(show.TargetTileTop, (std::array<double, 5>{120, 120, 120, 120, 120}));
    EXPECT_EQ(show.TLabelLeft, 240);
    EXPECT_EQ(show.TLabelColour, kWhite);
  }
  EXPECT_TRUE(CallsStartingWith(*rec.log, "TargetTile").empty());
  // No second target entry appears in the log.
  EXPECT_EQ(play.BestFile.find("|T"), std::string::npos);
}

// HardTarget only marks the target as pending and does not move TargetProg. The next RefreshTarget
// clears the mark and shows the target with no animation.
TEST_F(TargetStrip, HardTargetMarksTheTargetUntilTheNextRefresh) {
  game.HardTarget(1);
  EXPECT_TRUE(show.TargetPending);
  EXPECT_EQ(play.TargetProg, 1);
  game.RefreshTarget();
  EXPECT_FALSE(show.TargetPending);
  EXPECT_EQ(show.ShownTarget, 1);
  EXPECT_EQ(show.TargetAnim, 0);
}

// A resume shows target 10 and its label at once, with 12500 written with a thousands comma.
TEST_F(TargetStrip, ResumedGameShowsItsTargetAtOnce) {
  play.TargetProg = 10;
  play.TString = TargetHand::FromText("12345121" + kFiller);
  game.RefreshTarget(Request::Resume);
  EXPECT_EQ(show.ShownTarget, 10);
  EXPECT_EQ(show.TLabel, "for 12,500 pts");
  EXPECT_EQ(CallsStartingWith(*rec.log, "TargetTile").size(), 15u);
  game.RefreshTarget();
  EXPECT_EQ(show.TargetAnim, 0);
}

// A game left while its strip was changing: the next game, new or resumed, shows its target in
// place.
TEST_F(TargetStrip, GameLeftMidChangeStartsTheNextWithTheStripInPlace) {
  // The same mid-change state is tried before a new game and before a resume.
  for (const Request request : {Request::NewGame, Request::Resume}) {
    play.TargetProg = 2;
    // ShownTarget lagging one behind TargetProg starts a change, and seven refreshes leave it
    // partway.
    show.ShownTarget = 1;
    show.TargetAnim = 0;
    for (int tick = 0; tick < 7; ++tick)
      game.RefreshTarget();
    ASSERT_NE(show.TargetTileTop[0], 120);
    // The new request must stop the change; the new-game path also marks target 1 pending, as a
    // new game would.
    game.RefreshTarget(request);
    if (request == Request::NewGame) game.HardTarget(1);
    game.RefreshTarget();
    EXPECT_EQ(show.TargetTileTop, (std::array<double, 5>{120, 120, 120, 120, 120}));
    EXPECT_EQ(show.TLabelLeft, 240);
    EXPECT_EQ(show.TLabelColour, kWhite);
    EXPECT_EQ(show.TargetAnim, 0);
  }
}

// Target 1 made: 21 ticks take the old target away, draw the next one out of view and bring it in.
TEST_F(TargetStrip, ChangeTakesTwentyOneTicks) {
  // These two calls first settle the strip on target 1 so that the change starts from rest.
  game.HardTarget(1);
  game.RefreshTarget();
  play.TargetProg = 2;  // as the bonus leaves it
  play.BestFile.clear();
  rec.log->clear();

  // One snapshot per tick holds the box tops, label left edge, colour and text, the log, and the
  // strip drawing calls of that tick.
  struct Frame {
    std::array<double, 5> tops;
    double left;
    Rgb colour;
    std::string label;
    std::string log;
    std::size_t tileCalls;
  };
  std::vector<Frame> frames;
  // The loop runs 22 ticks, one past the end, so the state after the change can be checked as
  // steady.
  for (int tick = 1; tick <= 22; ++tick) {
    rec.log->clear();
    game.RefreshTarget();
    frames.push_back({show.TargetTileTop, show.TLabelLeft, show.TLabelColour, show.TLabel,
                      play.BestFile, CallsStartingWith(*rec.log, "TargetTile").size()});
  }
  // The at lambda indexes frames by tick number, starting from 1.
  const auto at = [&](int tick) { return frames[tick - 1]; };
  using Tops = std::array<double, 5>;

  // Leaving: even boxes rise, odd boxes drop, the label slides right and fades to the strip.
  EXPECT_EQ(at(1).tops, (Tops{50, 230, 50, 230, 50}));
  // The label moves 40 per tick: 240 + 40 = 280 at tick 1, 640 at tick 10. Even boxes move up 70
  // per tick and odd boxes down 110, so 120 - 700 = -580 at tick 10.
  EXPECT_EQ(at(1).left, 280);
  EXPECT_EQ(at(1).colour, (Rgb{231, 228, 230}));  // 229.5 to the even 230
  // Green falls by 22 a tick, from 228 at tick 1 to 30 at tick 10.
  EXPECT_EQ(at(3).colour, (Rgb{193, 184, 178}));  // 178.5 to the even 178
  EXPECT_EQ(at(5).colour, (Rgb{155, 140, 128}));  // 127.5 to 128
  EXPECT_EQ(at(7).colour, (Rgb{117, 96, 76}));    // 76.5 to 76
  EXPECT_EQ(at(10).tops, (Tops{-580, 1220, -580, 1220, -580}));
  EXPECT_EQ(at(10).left, 640);
  EXPECT_EQ(at(10).colour, (Rgb{60, 30, 0}));
  // While the old target leaves, its label stays, nothing is logged and no box is redrawn.
  for (int tick = 1; tick <= 10; ++tick) {
    EXPECT_EQ(at(tick).label, "for 100 pts") << tick;
    EXPECT_EQ(at(tick).log, "") << tick;
    EXPECT_EQ(at(tick).tileCalls, 0u) << tick;
  }

  // Tick 11: the next target is made and drawn while out of view.
  EXPECT_EQ(at(11).label, "for 250 pts");
  // The new target is created on tick 11, and the log at that tick holds only its entry.
  EXPECT_EQ(at(11).log, "T" + play.TString.Text() + "|");
  EXPECT_EQ(play.TString.Text().size(), 4 + kFiller.size());
  EXPECT_EQ(at(11).tileCalls, 15u);
  // The boxes restart nine steps away on the other side: 120 + 9 × 110 = 1110 and 120 - 9 × 70 =
  // -510. They are back at 120 by tick 20.
  EXPECT_EQ(at(11).tops, (Tops{1110, -510, 1110, -510, 1110}));
  // The label starts at -120 and gains 40 a tick, so it reaches 120 at tick 17 and 240 at tick 20.
  EXPECT_EQ(at(11).left, -120);
  EXPECT_EQ(at(11).colour, (Rgb{79, 52, 26}));  // 25.5 to 26

  // Arriving: even boxes come up from below, odd ones down from above, the label from the left.
  EXPECT_EQ(at(17).colour, (Rgb{193, 184, 178}));
  EXPECT_EQ(at(17).left, 120);
  EXPECT_EQ(at(20).tops, (Tops{120, 120, 120, 120, 120}));
  EXPECT_EQ(at(20).left, 240);
  // At tick 20 the positions are home but the colour is one step short of white.
  EXPECT_EQ(at(20).colour, (Rgb{250, 250, 255}));
  // After tick 11 the log does not change and the boxes are not drawn again.
  for (int tick = 12; tick <= 22; ++tick) {
    EXPECT_EQ(at(tick).log, at(11).log) << tick;
    EXPECT_EQ(at(tick).tileCalls, 0u) << tick;
  }

  // Tick 21: at rest, white.
  EXPECT_EQ(at(21).colour, kWhite);
  EXPECT_EQ(at(21).left, 240);
  EXPECT_EQ(at(21).tops, (Tops{120, 120, 120, 120, 120}));
  // Once the change is done, ShownTarget catches up with TargetProg and the animation counter is
  // back to 0.
  EXPECT_EQ(show.ShownTarget, 2);
  EXPECT_EQ(show.TargetAnim, 0);
  EXPECT_EQ(at(22).colour, kWhite);
}

// Moving from target 1 to 17 runs the full 21-tick change and leaves a target of filler only.
TEST_F(TargetStrip, SeventeenthTargetShowsFiveEmptySlots) {
  game.HardTarget(1);
  game.RefreshTarget();
  play.TargetProg = 17;
  for (int tick = 1; tick <= 21; ++tick)
    game.RefreshTarget();
  EXPECT_EQ(play.TString.Text(), kFiller);
  EXPECT_EQ(show.TLabel, "for 50,000 pts");
  const auto pictures = CallsStartingWith(*rec.log, "TargetTile");
  // The last 15 calls are the redraw at the swap, and all five of its pictures are the empty slot
  // image.
  EXPECT_EQ(std::count_if(pictures.end() - 15, pictures.end(),
                          [](const std::string& call) {
                            return call.find("Picture TargetImg(5)") != std::string::npos;
                          }),
            5);
}

}  // namespace
}  // namespace korvu::test
