// Calm motion shortens what only moves to its end state (the flying tiles, the rising points,
// the counting score, the boxes' fades, the menu's curtain and name fade) and changes nothing
// the rules play on: a seeded game plays the same with it on or off.
#include <gmock/gmock.h>

#include "menu/menu.h"
#include "platform/play_options.h"
#include "support/fixtures.h"
#include "support/recording_canvas.h"

namespace korvu::test {
namespace {

// Restores the options of the process at the end of a test.
class CalmMotionTest : public GameTest {
 protected:
  ~CalmMotionTest() override { SetPlayOptions({}); }
};

struct SeededRun {
  Play play;
  int flyingTicks = 0;     // ticks with the hand's tiles in the air
  int countingTicks = 0;   // ticks with the shown score behind the score
  int fadingBoxTicks = 0;  // ticks with a box half faded
};

// A game from a fixed seed, played by taking the best hand whenever the board accepts one and
// dismissing every box a few ticks after it comes up.
SeededRun PlaySeededGame(bool calm, int ticks) {
  SetPlayOptions({.calmMotion = calm});
  Profile profile;
  profile.ProfileName = "Calm.dat";
  HiScoreList hiScores;
  hiScores.InitRankWords();
  Random random(42);
  Random cosmetic(43);
  Game game(profile, hiScores, random, cosmetic);
  RecordingCanvases canvases(game);
  game.ResetGame();
  SeededRun run;
  for (int tick = 0; tick < ticks; ++tick) {
    Play& play = game.play;
    if (play.ShowMsg > 0 && tick % 4 == 0) {
      game.MouseUp(1, 0, 0);
    } else if (play.AbleAction == 1 && play.ShowMsg <= 0 && play.GameOver == 0 && tick % 3 == 0) {
      const PricedLine line = game.BestLine();
      game.MouseDown(1, line.x1 * 500 + 250, line.y1 * 500 + 250);
      game.MouseMove(line.x2 * 500 + 250, line.y2 * 500 + 250);
      game.MouseUp(1, 0, 0);
    }
    game.Timer1Tick();
    if (tick % 20 == 0) game.Timer2Tick();
    const Show& show = game.painter().show();
    run.flyingTicks += show.BitVX != 0;
    run.countingTicks += show.ShownScore != play.Score;
    for (int phase : show.BoxPhase)
      run.fadingBoxTicks += phase > 0 && phase < 5;
  }
  run.play = game.play;
  return run;
}

TEST_F(CalmMotionTest, ASeededGamePlaysTheSameWithCalmMotion) {
  const SeededRun lively = PlaySeededGame(false, 4000);
  const SeededRun calm = PlaySeededGame(true, 4000);
  ASSERT_GT(lively.play.HandsMade, 20);
  EXPECT_EQ(calm.play, lively.play);
  EXPECT_EQ(calm.play.BestFile, lively.play.BestFile);
  EXPECT_EQ(calm.play.Score, lively.play.Score);
  // ... while what only moves ends at once.
  EXPECT_GT(lively.flyingTicks, 0);
  EXPECT_GT(lively.countingTicks, 0);
  EXPECT_GT(lively.fadingBoxTicks, 0);
  EXPECT_EQ(calm.flyingTicks, 0);
  EXPECT_EQ(calm.countingTicks, 0);
  EXPECT_EQ(calm.fadingBoxTicks, 0);
}

TEST_F(CalmMotionTest, TheMenuChangesPaneWithoutItsCurtain) {
  SetPlayOptions({.calmMotion = true});
  Menu menu(profile, hiScores, game, cosmetic);
  menu.Load();
  auto log = std::make_shared<DrawLog>();
  RecordingCanvas area{"Area", log};
  RecordingCanvas curtain{"Curtain", log};
  menu.State.Pane = kTotals;
  menu.Click(MenuButton::PlayGame);
  menu.Tick(area, curtain);
  EXPECT_EQ(menu.State.Pane, kPlay);
  EXPECT_EQ(menu.State.F1Prog, 0);
  EXPECT_EQ(menu.State.dF1Prog, 0);
  EXPECT_FALSE(menu.State.Frame4Covering);
  EXPECT_DOUBLE_EQ(menu.State.Frame3Width, 450);
  // A chosen profile's name is lit at once.
  menu.State.LightName = 1;
  menu.State.F1Prog = 7;
  menu.State.dF1Prog = 1;
  menu.State.SwitchPane = kTotals;
  menu.Tick(area, curtain);
  EXPECT_EQ(menu.State.Pane, kTotals);
  EXPECT_EQ(menu.State.Label1Colour, (Rgb{250, 250, 250}));
}

}  // namespace
}  // namespace korvu::test
