// The game window offscreen: a game played with mouse events on the window, and what the window
// shows where it matters.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "assets/side_panel.h"
#include "support/fixtures.h"
#include "windows/game_window.h"

namespace korvu::test {
namespace {

const QtPictures& Pictures() {
  static const QtPictures pictures;
  return pictures;
}

class GameWindowTest : public ::testing::Test {
 protected:
  GameWindowTest() : game(profile, hiScores, random, cosmetic), window(game, Pictures()) {
    profile.ProfileName = "Tester.dat";
    hiScores.InitRankWords();
    window.FreezeTimers();  // the test ticks the engine itself
  }

  // A new game on a resting board, shown.
  void StartOn(const Rows& rows) {
    game.ResetGame();
    SetBoard(game.play, rows);
    game.Timer1Tick();
    window.ShowGame();
  }
  // The centre of a cell in window pixels.
  QPoint Cell(int c, int r) const {
    const double cell = window.BoardSide() / 10 / 15;
    return QPoint(static_cast<int>(GameWindow::kBoardLeft / 15 + (c + 0.5) * cell),
                  static_cast<int>(GameWindow::kBoardTop / 15 + (r + 0.5) * cell));
  }
  void Drag(int c1, int r1, int c2, int r2) {
    QTest::mousePress(&window, Qt::LeftButton, {}, Cell(c1, r1));
    QTest::mouseMove(&window, Cell(c2, r2));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, Cell(c2, r2));
  }
  void Click(QPoint at) {
    QTest::mousePress(&window, Qt::LeftButton, {}, at);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, at);
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i)
      game.Timer1Tick();
  }
  // A mouse event at a point of the window, which may fall between pixels.
  void Send(QEvent::Type type, QPointF at) {
    QMouseEvent event(
        type, at, window.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
  }
  // A drag of the size grip, pressed at its centre, whose dragged corner (the grip's top-left in
  // window twips) ends at (nx, ny).
  void DragGripTo(double nx, double ny) {
    const QRectF grip = window.GripRect();
    Send(QEvent::MouseButtonPress, grip.center());
    const QPointF to = grip.center() + QPointF(nx / 15 - grip.left(), ny / 15 - grip.top());
    Send(QEvent::MouseMove, to);
    Send(QEvent::MouseButtonRelease, to);
  }
  void ShowAt(double stored) {
    window.hide();
    profile.BoardScale = stored;
    window.ShowGame();
  }
  // A pixel of the off-screen board at twips (x, y).
  QColor Board(double x, double y) { return window.PBox().image().pixelColor(x / 15, y / 15); }

  Profile profile;
  HiScoreList hiScores;
  Random random{7};
  Random cosmetic{8};
  Game game;
  GameWindow window;
};

int Brightness(QColor c) {
  return c.red() + c.green() + c.blue();
}

// A still board stops the window's ticks; a click on the board starts them again. A multiplier
// block's glow keeps them going.
TEST_F(GameWindowTest, AStillBoardRestsUntilTheBoardIsClicked) {
  const struct {
    const char* what;
    std::vector<struct Cell> cells;
    bool rests;
  } cases[] = {
      {"a still board", {}, true},
      {"a multiplier block", {{4, 4, "23M"}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartOn(With(DeadBoard(), c.cells));
    int ticks = 0;
    while (!window.Resting() && ticks < 200) {
      window.Tick();
      ++ticks;
    }
    EXPECT_EQ(window.Resting(), c.rests) << ticks << " ticks";
    if (!c.rests) continue;
    // At rest the window shows the board as a tick would draw it.
    const QImage shown = window.Snapshot();
    game.Timer1Tick();
    EXPECT_EQ(window.Snapshot(), shown);
    QTest::mousePress(&window, Qt::LeftButton, {}, Cell(2, 2));
    EXPECT_FALSE(window.Resting()) << "the press wakes the board";
    QTest::mouseRelease(&window, Qt::LeftButton, {}, Cell(2, 2));
  }
}

TEST_F(GameWindowTest, APlayedHandLevelsUpAndThePanelLeavesTheGame) {
  // A pair to play, and a better hand elsewhere so the pair is no Perfect Start.
  StartOn(With(With(DeadBoard(), 0, 0, kAcross, {"11", "11"}), 7, 9, kAcross, {"44", "44", "44"}));
  game.play.Exp = game.play.NLv - 2;
  Drag(0, 0, 1, 0);
  Ticks(1);
  EXPECT_EQ(game.play.HandsMade, 1);
  EXPECT_EQ(game.play.Score, 25);
  Ticks(1);
  EXPECT_EQ(game.play.ShowMsg, kMsgLevelUp);
  EXPECT_EQ(game.play.Lv, 2);

  // The level-up box fades in over the board: dark under its mask, the board still showing at
  // the cut corners.
  Ticks(6);
  ASSERT_EQ(game.painter().show().BoxPhase[kMsgLevelUp - 1], 5);
  const double left = 2500 - 2865 / 2.0, top = 2500 - 2655 / 2.0;
  EXPECT_EQ(Board(left + 2700, top + 1000), QColor(100, 0, 0)) << "the box's background";
  EXPECT_GT(Brightness(Board(left + 60, top + 60)), 60) << "the board at the top-left cut";
  EXPECT_GT(Brightness(Board(left + 2865 - 60, top + 2655 - 60)), 60)
      << "the board at the bottom-right cut";

  // Dismissed with a click on the board once it rests.
  for (int i = 0; i < 200 && game.play.AbleAction != 1; ++i)
    Ticks(1);
  QTest::mouseClick(&window, Qt::LeftButton, {}, Cell(5, 5));
  EXPECT_EQ(game.play.ShowMsg, 0);
  EXPECT_EQ(game.play.LvScore, 0);

  // Main Menu opens the panel; Quit, Don't Save leaves the game.
  QSignalSpy leftSignal(&window, &GameWindow::Left);
  Click(QPoint((530 + 1290) / 15, (4840 + 262) / 15));
  ASSERT_TRUE(game.host.SAQVisible);
  EXPECT_EQ(game.play.AbleAction, 0);
  const double panelLeft = GameWindow::kBoardLeft + window.BoardSide() / 2 - 3375 / 2.0;
  const double panelTop = window.WindowHeight() / 2 - 2535 / 2.0;
  Click(QPoint(static_cast<int>((panelLeft + 120 + 1500) / 15),
               static_cast<int>((panelTop + 1200 + 250) / 15)));
  EXPECT_FALSE(game.host.SAQVisible);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(leftSignal.count(), 1);
  EXPECT_FALSE(game.host.Timer1Enabled);
}

TEST_F(GameWindowTest, TheGaugeFillsFromTwelveOClockClockwise) {
  StartOn(DeadBoard());
  game.play.Exp = 5;  // a fifth of 25: from 12 o'clock to about 1 o'clock, clockwise
  Ticks(30);
  const QImage& gauge = window.Snapshot().copy(8, 256, 225, 53);
  // Centre of the gauge in LvBox pixels: (3005, 390) twips; radius about 20 pixels.
  const auto green = [&](double angle) {
    const QColor c = gauge.pixelColor(static_cast<int>(200.3 + 20 * std::cos(angle)),
                                      static_cast<int>(26 - 20 * std::sin(angle)));
    return c.green() > 100 && c.green() > c.red() + 40;
  };
  EXPECT_TRUE(green(1.4)) << "just right of twelve o'clock";
  EXPECT_TRUE(green(0.5)) << "two o'clock";
  EXPECT_FALSE(green(1.8)) << "left of twelve o'clock";
  EXPECT_FALSE(green(0.0)) << "three o'clock";
}

TEST_F(GameWindowTest, AMultiplierBlocksNumberIsInItsTint) {
  StartOn(With(DeadBoard(), 4, 4, kAcross, {"24M"}));
  game.painter().show().GlowFrame = -30;  // between glows
  Ticks(1);
  const QImage tile = window.PBox().image().copy(4 * 500 / 15 + 2, 4 * 500 / 15 + 2, 30, 30);
  int tinted = 0;
  for (int y = 0; y < tile.height(); ++y) {
    for (int x = 0; x < tile.width(); ++x) {
      const QColor c = tile.pixelColor(x, y);
      if (c.red() > 100 && c.green() > 230 && c.blue() > 100 && c.blue() < 170) ++tinted;
    }
  }
  EXPECT_GT(tinted, 5) << "green's tint RGB(128, 255, 128)";
}

TEST_F(GameWindowTest, TheFloatingScoreRises) {
  StartOn(With(DeadBoard(), 0, 0, kAcross, {"11", "11"}));
  game.painter().show().GlowFrame = -100000;  // a still board: only the score changes the picture
  Ticks(1);
  const QImage still = window.PBox().image().copy();
  game.play.TScore = 375;
  game.painter().show().TScoreOf = game.play.Score;
  game.play.TXVal = 4;
  game.play.TYVal = 6;
  // The top row where the board differs from the still board.
  const auto topOfScore = [&] {
    const QImage& now = window.PBox().image();
    for (int y = 0; y < now.height(); ++y) {
      for (int x = 0; x < now.width(); ++x) {
        if (now.pixel(x, y) != still.pixel(x, y)) return y;
      }
    }
    return -1;
  };
  Ticks(1);
  const int first = topOfScore();
  Ticks(9);
  const int tenth = topOfScore();
  ASSERT_GE(first, 0);
  ASSERT_GE(tenth, 0);
  EXPECT_NEAR(first - tenth, 9 * 23 / 15.0, 1.5) << "23 twips a tick";
  Ticks(11);
  EXPECT_EQ(topOfScore(), -1) << "gone after 20 frames";
}

// The floating score's digits are ORed over the board, which can only lighten it; the dark
// outline under them is what darkens the tiles round each digit.
TEST_F(GameWindowTest, TheFloatingScoreHasADarkOutline) {
  StartOn(With(DeadBoard(), 0, 0, kAcross, {"11", "11"}));
  game.painter().show().GlowFrame = -100000;
  Ticks(1);
  const QImage still = window.PBox().image().copy();
  game.play.TScore = 600;
  game.painter().show().TScoreOf = game.play.Score;
  game.play.TXVal = 3;
  game.play.TYVal = 5;
  Ticks(1);
  const QImage& now = window.PBox().image();
  const auto sum = [](QRgb p) { return qRed(p) + qGreen(p) + qBlue(p); };
  std::vector<QPoint> digit, darker;
  for (int y = 0; y < now.height(); ++y) {
    for (int x = 0; x < now.width(); ++x) {
      if (now.pixel(x, y) == still.pixel(x, y)) continue;
      // The digits shade from white to a grey of about 210 at their foot.
      if (qRed(now.pixel(x, y)) > 200 && qGreen(now.pixel(x, y)) > 200 &&
          qBlue(now.pixel(x, y)) > 200)
        digit.push_back({x, y});
      if (sum(now.pixel(x, y)) < sum(still.pixel(x, y)) - 150) darker.push_back({x, y});
    }
  }
  ASSERT_GT(digit.size(), 30u);
  EXPECT_GT(darker.size(), 60u) << "an outline round three digits";
  for (const QPoint& p : darker) {
    const bool nearDigit = std::any_of(digit.begin(), digit.end(), [&](const QPoint& d) {
      return std::abs(d.x() - p.x()) <= 3 && std::abs(d.y() - p.y()) <= 3;
    });
    ASSERT_TRUE(nearDigit) << "darkened away from the digits at " << p.x() << "," << p.y();
  }
  if (const char* dir = std::getenv("KORVU_SCREENS")) {
    window.Snapshot().save(QString(dir) + "/floating_score_outline.png");
  }
}

// A release that makes no hand: the outline turns red for a moment and the side panel says what
// to do, in one line inside its strip, until the selection is cancelled.
TEST_F(GameWindowTest, AFailedReleaseFlashesRedAndShowsTheHint) {
  StartOn(With(DeadBoard(), 0, 0, kAcross, {"11", "11"}));
  game.painter().show().GlowFrame = -100000;
  for (int i = 0; i < 200 && game.play.AbleAction != 1; ++i)
    Ticks(1);
  ASSERT_EQ(game.play.AbleAction, 1);
  ASSERT_EQ(game.play.ShowMsg, 0);
  EXPECT_STREQ(kNotAHandHint, "Not a hand \u2014 move to another end, or right-click to cancel");
  const QRectF strip = side_panel::PxOf(side_panel::kHintStrip);
  const auto hintSpan = [&] {
    const QImage shot = window.Snapshot();
    int left = shot.width(), right = -1;
    for (int y = static_cast<int>(strip.top()); y < strip.bottom(); ++y) {
      for (int x = 0; x < 241; ++x) {
        const QColor c = shot.pixelColor(x, y);
        if (c.red() > 200 && c.green() > 150 && c.blue() < 170 && c.blue() > 60) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    }
    return std::pair{left, right};
  };
  EXPECT_EQ(hintSpan().second, -1) << "no hint before a release";

  Drag(0, 5, 0, 7);  // three tiles of a dead board: no hand
  Ticks(1);
  EXPECT_EQ(CellRefText(game.play.CSelStart), "05");
  EXPECT_EQ(Board(10, 5 * 500 + 250), QColor(255, 40, 40)) << "the outline's left edge";
  const auto [left, right] = hintSpan();
  EXPECT_GT(left, strip.left());
  EXPECT_LT(right, strip.right());
  EXPECT_GT(right - left, strip.width() * 0.7) << "one line across the strip";
  if (const char* dir = std::getenv("KORVU_SCREENS")) {
    window.Snapshot().save(QString(dir) + "/not_a_hand_sf1.png");
  }
  Ticks(kSelMissTicks);
  EXPECT_NE(Board(10, 5 * 500 + 250), QColor(255, 40, 40)) << "red only for a moment";
  EXPECT_NE(hintSpan().second, -1) << "the hint stays while the selection does";

  QTest::mouseClick(&window, Qt::RightButton, {}, Cell(3, 3));
  Ticks(1);
  EXPECT_EQ(hintSpan().second, -1) << "gone with the selection";
}

TEST_F(GameWindowTest, SizeFactorsSetTheBoardAndTheWindow) {
  StartOn(DeadBoard());
  struct Case {
    double stored;
    double factor;
  };
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{1.5, 1.5}, Case{2, 2}, Case{2.7, 2},
                       Case{-3, 1}, Case{std::nan(""), 1}}) {
    window.hide();
    profile.BoardScale = c.stored;
    window.ShowGame();
    EXPECT_DOUBLE_EQ(window.SizeFactor(), c.factor) << c.stored;
    EXPECT_EQ(window.PBox2().image().width(), std::lround((2500 * c.factor + 2500) / 15));
    // The layout's window sizes are outer sizes; the client area is that less the frame of 45
    // twips at the sides and the bottom and 435 at the top.
    const double side = 2500 * c.factor + 2500;
    EXPECT_EQ(window.width(), std::lround((3960 + side + 500 / c.factor - 90) / 15));
    EXPECT_EQ(window.height(), std::lround((2 * 240 + side + 500 - 480) / 15));
  }
}

TEST_F(GameWindowTest, TheGripFillsTheClientAreasCornerWithNoBandBelowTheBoard) {
  StartOn(DeadBoard());
  for (const double factor : {1.0, 1.37, 2.0}) {
    SCOPED_TRACE(factor);
    ShowAt(factor);
    const QRectF grip = window.GripRect();
    EXPECT_EQ(grip.size(), QSizeF(16, 16));
    EXPECT_EQ(grip.bottomRight(), QPointF(window.width(), window.height()));
    // The lower legend row (its purple circle at 40 % of the board's width) is the last thing
    // down the window, with no more than a few pixels below it.
    const double side = window.BoardSide();
    const double legendBottom = 240 + side + 60 + 135;
    EXPECT_GE(window.height() * 15, legendBottom);
    EXPECT_LT(window.height() * 15 - legendBottom, 100);
    const QImage shot = window.Snapshot();
    EXPECT_EQ(shot.pixelColor((3960 + 0.4 * side) / 15, (legendBottom - 67) / 15),
              QColor(192, 0, 192));
    // The grip's ridges are drawn: light and dark lines across the corner.
    int light = 0, dark = 0;
    for (int y = grip.top(); y < grip.bottom(); ++y) {
      for (int x = grip.left(); x < grip.right(); ++x) {
        light += shot.pixelColor(x, y).lightness() > 150;
        dark += shot.pixelColor(x, y).lightness() < 25;
      }
    }
    EXPECT_GE(light, 10);
    EXPECT_GE(dark, 20);
  }
}

TEST_F(GameWindowTest, TheGripShowsTheDiagonalSizingCursor) {
  StartOn(DeadBoard());
  QTest::mouseMove(&window, window.GripRect().center().toPoint());
  EXPECT_EQ(window.cursor().shape(), Qt::SizeFDiagCursor);
  QTest::mouseMove(&window, Cell(5, 5));
  EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(GameWindowTest, TheGripSizesTheBoardByTheCubeOfTheCornersAverageOver7500) {
  StartOn(DeadBoard());
  struct Case {
    double nx, ny, factor, stored;
  };
  // The corner average that gives a factor.
  const auto at = [](double f) { return 7500 * std::cbrt(f); };
  for (const Case c : {
           Case{7500, 7500, 1, 1}, Case{8500, 6500, 1, 1},  // only the average counts
           Case{at(1.2), at(1.2), 1.2, 1.2},
           Case{at(1.4567) + 900, at(1.4567) - 900, 1.4567, 1.45},  // stored in whole hundredths
           Case{at(1.15), at(1.15), 1.15, 1.15},  // the cube's rounding costs no hundredth
           Case{at(1.6), at(1.6), 1.6, 1.6}, Case{at(1.99), at(1.99), 1.99, 1.99},
           Case{at(2), at(2), 2, 2}, Case{20000, 20000, 2, 2},  // far beyond: twice the size
           Case{600, 300, 1, 1},  // toward the window's origin: the normal size
       }) {
    SCOPED_TRACE(std::to_string(c.nx) + ", " + std::to_string(c.ny));
    DragGripTo(c.nx, c.ny);
    EXPECT_NEAR(window.SizeFactor(), c.factor, 1e-9);
    EXPECT_DOUBLE_EQ(profile.BoardScale, c.stored);
    EXPECT_EQ(window.PBox2().image().width(), std::lround((2500 * c.factor + 2500) / 15));
    EXPECT_EQ(game.host.DragX, 0);
  }
}

TEST_F(GameWindowTest, TheWindowOpensCentredAndKeepsItsCentreOnTheScreenAsItGrows) {
  StartOn(DeadBoard());
  const QRect area = window.screen()->availableGeometry();
  const auto offCentre = [&](QPointF centre) {
    return (QRectF(window.frameGeometry()).center() - centre).manhattanLength();
  };
  for (const double stored : {1.0, 2.0, 1.0}) {  // every opening, whatever the size
    ShowAt(stored);
    EXPECT_LE(offCentre(QRectF(area).center()), 1.5) << stored;
  }
  // Moved by the player and grown with the grip: the window keeps its centre.
  window.move(window.frameGeometry().left() + 10, area.top() + 150);
  const QPointF centre = QRectF(window.frameGeometry()).center();
  DragGripTo(7500 * std::cbrt(1.3), 7500 * std::cbrt(1.3));
  ASSERT_NEAR(window.SizeFactor(), 1.3, 1e-9);
  EXPECT_LE(offCentre(centre), 1.5);
  // Grown to twice the size its centre would put its bottom off the screen: it is kept on it.
  DragGripTo(20000, 20000);
  ASSERT_EQ(window.SizeFactor(), 2);
  EXPECT_TRUE(area.contains(window.frameGeometry())) << window.frameGeometry().y();
  EXPECT_NEAR(QRectF(window.frameGeometry()).center().x(), centre.x(), 1.5);
}

TEST_F(GameWindowTest, TheLargestFactorIsWhatTheScreenHasRoomFor) {
  struct Case {
    QSize area;
    double largest;
  };
  const QMargins frame(3, 29, 3, 3);
  for (const Case c : {Case{{1600, 1200}, 2}, Case{{1024, 600}, 2}, Case{{800, 480}, 1.49},
                       Case{{640, 480}, 1.07}, Case{{400, 300}, 1}}) {
    EXPECT_DOUBLE_EQ(GameWindow::LargestFactorFor(c.area, frame), c.largest) << c.area.width();
  }
}

TEST_F(GameWindowTest, DraggingTheGripGrowsTheBoard) {
  StartOn(DeadBoard());
  const QPoint grip((window.WindowWidth() - 240 - 20 + 120) / 15,
                    (window.WindowHeight() - 240 - 480 + 120) / 15);
  QTest::mousePress(&window, Qt::LeftButton, {}, grip);
  QTest::mouseMove(&window, grip + QPoint(2000, 2000));
  EXPECT_DOUBLE_EQ(window.SizeFactor(), 2);
  EXPECT_EQ(profile.BoardScale, 2);
  QTest::mouseMove(&window, QPoint(5, 5));
  EXPECT_DOUBLE_EQ(window.SizeFactor(), 1);
  QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(game.host.DragX, 0);
}

TEST_F(GameWindowTest, ClicksWhileTheBoardIsBusyChangeNothing) {
  StartOn(With(DeadBoard(), 0, 0, kAcross, {"11", "11"}));
  game.play.AbleAction = 0;
  Drag(0, 0, 1, 0);
  Ticks(1);
  EXPECT_EQ(game.play.HandsMade, 0);
  EXPECT_EQ(CellRefText(game.play.CSelStart), "");
}

}  // namespace
}  // namespace korvu::test
