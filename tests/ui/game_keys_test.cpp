// The game window's keys offscreen: the focus cell shows only once a key has been used and goes
// with the mouse; the leave-game panel answers the arrows, Enter and Escape.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "support/fixtures.h"
#include "windows/game_window.h"

namespace korvu::test {
namespace {

const QtPictures& Pictures() {
  static const QtPictures pictures;
  return pictures;
}

class GameKeysTest : public ::testing::Test {
 protected:
  GameKeysTest() : game(profile, hiScores, random, cosmetic), window(game, Pictures()) {
    profile.ProfileName = "Tester.dat";
    hiScores.InitRankWords();
    window.FreezeTimers();
    game.ResetGame();
    SetBoard(game.play, With(DeadBoard(), 0, 0, kAcross, {"22", "22", "22"}));
    game.Timer1Tick();
    window.ShowGame();
  }
  void Key(Qt::Key key) { QTest::keyClick(&window, key); }
  // The pixels of a cell of the board in window pixels, less a pixel at each edge.
  QImage CellImage(const QImage& shot, int c, int r) const {
    const double cell = window.BoardSide() / 10 / 15;
    return shot.copy(static_cast<int>(GameWindow::kBoardLeft / 15 + c * cell) + 1,
                     static_cast<int>(GameWindow::kBoardTop / 15 + r * cell) + 1,
                     static_cast<int>(cell) - 2, static_cast<int>(cell) - 2);
  }
  static bool HasGold(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == qRgb(255, 210, 0)) return true;
      }
    }
    return false;
  }

  Profile profile;
  HiScoreList hiScores;
  Random random{7};
  Random cosmetic{8};
  Game game;
  GameWindow window;
};

TEST_F(GameKeysTest, TheFocusCellShowsOnlyAfterAKeyAndGoesWithTheMouse) {
  const QImage before = window.Snapshot();
  EXPECT_FALSE(HasGold(CellImage(before, 0, 0)));
  Key(Qt::Key_Right);
  const QImage focused = window.Snapshot();
  EXPECT_TRUE(HasGold(CellImage(focused, 1, 0)));
  EXPECT_FALSE(HasGold(CellImage(focused, 0, 0)));
  EXPECT_EQ(CellImage(focused, 5, 5), CellImage(before, 5, 5));  // the rest of the board as it was

  // A click on the board hides it until the next key.
  const double cell = window.BoardSide() / 10 / 15;
  QTest::mouseClick(&window, Qt::RightButton, {},
                    QPoint(static_cast<int>(GameWindow::kBoardLeft / 15 + 5.5 * cell),
                           static_cast<int>(GameWindow::kBoardTop / 15 + 5.5 * cell)));
  EXPECT_FALSE(HasGold(CellImage(window.Snapshot(), 1, 0)));
}

TEST_F(GameKeysTest, AHandMadeWithTheKeys) {
  for (Qt::Key key : {Qt::Key_Left, Qt::Key_Space, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return})
    Key(key);
  game.Timer1Tick();
  EXPECT_EQ(game.play.HandsMade, 1);
}

TEST_F(GameKeysTest, TheLeaveGamePanelAnswersTheKeys) {
  QSignalSpy left(&window, &GameWindow::Left);
  Key(Qt::Key_Escape);
  ASSERT_TRUE(game.host.SAQVisible);
  Key(Qt::Key_Escape);  // Cancel
  EXPECT_FALSE(game.host.SAQVisible);
  EXPECT_EQ(game.play.AbleAction, 1);

  Key(Qt::Key_Escape);
  Key(Qt::Key_Down);  // Quit, Don't Save
  Key(Qt::Key_Down);  // Cancel
  Key(Qt::Key_Down);  // round to Save & Quit
  Key(Qt::Key_Up);    // back to Cancel
  Key(Qt::Key_Return);
  EXPECT_FALSE(game.host.SAQVisible);
  EXPECT_TRUE(window.isVisible());

  Key(Qt::Key_Escape);
  Key(Qt::Key_Tab);  // Quit, Don't Save
  Key(Qt::Key_Return);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(left.count(), 1);
  EXPECT_FALSE(profile.Saved.SGExists);
}

}  // namespace
}  // namespace korvu::test
