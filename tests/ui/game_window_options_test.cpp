// The game window and the player's options and screen: colour shapes turned on and off during a
// game, and the enlarged board drawn at the size it is shown at.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "platform/play_options.h"
#include "support/fixtures.h"
#include "windows/game_window.h"

namespace korvu::test {
namespace {

const QtPictures& Pictures() {
  static const QtPictures pictures;
  return pictures;
}

class GameWindowOptionsTest : public ::testing::Test {
 protected:
  GameWindowOptionsTest() : game(profile, hiScores, random, cosmetic), window(game, Pictures()) {
    profile.ProfileName = "Tester.dat";
    hiScores.InitRankWords();
    window.FreezeTimers();
    game.ResetGame();
    while (game.play.AbleAction != 1)
      game.Timer1Tick();
    window.ShowGame();
  }
  ~GameWindowOptionsTest() override { SetPlayOptions({}); }

  // The target frame with its five tiles, as the window shows them.
  QImage TargetStrip() { return window.Snapshot().copy(QRect(0, 0, 240, 100)); }

  Profile profile;
  HiScoreList hiScores;
  Random random{5};
  Random cosmetic{6};
  Game game;
  GameWindow window;
};

// The target strip takes the shapes as soon as the window hears of the change (the board with its
// next tick), and gives them back exactly as it was.
TEST_F(GameWindowOptionsTest, TargetStripFollowsTheColourShapesOption) {
  const QImage plain = TargetStrip();
  const QImage board = window.PBox2().image();
  // Freezing the timers again passes the window's step after every event, as an input would.
  SetPlayOptions({.colourShapes = true});
  window.FreezeTimers();
  const QImage shaped = TargetStrip();
  EXPECT_NE(shaped, plain);
  game.Timer1Tick();
  window.FreezeTimers();
  EXPECT_NE(window.PBox2().image(), board);

  SetPlayOptions({});
  window.FreezeTimers();
  EXPECT_EQ(TargetStrip(), plain);
  game.Timer1Tick();
  EXPECT_EQ(window.PBox2().image(), board);
}

// At factor 2 the off-screen board is drawn with as many pixels as the visible board shows, and
// the stretch copies it pixel for pixel; at factor 1 both are the 333 pixels of the normal board.
TEST_F(GameWindowOptionsTest, EnlargedBoardIsDrawnAtItsShownSize) {
  for (const double sf : {1.0, 2.0}) {
    window.SetSize(sf);
    game.Timer1Tick();
    const QImage& drawn = window.PBox().image();
    const QImage& shown = window.PBox2().image();
    const int side = static_cast<int>(std::lround(window.BoardSide() / 15));
    EXPECT_EQ(shown.size(), QSize(side, side)) << sf;
    EXPECT_EQ(drawn.size(), shown.size()) << sf;
    EXPECT_EQ(drawn, shown) << sf;
    EXPECT_DOUBLE_EQ(window.PBox().LogicalSize().width(), 333) << sf;
  }
}

// The pop-up boxes and the game-over box are drawn on canvases of the board's density at every
// factor, so that laying them onto the enlarged board copies them pixel for pixel.
TEST_F(GameWindowOptionsTest, BoxesAreDrawnAtTheEnlargedBoardsDensity) {
  for (const double sf : {1.0, 1.5, 2.0}) {
    window.SetSize(sf);
    ASSERT_EQ(window.SizeFactor(), sf);
    const GameCanvases& given = game.painter().Given();
    const double boardScale = window.PBox().scale();
    EXPECT_EQ(boardScale, window.PBox2().image().width() / 333.0) << sf;
    for (Canvas* box : {given.LVPic, given.LVMix, given.GOBox}) {
      const auto* canvas = dynamic_cast<const QtCanvas*>(box);
      ASSERT_NE(canvas, nullptr);
      EXPECT_EQ(canvas->scale(), boardScale) << sf;
    }
  }
}

}  // namespace
}  // namespace korvu::test
