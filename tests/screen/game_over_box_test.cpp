// The game-over box: fading in over fifteen ticks with the score counting up, the result rows
// with their comparison icons, the hi-score position, and the reset when the player leaves.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "support/fixtures.h"
#include "support/recording_canvas.h"

namespace korvu::test {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;

// Fixture for a finished game whose game-over box is showing. Its figures are fixed so that every
// printed value, position and colour can be worked out by hand.
class GameOverBoxTest : public GameTest {
 protected:
  // GameOver and ShowMsg together let PaintGOBox draw; with GameOver at 0 the last test gets no
  // calls at all.
  GameOverBoxTest() {
    play.GameOver = 1;
    play.ShowMsg = kMsgGameOver;
    play.Score = 12350;
    play.HandsMade = 123;
    play.Lv = 3;
    // Level 3 with Exp 31 of NLv 52 prints as 3.59. 31 / 52 is about 0.596, and the fraction is
    // cut rather than rounded, so it does not show as 3.60.
    play.NLv = 52;
    play.Exp = 31;  // 59.6 % of the gauge
    // Printed as "Targets Made: 3", one less than TargetProg.
    play.TargetProg = 4;
    // Printed as 00:12:05, because 725 = 12 × 60 + 5.
    play.GameTime = 725;
    // A rank of 0 prints "Unranked".
    play.NewHs = 0;
    // One finished game, this one, leaves nothing to compare with, so no comparison icons are
    // drawn.
    profile.GamesFinished = 1;
  }

  // Clearing the log first means it holds only this tick's calls. An argument of 0 advances the
  // box by one tick; -1 resets it.
  void Tick() {
    rec.log->clear();
    game.PaintGOBox(0);
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i)
      Tick();
  }
  // Returns the logged calls with the given prefix, in the order they were drawn.
  std::vector<std::string> Calls(const std::string& prefix) const {
    return CallsStartingWith(*rec.log, prefix);
  }
  // The value printed in the row at height y.
  std::string RowValue(int y) const {
    // Only the values use white bold; the labels at the same height are yellow and not bold, so
    // they never match. The whole call is returned, or an empty string if no value sits at y.
    const std::string at = "," + std::to_string(y) + " rgb(255,255,255) MS Sans Serif 12 bold";
    for (const auto& call : Calls("GOBox Print ")) {
      if (call.find(at) != std::string::npos) return call;
    }
    return "";
  }

  // Bound to game, so each draw call on its canvases is appended to log as one text line.
  RecordingCanvases rec{game};
};

TEST_F(GameOverBoxTest, FadesInOverFifteenTicksWhileTheScoreCountsUp) {
  struct Step {
    int tick;
    std::string score;  // right-aligned at 2950, 100 twips per character
    std::string grey;
  };
  // The grey of the LVMix fill is Int(250 × tick / 15). Tick 7 gives Int(116.7) = 116, and from
  // tick 15 on it stays at 250. Each value is placed at 2950 minus 100 per character: "5,763" has
  // 5 characters, so it goes at 2450.
  const Step steps[] = {
      {1, "GOBox Print 823 at 2650,1250", "rgb(16,16,16)"},         // Int(12350 / 15)
      {7, "GOBox Print 5,763 at 2450,1250", "rgb(116,116,116)"},    // Int(7 / 15 * 12350)
      {14, "GOBox Print 11,526 at 2350,1250", "rgb(233,233,233)"},  // Int(14 / 15 * 12350)
      {15, "GOBox Print 12,350 at 2350,1250", "rgb(250,250,250)"},
      {40, "GOBox Print 12,350 at 2350,1250", "rgb(250,250,250)"},
  };
  // Counts the ticks already run, so each step advances only by the difference. This requires the
  // steps to be listed in rising tick order.
  int tick = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.tick);
    Ticks(step.tick - tick);
    tick = step.tick;
    EXPECT_EQ(RowValue(1250), step.score + " rgb(255,255,255) MS Sans Serif 12 bold");
    const auto fill = Calls("LVMix FilledBox 0,0-");
    // Exactly one LVMix fill is drawn per tick; its colour is the fade's grey.
    ASSERT_EQ(fill.size(), 1u);
    EXPECT_NE(fill[0].find(" " + step.grey + " "), std::string::npos) << fill[0];
  }
}

TEST_F(GameOverBoxTest, ShowsTheResultsRightAlignedAndTheTexts) {
  // After 15 ticks the box is fully in. Order is not checked, but every print must appear exactly
  // once and no others may appear. Rows are 350 twips apart from 1250 down. Each value is
  // right-aligned at 2950: "00:12:05" has 8 characters, so it goes at 2150.
  Ticks(15);
  const std::string yellow12 = " rgb(255,255,0) MS Sans Serif 12";
  const std::string white12 = " rgb(255,255,255) MS Sans Serif 12 bold";
  EXPECT_THAT(Calls("GOBox Print "),
              UnorderedElementsAreArray(std::vector<std::string>{
                  "GOBox Print Game Over! at 550,200 rgb(255,255,0) MS Sans Serif 24",
                  "GOBox Print Hi-Score Position: Unranked at 450,850 rgb(190,190,130) MS Sans "
                  "Serif 10",
                  "GOBox Print Final Score: at 100,1250" + yellow12,
                  "GOBox Print 12,350 at 2350,1250" + white12,
                  "GOBox Print Total Hands Made: at 100,1600" + yellow12,
                  "GOBox Print 123 at 2650,1600" + white12,
                  "GOBox Print Level Reached: at 100,1950" + yellow12,
                  "GOBox Print 3.59 at 2550,1950" + white12,  // the fraction cut, not rounded
                  "GOBox Print Targets Made: at 100,2300" + yellow12,
                  "GOBox Print 3 at 2850,2300" + white12,
                  "GOBox Print Game Time: at 100,2650" + yellow12,
                  "GOBox Print 00:12:05 at 2150,2650" + white12,
                  "GOBox Print Select the menu button to exit at 100,3235 rgb(100,100,100) MS Sans "
                  "Serif 8",
              }));
}

// A black box with a white border whose two corners are blackened and cut, blended through the
// grey of LVMix and ORed onto the middle of the board, whose star under it is first dimmed (down
// to a grey of 90 once the box is in) so the labels over it stay readable.
TEST_F(GameOverBoxTest, BorderWithCutCornersAndBlendOntoTheBoard) {
  // Three ticks is mid-fade, so the board dimming is 255 - 165 × 3 / 15 = 222.
  Ticks(3);
  std::vector<std::string> shapes;
  for (const auto& call : *rec.log) {
    // Keeps the shapes, clears and blits; drops prints and pictures.
    if (call.rfind("GOBox Print", 0) != 0 && call.rfind("GOBox Picture", 0) != 0) {
      shapes.push_back(call);
    }
  }
  ASSERT_GE(shapes.size(), 3u);
  EXPECT_EQ(shapes[0], "GOBox Cls");
  EXPECT_EQ(shapes[1], "LVMix Cls");
  // From the fourth kept call on, the sequence must match exactly. The box is 3615 × 3495 twips,
  // which blits as 241 × 233, i.e. 15 twips per pixel. The destination is printed unrounded.
  EXPECT_EQ(std::vector<std::string>(shapes.begin() + 3, shapes.end()),
            (std::vector<std::string>{"GOBox FilledBox 0,0-3615,3495 rgb(0,0,0) w3",
                                      "GOBox Box 0,0-3615,3495 rgb(255,255,255) w3",
                                      "GOBox Box 0,0-600,600 rgb(0,0,0) w3",
                                      "GOBox Box 3015,2895-3615,3495 rgb(0,0,0) w3",
                                      "GOBox Line 0,600-600,0 rgb(255,255,255) w3",
                                      "GOBox Line 3615,2895-3015,3495 rgb(255,255,255) w3",
                                      "LVMix Blit GOBox 0,0 241x233 to 0,0 241x233 and",
                                      // The board under the box dimmed: 255 - 165 x 3/15.
                                      "GOBox FilledBox 0,0-3615,3495 rgb(222,222,222) w3",
                                      "PBox Blit GOBox 0,0 241x233 to "
                                      "46.1666666666667,50.1666666666667 241x233 and",
                                      "PBox Blit LVMix 0,0 241x233 to "
                                      "46.1666666666667,50.1666666666667 241x233 or"}));
}

TEST_F(GameOverBoxTest, OnceInTheBoxDimsTheBoardUnderItToAGreyOf90) {
  // Past 15 ticks the dimming formula reaches its end: 255 - 165 = 90. The box's black fill comes
  // first.
  Ticks(20);
  EXPECT_THAT(Calls("GOBox FilledBox"),
              ElementsAre("GOBox FilledBox 0,0-3615,3495 rgb(0,0,0) w3",
                          "GOBox FilledBox 0,0-3615,3495 rgb(90,90,90) w3"));
}

TEST_F(GameOverBoxTest, FirstFinishedGameShowsNoComparisonIcons) {
  // The setting holds even with SumScores equal to Score.
  profile.GamesFinished = 1;
  profile.SumScores = 12350;
  Ticks(15);
  EXPECT_TRUE(Calls("GOBox Picture").empty());
}

// Icons: 0 above the average, 1 below, 2 equal (raised 10 twips), 3 a star at or above the record
// (20 left and 30 up). Averages of scores, hands and targets are cut to whole numbers; the level
// is compared unrounded. The target record holds the number of the target reached, one more than
// the targets made.
TEST_F(GameOverBoxTest, ComparisonIconsAgainstAveragesAndRecords) {
  struct Case {
    const char* name;
    double sumScores, sumHands, sumLevels, sumTargets;
    double bestScore, mostHands, highestLevel, highestTarget;
    std::vector<std::string> icons;
  };
  // Worked first case over 3 games. Scores: 37051 / 3 = 12350.33, cut to 12350, equals Score, so
  // icon 2. Hands: 300 / 3 = 100, below 123, so icon 0. Levels: 10.78 / 3 = 3.5933, below the
  // unrounded 3 + 31/52 = 3.5962, so icon 0. Targets: 11 / 3 is cut to 3, equal, so icon 2. For
  // the target record, TargetProg 4 against a record of 4 gives no star; against 3 it gives one.
  const Case cases[] = {
      {"equal, above, above, equal",
       37051,
       300,
       10.78,
       11,
       20000,
       200,
       5,
       6,
       {"GOBox Picture LVScorePic(2) at 3180,1315 or",
        "GOBox Picture LVScorePic(0) at 3180,1675 or",
        "GOBox Picture LVScorePic(0) at 3180,2025 or",
        "GOBox Picture LVScorePic(2) at 3180,2365 or"}},
      {"all below",
       40000,
       600,
       12,
       15,
       20000,
       200,
       5,
       6,
       {"GOBox Picture LVScorePic(1) at 3180,1325 or",
        "GOBox Picture LVScorePic(1) at 3180,1675 or",
        "GOBox Picture LVScorePic(1) at 3180,2025 or",
        "GOBox Picture LVScorePic(1) at 3180,2375 or"}},
      {"records equalled or beaten",
       40000,
       600,
       12,
       15,
       12350,
       100,
       3.59,
       5,
       {"GOBox Picture LVScorePic(3) at 3160,1295 or",
        "GOBox Picture LVScorePic(3) at 3160,1645 or",
        "GOBox Picture LVScorePic(3) at 3160,1995 or",
        "GOBox Picture LVScorePic(1) at 3180,2375 or"}},
      {"as many targets as the best game",
       40000,
       600,
       12,
       15,
       20000,
       200,
       5,
       4,
       {"GOBox Picture LVScorePic(1) at 3180,1325 or",
        "GOBox Picture LVScorePic(1) at 3180,1675 or",
        "GOBox Picture LVScorePic(1) at 3180,2025 or",
        "GOBox Picture LVScorePic(1) at 3180,2375 or"}},
      {"one target more than the best game",
       40000,
       600,
       12,
       15,
       20000,
       200,
       5,
       3,
       {"GOBox Picture LVScorePic(1) at 3180,1325 or",
        "GOBox Picture LVScorePic(1) at 3180,1675 or",
        "GOBox Picture LVScorePic(1) at 3180,2025 or",
        "GOBox Picture LVScorePic(3) at 3160,2345 or"}},
  };
  // Each case changes only the profile and draws one cleared tick, so only that case's icons are
  // compared.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Three games finished makes the averages divide by 3.
    profile.GamesFinished = 3;
    profile.SumScores = c.sumScores;
    profile.SumHands = c.sumHands;
    profile.SumLevels = c.sumLevels;
    profile.SumTargets = c.sumTargets;
    profile.BestScore = c.bestScore;
    profile.MostHands = c.mostHands;
    profile.HighestLevel = c.highestLevel;
    profile.HighestTarget = c.highestTarget;
    Tick();
    EXPECT_EQ(Calls("GOBox Picture"), c.icons);
  }
}

TEST_F(GameOverBoxTest, HiScorePositionIsCentredOnItsWord) {
  struct Case {
    int rank;
    std::string print;
  };
  // Rank 0 prints "Unranked" at x 450, while a named rank prints at 600.
  const Case cases[] = {
      {0, "GOBox Print Hi-Score Position: Unranked at 450,850"},
      {3, "GOBox Print Hi-Score Position: Third at 600,850"},
      {101, "GOBox Print Hi-Score Position: 101st at 600,850"},
  };
  for (const Case& c : cases) {
    play.NewHs = c.rank;
    Tick();
    EXPECT_EQ(Calls("GOBox Print Hi-Score"),
              (DrawLog{c.print + " rgb(190,190,130) MS Sans Serif 10"}));
  }
}

TEST_F(GameOverBoxTest, LeavingResetsThePhaseAndDrawsNothing) {
  // The box is reset mid-fade. The tick after the reset prints Int(12350 / 15) = 823 again,
  // showing that the count starts over.
  Ticks(10);
  rec.log->clear();
  game.PaintGOBox(-1);
  EXPECT_TRUE(rec.log->empty());
  Tick();
  EXPECT_EQ(RowValue(1250), "GOBox Print 823 at 2650,1250 rgb(255,255,255) MS Sans Serif 12 bold");
}

TEST_F(GameOverBoxTest, NothingIsDrawnWhileTheGameRuns) {
  // ShowMsg still names the game-over box; GameOver at 0 alone keeps it from drawing.
  play.GameOver = 0;
  Ticks(3);
  EXPECT_TRUE(rec.log->empty());
}

}  // namespace
}  // namespace korvu::test
