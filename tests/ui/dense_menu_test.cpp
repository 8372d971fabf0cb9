// The menu and the profile windows on a screen of two device pixels a pixel: the menu's pane text
// must match the same text drawn directly at twice the size, not the one-times drawing blown up,
// and the pictures beside it are the ones drawn for that density.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdlib>

#include "assets/picture_drawing.h"
#include "support/dense_images.h"
#include "windows/menu_window.h"
#include "windows/profile_select_window.h"
namespace korvu::test {
namespace {

// The whole program at 200 %: set before the test's application object is made.
const bool kScaled = [] { return qputenv("QT_SCALE_FACTOR", "2"); }();

const QtPictures& Pictures() {
  static const QtPictures pictures;
  return pictures;
}

class DenseMenuTest : public ::testing::Test {
 protected:
  DenseMenuTest()
      : storage(folder.path().toStdString(), profile, hiScores, reports, store, noise),
        game(profile, hiScores, random, cosmetic),
        gameWindow(game, Pictures()),
        menu(profile, hiScores, game, menuNoise),
        select(storage, profile, hiScores),
        window(menu, gameWindow, select, storage, profile, Pictures()) {
    profile.ProfileName = "Tester.dat";
    profile.GamesFinished = 12;
    profile.GamesStarted = 345;
    gameWindow.FreezeTimers();
    window.FreezeTimers();
  }

  QTemporaryDir folder;
  Profile profile;
  HiScoreList hiScores;
  CollectedReports reports;
  TextStore store;
  Random noise{3};
  Storage storage;
  Random random{7};
  Random cosmetic{8};
  Game game;
  GameWindow gameWindow;
  Random menuNoise{9};
  Menu menu;
  ProfileSelect select;
  MenuWindow window;
};

// A line of the totals pane, as the window shows it at 200 %.
TEST_F(DenseMenuTest, PaneTextMatchesADirectDoubleDrawing) {
  ASSERT_EQ(window.devicePixelRatioF(), 2);
  EXPECT_EQ(window.Area().scale(), 2);
  menu.State.Pane = menu.State.SwitchPane = kTotals;
  window.Tick();
  const QImage shot = window.Snapshot();
  ASSERT_EQ(shot.size(), window.size() * 2);

  // "Total Games Finished / Started:  12 / 345" is printed at (3000, kH - 900) twips, that is
  // (200, 358) pixels, on the pane's green; the piece of the window around it.
  const QRect piece(196, 354, 380, 28);
  const QString text = "Total Games Finished / Started:  12 / 345";
  const auto drawn = [&](int scale) {
    QImage image(piece.size() * scale, QImage::Format_RGB32);
    image.fill(QColor(0, 65, 0));
    QPainter p(&image);
    p.scale(scale, scale);
    const QFont font = ToQFont({"MS Sans Serif", 12, false});
    p.setFont(font);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(250, 250, 250));
    p.drawText(QPointF(200 - piece.x(), 358 - piece.y() + QFontMetricsF(font, &image).ascent()),
               text);
    return image;
  };
  const QImage shown = Plain(shot.copy(QRect(piece.topLeft() * 2, piece.size() * 2)));
  const double toDirect = MeanDifference(shown, drawn(2));
  const double toDoubled = MeanDifference(shown, Doubled(drawn(1)));
  EXPECT_LT(toDirect, 0.5);
  EXPECT_GT(toDoubled, 4 * toDirect + 1.0);
}

// The column's pictures are painted from their drawing at the screen's density, pixel for pixel.
TEST_F(DenseMenuTest, ColumnPicturesAreDrawnAtTheScreensDensity) {
  menu.State.Pane = menu.State.SwitchPane = kTotals;
  window.Tick();
  const QImage shot = Plain(window.Snapshot());
  // The About wheel rests at (0, 5400) twips, (0, 360) pixels.
  const QImage wheel = Plain(Pictures().Image({PictureName::AboutWheel, 0}, 2));
  ASSERT_EQ(wheel.size(), QSize(26, 26) * 2);
  EXPECT_EQ(shot.copy(QRect(QPoint(0, 720), wheel.size())), wheel);
  EXPECT_NE(wheel, Doubled(Plain(Pictures().Image({PictureName::AboutWheel, 0}))));
}

// The profile list and its pictures at 200 %: the window's picture holds twice its pixels, the
// list is drawn at that density and the title is its dense drawing.
TEST_F(DenseMenuTest, ProfileSelectionDrawsAtTheScreensDensity) {
  ProfileSelectWindow selection(select, storage, profile, Pictures());
  selection.FreezeTimer();
  selection.Tick();
  EXPECT_EQ(selection.PBox().scale(), 2);
  EXPECT_EQ(selection.PBox().image().size(), (selection.PBox().LogicalSize() * 2).toSize());
  const QImage shot = Plain(selection.Snapshot());
  ASSERT_EQ(shot.size(), selection.size() * 2);
  // The title lies at (1200, 0) twips, (80, 0) pixels; its last rows are under the list's label.
  const QImage title =
      Plain(Pictures().Image({PictureName::ProfileTitle, 0}, 2)).copy(0, 0, 638, 480);
  EXPECT_EQ(shot.copy(QRect(QPoint(160, 0), title.size())), title);
  EXPECT_NE(title,
            Doubled(Plain(Pictures().Image({PictureName::ProfileTitle, 0}))).copy(0, 0, 638, 480));
}

}  // namespace
}  // namespace korvu::test
