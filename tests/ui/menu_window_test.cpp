// The menu window offscreen: the curtain as the window shows it, the buttons with the mouse, the
// saved-game block, the hi-score list dragged on the pane area, the first showing asking for a
// profile, and the quit question.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "profile/tutorial_offer.h"
#include "windows/menu_window.h"

namespace korvu::test {
namespace {

const QtPictures& Pictures() {
  static const QtPictures pictures;
  return pictures;
}

// Curtain width of a transition at progress p, from the outer window width 10260 twips.
double CurtainWidth(int p) {
  return p / 8.0 * (10260 - 2000) + 500;
}

class MenuWindowTest : public ::testing::Test {
 protected:
  MenuWindowTest()
      : storage(folder.path().toStdString(), profile, hiScores, reports, store, noise),
        game(profile, hiScores, random, cosmetic),
        gameWindow(game, Pictures()),
        menu(profile, hiScores, game, menuNoise),
        select(storage, profile, hiScores),
        window(menu, gameWindow, select, storage, profile, Pictures()) {
    profile.ProfileName = "Tester.dat";
    gameWindow.FreezeTimers();
    window.FreezeTimers();  // the test ticks the menu itself
    menu.SaveProfile = [this] { ++saves; };
    window.ChooseProfile = [this]() -> std::optional<MenuHandoff> {
      ++profileAsks;
      if (duringProfileSelect) duringProfileSelect();
      return handoff;
    };
    window.Ask = [this](const std::string& title, const std::string& text) {
      questions.push_back(title + "|" + text);
      return answer;
    };
    window.EndProgram = [this] { ++ends; };
    window.OfferTutorial = [this] {
      ++offers;
      return takeTutorial;
    };
    handoff = MenuHandoff{"Tester", 7, 1, 1, 0};
  }

  // Shown, with the profile question of the first showing answered.
  void Show() {
    window.show();
    QApplication::processEvents();
  }
  // At rest on a pane, painted once.
  void RestOn(int pane) {
    st.Pane = st.SwitchPane = pane;
    st.F1Prog = st.dF1Prog = 0;
    window.Tick();
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i)
      window.Tick();
  }
  QPoint Px(double x, double y) const {
    return QPoint(static_cast<int>(x / 15), static_cast<int>(y / 15));
  }
  QPoint Centre(MenuButton button) const {
    const QPointF c = window.ControlRect(button).center();
    return Px(c.x(), c.y());
  }
  void Click(MenuButton button) { QTest::mouseClick(&window, Qt::LeftButton, {}, Centre(button)); }
  QColor At(const QImage& image, double x, double y) const { return image.pixelColor(Px(x, y)); }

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
  MenuState& st = menu.State;

  int saves = 0;
  int offers = 0;
  bool takeTutorial = false;
  int profileAsks = 0;
  int ends = 0;
  std::optional<MenuHandoff> handoff;
  std::function<void()> duringProfileSelect;
  std::vector<std::string> questions;
  bool answer = false;
};

TEST_F(MenuWindowTest, TheCurtainClosesOverThePaneSwitchesAtTheNinthTickAndOpensAgain) {
  Show();
  RestOn(kTotals);
  const QImage before = window.Snapshot();
  EXPECT_EQ(At(before, 6000, 3000), QColor(0, 65, 0)) << "the totals pane's ground";
  EXPECT_EQ(At(before, 2800, 3000), QColor(0, 65, 0)) << "the curtain rests under the column";

  Click(MenuButton::PlayGame);  // Play Game
  for (int tick = 1; tick <= 18; ++tick) {
    window.Tick();
    SCOPED_TRACE("tick " + std::to_string(tick));
    const int progress = tick <= 9 ? tick : 18 - tick;
    EXPECT_EQ(st.F1Prog, progress);
    EXPECT_DOUBLE_EQ(st.Frame3Width, tick < 18 ? CurtainWidth(progress) : 450);
    EXPECT_EQ(st.Pane, tick < 9 ? kTotals : kPlay);
    EXPECT_EQ(st.Frame4Covering, tick < 18);
    EXPECT_EQ(st.Line3Visible, tick == 18);

    const QImage shot = window.Snapshot();
    if (tick == 4) {
      // The curtain reaches 2280 + 4630 twips: black up to its accent line in the totals green,
      // with the grey lines inside it, and the pane still showing beyond.
      const double edge = 2280 + CurtainWidth(4);
      EXPECT_EQ(At(shot, 4000, 3000), QColor(0, 0, 0));
      EXPECT_EQ(At(shot, edge - 20, 3000), QColor(0, 255, 0));
      EXPECT_EQ(At(shot, edge - 120, 3000), QColor(80, 80, 80));
      EXPECT_EQ(At(shot, edge - 220, 3000), QColor(30, 30, 30));
      EXPECT_EQ(At(shot, edge + 300, 3000), QColor(0, 65, 0));
    }
    if (tick == 9) {
      // Closed: the whole pane area is curtain.
      EXPECT_EQ(At(shot, 4000, 3000), QColor(0, 0, 0));
      EXPECT_EQ(At(shot, 9900, 4500), QColor(0, 0, 0));
    }
  }
  EXPECT_EQ(st.dF1Prog, 0);
  const QImage after = window.Snapshot();
  EXPECT_EQ(At(after, 9900, 4500), QColor(65, 0, 0)) << "the play pane's ground";
  // The accent line at the column's right edge in the play pane's red.
  EXPECT_EQ(At(after, 2750, 3000), QColor(255, 0, 0));
}

struct ButtonCase {
  const char* name;
  int pane;
  MenuButton button;
  int switchPane;  // where a transition leads; the pane itself when nothing starts
  bool starts;
};

TEST_F(MenuWindowTest, EachPaneButtonStartsItsTransitionOrNothing) {
  const ButtonCase cases[] = {
      {"Play Game", kTotals, MenuButton::PlayGame, kPlay, true},
      {"Hi-Scores", kTotals, MenuButton::HiScores, kHiScores, true},
      {"Tutorial", kTotals, MenuButton::Tutorial, kTutorial, true},
      {"blank slot on totals", kTotals, MenuButton::Return, kTotals, false},
      {"Return from play", kPlay, MenuButton::Return, kTotals, true},
      {"Return from About", kAbout, MenuButton::Return, kTotals, true},
      {"blank slot on play", kPlay, MenuButton::HiScores, kPlay, false},
      {"blank slot on hi-scores", kHiScores, MenuButton::PlayGame, kHiScores, false},
      {"About from totals", kTotals, MenuButton::About, kAbout, true},
      {"About on About", kAbout, MenuButton::About, kAbout, false},
  };
  Show();
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.name);
    RestOn(c.pane);
    st.Label5 = 800;
    Click(c.button);
    EXPECT_EQ(st.SwitchPane, c.switchPane);
    EXPECT_EQ(st.dF1Prog, c.starts ? 1 : 0);
    EXPECT_EQ(st.Pane, c.pane);
    // Only Hi-Scores scrolls the list back to the top.
    EXPECT_EQ(st.Label5, c.button == MenuButton::HiScores && c.pane == kTotals ? 0 : 800);
  }
  EXPECT_EQ(profileAsks, 1) << "only the first showing asked for a profile";
  EXPECT_FALSE(gameWindow.isVisible());
}

TEST_F(MenuWindowTest, DuringATransitionTheColumnTakesNoClicks) {
  Show();
  RestOn(kPlay);
  Click(MenuButton::Return);  // Return
  Ticks(3);
  ASSERT_TRUE(st.Frame4Covering);
  Click(MenuButton::About);
  Click(MenuButton::ProfileMenu);
  Click(MenuButton::PlayGame);  // New Game, under the cover
  EXPECT_EQ(st.SwitchPane, kTotals);
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(profileAsks, 1);
  EXPECT_FALSE(gameWindow.isVisible());
  Ticks(15);
  ASSERT_EQ(st.F1Prog, 0);
  Click(MenuButton::About);
  EXPECT_EQ(st.SwitchPane, kAbout) << "at rest again the About icon works";
}

TEST_F(MenuWindowTest, NewGameCountsAStartedGameAndShowsTheGameScreen) {
  Show();
  RestOn(kPlay);
  profile.GamesStarted = 4;
  Click(MenuButton::PlayGame);
  EXPECT_EQ(profile.GamesStarted, 5);
  EXPECT_TRUE(gameWindow.isVisible());
  EXPECT_TRUE(game.host.Timer1Enabled);
  EXPECT_EQ(game.play.Score, 0);
}

// A name of fifteen wide letters is set smaller so that it ends inside the name bar.
TEST_F(MenuWindowTest, ALongNameOfWideLettersFitsTheNameBar) {
  Show();
  RestOn(kTotals);
  st.Label1 = "WWWWWWWWWWWWWWW";
  st.Label1Colour = {255, 255, 255};
  const QImage shot = window.Snapshot();
  int left = shot.width(), right = -1;
  for (int y = 240 / 15; y < 720 / 15; ++y) {
    for (int x = 0; x < 2775 / 15; ++x) {
      if (shot.pixelColor(x, y).lightness() > 200) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  EXPECT_GT(left, 2);
  EXPECT_LT(right, 2750 / 15 - 2);
  EXPECT_GT(right - left, 2750 / 15 / 2) << "still large enough to read";
}

// A profile's first New Game offers the tutorial, once: Tutorial opens the basic tutorial's first
// page and starts no game, and the next New Game starts one without asking again; another
// profile is asked in its turn. The answer is kept beside the profiles, not in them.
TEST_F(MenuWindowTest, TheFirstNewGameOffersTheTutorialOncePerProfile) {
  Show();
  profile.ProfileId = 111;
  profile.GamesStarted = 0;
  RestOn(kPlay);
  takeTutorial = true;
  Click(MenuButton::PlayGame);
  EXPECT_EQ(offers, 1);
  EXPECT_FALSE(gameWindow.isVisible());
  EXPECT_EQ(profile.GamesStarted, 0);
  EXPECT_EQ(st.SwitchPane, kTutorial);
  EXPECT_EQ(st.TFlag, 1);
  EXPECT_EQ(st.TSlide, 1);

  RestOn(kPlay);
  Click(MenuButton::PlayGame);
  EXPECT_EQ(offers, 1) << "asked once";
  EXPECT_TRUE(gameWindow.isVisible());
  EXPECT_EQ(profile.GamesStarted, 1);
  gameWindow.hide();
  game.host.ScreenVisible = false;

  // Another profile, answering Play: its game starts at once.
  profile.ProfileId = 222;
  profile.GamesStarted = 0;
  takeTutorial = false;
  RestOn(kPlay);
  Click(MenuButton::PlayGame);
  EXPECT_EQ(offers, 2);
  EXPECT_TRUE(gameWindow.isVisible());
  EXPECT_EQ(profile.GamesStarted, 1);
  EXPECT_TRUE(TutorialOffered(storage.Folder(), 111));
  EXPECT_TRUE(TutorialOffered(storage.Folder(), 222));
  EXPECT_FALSE(TutorialOffered(storage.Folder(), 333));
}

// The real box: its text, Tutorial as the default button, Play to go on.
TEST_F(MenuWindowTest, TheTutorialOfferIsASmallBoxWithTutorialAndPlay) {
  std::vector<bool> answers;
  for (const char* press : {"Tutorial", "Play"}) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
      QWidget* box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      seen = true;
      const auto labels = box->findChildren<QLabel*>();
      ASSERT_EQ(labels.size(), 1);
      EXPECT_EQ(labels[0]->text(), "New to Kor-Vu? See how to play first.");
      QPushButton* chosen = nullptr;
      QStringList captions;
      for (QPushButton* button : box->findChildren<QPushButton*>()) {
        captions << button->text();
        if (button->text() == "Tutorial") {
          EXPECT_TRUE(button->isDefault());
        }
        if (button->text() == press) chosen = button;
      }
      EXPECT_EQ(captions, (QStringList{"Tutorial", "Play"}));
      ASSERT_NE(chosen, nullptr);
      if (const char* dir = std::getenv("KORVU_SCREENS"); dir && answers.empty())
        box->grab().save(QString(dir) + "/tutorial_offer.png");
      chosen->click();
    });
    answers.push_back(MenuWindow::TutorialOfferBox(&window));
    EXPECT_TRUE(seen);
  }
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

TEST_F(MenuWindowTest, AClickOnTheMenuUnderTheGameBringsTheGameBackAndDoesNothingElse) {
  Show();
  RestOn(kPlay);
  Click(MenuButton::PlayGame);  // New Game
  ASSERT_TRUE(gameWindow.isVisible());
  const int started = profile.GamesStarted;
  gameWindow.showMinimized();
  ASSERT_TRUE(gameWindow.isMinimized());

  // The click comes through the window system, which holds back clicks on windows that a modal
  // window blocks.
  const auto clickThroughWindowSystem = [&](MenuButton button) {
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, Centre(button));
  };
  clickThroughWindowSystem(MenuButton::Return);  // Return, which would leave the play pane
  EXPECT_TRUE(gameWindow.isVisible());
  EXPECT_FALSE(gameWindow.isMinimized());
  EXPECT_EQ(st.SwitchPane, kPlay);
  EXPECT_EQ(st.dF1Prog, 0);
  // With the game in front, the menu's buttons still do nothing, and it cannot be closed.
  clickThroughWindowSystem(MenuButton::PlayGame);
  EXPECT_EQ(profile.GamesStarted, started);
  window.close();
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(questions.empty());
  EXPECT_EQ(ends, 0);
}

TEST_F(MenuWindowTest, TheSavedGameBlockShowsScoreLevelAndDateAndContinues) {
  Show();
  RestOn(kPlay);
  const QImage without = window.Snapshot();
  // The block's top edge, left of the cut corner's end and right of it.
  EXPECT_EQ(At(without, 1500, 1680), QColor(0, 0, 0));

  game.ResetGame();
  game.play.Score = 12345;
  game.play.Lv = 3;
  game.SaveGame("4th July '26");
  profile.GamesStarted = 2;
  window.Tick();
  EXPECT_TRUE(st.Frame5Visible);
  EXPECT_EQ(st.Label3, "Score: 12,345  Level:3");
  EXPECT_EQ(st.Label4, "4th July '26");
  const QImage with = window.Snapshot();
  EXPECT_EQ(At(with, 1500, 1680), QColor(255, 255, 255)) << "the outline's top";
  EXPECT_EQ(At(with, 2520, 1680 + 500), QColor(255, 255, 255)) << "the outline's right side";
  EXPECT_EQ(At(with, 150, 1690), QColor(0, 0, 0)) << "the cut corner";
  const auto whiteIn = [&](double top) {
    int white = 0;
    for (int y = static_cast<int>((1680 + top) / 15); y < (1680 + top + 240) / 15; ++y) {
      for (int x = 240 / 15; x < 2540 / 15; ++x)
        white += with.pixelColor(x, y).lightness() > 200;
    }
    return white;
  };
  EXPECT_GT(whiteIn(480), 20) << "the score line";
  EXPECT_GT(whiteIn(840), 20) << "the date line";

  // Buttons 2 and 3 lie under the block.
  Click(MenuButton::HiScores);
  EXPECT_EQ(st.dF1Prog, 0);

  Click(MenuButton::Continue);  // Continue
  EXPECT_EQ(profile.GamesStarted, 3);
  EXPECT_TRUE(gameWindow.isVisible());
  EXPECT_EQ(game.play.Score, 12345);
  EXPECT_EQ(game.play.Lv, 3);
  window.Tick();
  EXPECT_FALSE(st.Frame5Visible) << "a saved game is resumed once";
  EXPECT_EQ(At(window.Snapshot(), 1500, 1680), QColor(0, 0, 0));
}

TEST_F(MenuWindowTest, AButtonMovesWhileHeldAndAClickNeedsTheReleaseOnIt) {
  struct Feedback {
    MenuButton button;
    QPointF pressed, released;
  };
  const Feedback table[] = {
      {MenuButton::ProfileMenu, {130, 4460}, {110, 4440}},
      {MenuButton::PlayGame, {140, 1100}, {120, 1080}},
      {MenuButton::HiScores, {140, 1820}, {120, 1800}},
      {MenuButton::Tutorial, {140, 2540}, {120, 2520}},
      {MenuButton::Return, {140, 3740}, {120, 3720}},
      {MenuButton::About, {20, 5420}, {0, 5400}},
  };
  Show();
  RestOn(kHiScores);  // no button here does anything with the right mouse button anyway
  EXPECT_EQ(window.ControlRect(MenuButton::Return).topLeft(), QPointF(110, 3720));
  for (const Feedback& f : table) {
    const QPoint at = Centre(f.button);
    QTest::mousePress(&window, Qt::RightButton, {}, at);
    EXPECT_EQ(window.ControlRect(f.button).topLeft(), f.pressed);
    QTest::mouseRelease(&window, Qt::RightButton, {}, at);
    EXPECT_EQ(window.ControlRect(f.button).topLeft(), f.released);
  }
  EXPECT_EQ(st.dF1Prog, 0);
  EXPECT_EQ(saves, 0);

  // Pressed, then released off the button: no click.
  RestOn(kTotals);
  QTest::mousePress(&window, Qt::LeftButton, {}, Centre(MenuButton::PlayGame));
  QTest::mouseMove(&window, Px(6000, 3000));
  QTest::mouseRelease(&window, Qt::LeftButton, {}, Px(6000, 3000));
  EXPECT_EQ(window.ControlRect(MenuButton::PlayGame).topLeft(), QPointF(120, 1080));
  EXPECT_EQ(st.dF1Prog, 0);
}

TEST_F(MenuWindowTest, ProfileMenuSavesEmptiesThePaneAndTakesTheNextProfile) {
  Show();
  RestOn(kTotals);
  Ticks(2);
  st.Label1 = "Tester";
  handoff = MenuHandoff{"Other", 7, 1, 1, kAbout};
  // The menu keeps ticking while the selection window is open: it closes onto the empty pane.
  std::vector<int> panes;
  duringProfileSelect = [&] {
    EXPECT_EQ(saves, 1) << "saved before the selection opens";
    for (int i = 0; i < 18; ++i) {
      window.Tick();
      panes.push_back(st.Pane);
    }
    EXPECT_EQ(st.Label1Colour, (Rgb{0, 0, 0}));
  };
  Click(MenuButton::ProfileMenu);
  EXPECT_EQ(profileAsks, 2);
  ASSERT_EQ(panes.size(), 18u);
  EXPECT_EQ(panes[7], kTotals);
  EXPECT_EQ(panes[8], kNoPane);
  EXPECT_EQ(st.Label1, "Other");
  EXPECT_EQ(st.F1Prog, 7);
  EXPECT_EQ(st.LightName, 1);
  EXPECT_EQ(st.dF1Prog, 1);
  EXPECT_EQ(st.SwitchPane, kAbout);
  Ticks(11);
  EXPECT_EQ(st.Pane, kAbout);
  EXPECT_EQ(st.dF1Prog, 0);
}

// The brightest pixel of the name bar.
int NameBrightness(const QImage& shot) {
  int best = 0;
  for (int y = 240 / 15; y < 720 / 15; ++y) {
    for (int x = 0; x < 2750 / 15; ++x)
      best = std::max(best, shot.pixelColor(x, y).lightness());
  }
  return best;
}

TEST_F(MenuWindowTest, TheFirstShowingAsksForAProfileOnceAndTheNameFadesIn) {
  handoff = MenuHandoff{"Alice", 7, 1, 1, kTotals};
  EXPECT_EQ(profileAsks, 0) << "nothing is asked before the window is shown";
  Show();
  EXPECT_EQ(profileAsks, 1);
  EXPECT_TRUE(st.ProfileAsked);
  EXPECT_EQ(st.Label1, "Alice");
  EXPECT_EQ(st.F1Prog, 7);
  EXPECT_EQ(st.dF1Prog, 1);
  Ticks(2);
  EXPECT_EQ(NameBrightness(window.Snapshot()), 0) << "the name is black on the closing ticks";
  Ticks(9);
  EXPECT_EQ(st.Pane, kTotals);
  EXPECT_EQ(st.Label1Colour, (Rgb{250, 250, 250}));
  EXPECT_GT(NameBrightness(window.Snapshot()), 200) << "the name drawn in its light grey";

  window.hide();
  window.show();
  QApplication::processEvents();
  EXPECT_EQ(profileAsks, 1);
}

TEST_F(MenuWindowTest, LeavingTheProfileSelectionWithoutAProfileEndsTheProgram) {
  handoff.reset();
  Show();
  EXPECT_EQ(profileAsks, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(saves, 0);
}

TEST_F(MenuWindowTest, DraggingOnThePaneAreaScrollsTheHiScores) {
  for (int i = 0; i < 25; ++i)
    hiScores.AddHiScore(10000 - i, "P" + std::to_string(i), 2, 10, 1000 + i);
  ASSERT_EQ(hiScores.HSCount, 25);
  Show();
  RestOn(kHiScores);
  QTest::mousePress(&window, Qt::LeftButton, {}, Px(6000, 4500));
  QTest::mouseMove(&window, Px(6000, 3900));
  EXPECT_EQ(st.Label5, 600);
  QTest::mouseMove(&window, Px(6000, 60));
  EXPECT_EQ(st.Label5, 4440);
  QTest::mouseRelease(&window, Qt::LeftButton, {}, Px(6000, 60));
  const double scrolled = st.Label5;
  QTest::mouseMove(&window, Px(6000, 3000));
  EXPECT_EQ(st.Label5, scrolled) << "no drag after the release";

  // A press on the column starts no drag.
  QTest::mousePress(&window, Qt::RightButton, {}, Px(1500, 800));
  QTest::mouseMove(&window, Px(1500, 100));
  QTest::mouseRelease(&window, Qt::RightButton, {}, Px(1500, 100));
  EXPECT_EQ(st.Label5, scrolled);

  QTest::mouseDClick(&window, Qt::LeftButton, {}, Px(6000, 3000));
  EXPECT_EQ(st.Label5, 0) << "a double click goes back to the top";
}

TEST_F(MenuWindowTest, PressesOnTheTutorialPaneTurnItsPages) {
  Show();
  RestOn(kTutorial);
  st.TSlide = 5;
  QTest::mouseClick(&window, Qt::LeftButton, {}, Px(6000, 3000));
  EXPECT_EQ(st.TSlide, 6) << "left above the page dots";
  QTest::mouseClick(&window, Qt::RightButton, {}, Px(6000, 3000));
  QTest::mouseClick(&window, Qt::RightButton, {}, Px(6000, 3000));
  EXPECT_EQ(st.TSlide, 4) << "right above the page dots";
  QTest::mouseClick(&window, Qt::LeftButton, {}, Px(7395 + 2 * 350 + 100, 5600));
  EXPECT_EQ(st.TSlide, 7) << "the third next dot";
  QTest::mouseClick(&window, Qt::LeftButton, {}, Px(6450, 5600));
  EXPECT_EQ(st.TSlide, 7) << "the indicator";
  QTest::mouseClick(&window, Qt::LeftButton, {}, Px(1500, 5000));
  EXPECT_EQ(st.TSlide, 7) << "the column";
  // The page is painted on the next tick, on the tutorial's dark teal.
  window.Tick();
  EXPECT_EQ(At(window.Snapshot(), 9900, 3000), QColor(0, 65, 65));
}

// The colour (0 red .. 4 purple) whose tile picture is nearest to `c` at the same spot.
int NearestTileColour(QColor c, QPoint spot) {
  int best = -1;
  int bestDistance = 1 << 30;
  for (int colour = 0; colour < 5; ++colour) {
    const QColor t = Pictures().Image({PictureName::ColourBox, colour}).pixelColor(spot);
    const int d = (t.red() - c.red()) * (t.red() - c.red()) +
                  (t.green() - c.green()) * (t.green() - c.green()) +
                  (t.blue() - c.blue()) * (t.blue() - c.blue());
    if (d < bestDistance) {
      bestDistance = d;
      best = colour;
    }
  }
  return best;
}

TEST_F(MenuWindowTest, TheTutorialsDemonstrationsAppearOnThePane) {
  Show();
  RestOn(kTutorial);
  st.TFlag = 1;
  st.TSlide = 2;
  window.Tick();
  QImage shot = window.Snapshot();
  // The demo grid's top row and bottom row, read on screen right of each tile's number.
  const int top[10] = {1, 1, 2, 4, 3, 1, 3, 1, 3, 2};
  const int bottom[10] = {4, 3, 3, 4, 2, 3, 2, 1, 1, 4};
  const QPoint spot(29, 8);
  for (int j = 0; j < 10; ++j) {
    EXPECT_EQ(NearestTileColour(shot.pixelColor(Px(500 * (j + 8), 1000) + spot), spot), top[j])
        << "column " << j;
    EXPECT_EQ(NearestTileColour(shot.pixelColor(Px(500 * (j + 8), 3500) + spot), spot), bottom[j])
        << "column " << j;
  }

  // The echo story: the grid and read-out pictures at their places.
  st.TFlag = 2;
  st.TSlide = 8;
  st.LastAdvSlide = 8;
  st.TCount = 70;
  window.Tick();
  shot = window.Snapshot();
  const auto shows = [&](PictureRef picture, double x, double y) {
    const QImage& image = Pictures().Image(picture);
    const QPoint at(qRound(x / 15), qRound(y / 15));
    return shot.copy(QRect(at, image.size())) == image.convertToFormat(shot.format());
  };
  EXPECT_TRUE(shows({PictureName::GridPic, 3}, 7000, 1000));
  EXPECT_TRUE(shows({PictureName::EchoPic, 1}, 3000, 3000));
  EXPECT_FALSE(shows({PictureName::GridPic, 2}, 7000, 1000));
}

// The program's windows made as the program makes them, with pictures of their own: nothing is
// drawn before the menu first paints, and then only what the menu shows.
TEST(MenuWindowStart, DrawsOnlyThePicturesTheMenuShows) {
  const QtPictures pictures;
  QTemporaryDir folder;
  Profile profile;
  HiScoreList hiScores;
  CollectedReports reports;
  TextStore store;
  Random noise{3}, random{7}, cosmetic{8}, menuNoise{9};
  Storage storage(folder.path().toStdString(), profile, hiScores, reports, store, noise);
  Game game(profile, hiScores, random, cosmetic);
  GameWindow gameWindow(game, pictures);
  Menu menu(profile, hiScores, game, menuNoise);
  ProfileSelect select(storage, profile, hiScores);
  MenuWindow window(menu, gameWindow, select, storage, profile, pictures);
  window.FreezeTimers();
  gameWindow.FreezeTimers();
  for (const PictureRef ref : QtPictures::All())
    EXPECT_FALSE(pictures.Drawn(ref)) << PictureText(ref);

  window.Tick();
  EXPECT_TRUE(pictures.Drawn({PictureName::ProfileMenuButton, 0}));
  EXPECT_TRUE(pictures.Drawn({PictureName::AboutWheel, 0}));
  for (const PictureName name : {PictureName::Marble, PictureName::Stone, PictureName::ColourBox,
                                 PictureName::LvBoxBack, PictureName::ProfileTitle}) {
    EXPECT_FALSE(pictures.Drawn({name, 0})) << PictureText({name, 0});
  }
}

// A pane whose tick changes nothing slows the menu's timer to one tick a second; the About pane's
// comets never rest; a click wakes the menu.
TEST_F(MenuWindowTest, APaneAtRestSlowsTheTimerAndAClickWakesIt) {
  Show();
  const struct {
    const char* what;
    int pane;
    bool rests;
  } cases[] = {{"totals", kTotals, true}, {"records", kPlay, true}, {"about", kAbout, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RestOn(c.pane);
    Ticks(40);
    EXPECT_EQ(window.Resting(), c.rests);
  }
  RestOn(kTotals);
  Ticks(40);
  ASSERT_TRUE(window.Resting());
  Click(MenuButton::PlayGame);  // Play Game
  EXPECT_FALSE(window.Resting());
}

TEST_F(MenuWindowTest, ClosingAsksAndOnlyYesSavesAndEnds) {
  Show();
  RestOn(kTotals);
  answer = false;
  window.close();
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0], "Quit?|Do you really want to quit Kor-Vu?");
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(ends, 0);

  answer = true;
  window.close();
  EXPECT_EQ(questions.size(), 2u);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(ends, 1);
}

TEST_F(MenuWindowTest, TheQuitQuestionIsAPlainYesNoMessageBox) {
  // A window that asks with a real message box; No is pressed on it.
  MenuWindow asking(menu, gameWindow, select, storage, profile, Pictures());
  asking.FreezeTimers();
  asking.ChooseProfile = [] { return std::optional<MenuHandoff>(MenuHandoff{}); };
  asking.EndProgram = [this] { ++ends; };
  asking.show();
  QApplication::processEvents();
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::Warning;
  QMessageBox::StandardButtons buttons;
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    seen = true;
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    buttons = box->standardButtons();
    box->button(QMessageBox::No)->click();
  });
  asking.close();
  ASSERT_TRUE(seen);
  EXPECT_EQ(title, "Quit?");
  EXPECT_EQ(text, "Do you really want to quit Kor-Vu?");
  EXPECT_EQ(icon, QMessageBox::NoIcon);
  EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_TRUE(asking.isVisible());
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace korvu::test

namespace korvu::test {
namespace {

// The keys walk the column's controls that can be pressed now, framed once a key is used; Enter
// presses the framed one, Escape returns to the main menu and there asks whether to quit.
TEST_F(MenuWindowTest, TheKeysWalkAndPressTheColumnsControls) {
  Show();
  RestOn(kTotals);
  const QImage before = window.Snapshot();
  const auto framed = [&](MenuButton button) {
    // The frame's top edge, three pixels above the control's middle: gold, not the black column.
    const QRectF at = window.ControlRect(button);
    const QColor c = window.Snapshot().pixelColor(Px(at.center().x(), at.top()) - QPoint(0, 3));
    return c.red() > 200 && c.green() > 150 && c.blue() < 80;
  };
  EXPECT_FALSE(framed(MenuButton::PlayGame));
  QTest::keyClick(&window, Qt::Key_Tab);  // the first key only shows where the keys are
  EXPECT_TRUE(framed(MenuButton::PlayGame));
  QTest::keyClick(&window, Qt::Key_Down);
  EXPECT_TRUE(framed(MenuButton::HiScores));
  EXPECT_FALSE(framed(MenuButton::PlayGame));
  QTest::keyClick(&window, Qt::Key_Up);
  QTest::keyClick(&window, Qt::Key_Backtab);  // round to the options control, then back
  QTest::keyClick(&window, Qt::Key_Tab);
  QTest::keyClick(&window, Qt::Key_Tab);  // Hi-Scores
  QTest::keyClick(&window, Qt::Key_Return);
  Ticks(18);
  EXPECT_EQ(st.Pane, kHiScores);
  // On the hi-score pane only Return, Profile Menu, the wheel and the options can be reached.
  QTest::keyClick(&window, Qt::Key_Tab);
  EXPECT_TRUE(framed(MenuButton::ProfileMenu));
  QTest::keyClick(&window, Qt::Key_Escape);
  Ticks(18);
  EXPECT_EQ(st.Pane, kTotals);
  EXPECT_TRUE(questions.empty());
  QTest::keyClick(&window, Qt::Key_Escape);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0], "Quit?|Do you really want to quit Kor-Vu?");

  // A click puts the frame away: the menu looks as it did before any key.
  QTest::mouseClick(&window, Qt::LeftButton, {}, Px(6000, 3000));
  RestOn(kTotals);
  EXPECT_EQ(window.Snapshot(), before);
}

}  // namespace
}  // namespace korvu::test
