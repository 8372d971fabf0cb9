// korvu-shots DIR: plays a scripted game in the game window (offscreen unless a display is asked
// for) and saves what the window shows at chosen moments: each pop-up box, the gauge, a target
// change, the flying tiles and the game-over box, at size factor 1 and 2, and the board with the
// colour shapes; the menu's panes, the keys' focus in the menu and on the board, and the options
// window. Run with QT_SCALE_FACTOR=2, it draws them all at twice the density.
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "assets/qt_pictures.h"
#include "platform/cp1252.h"
#include "platform/play_options.h"
#include "profile/storage.h"
#include "replay/replay.h"
#include "windows/game_window.h"
#include "windows/menu_window.h"
#include "windows/options_window.h"
#include "windows/replay_window.h"

namespace {

using namespace korvu;

struct Shots {
  Profile profile;
  HiScoreList hiScores;
  Random random{2026};
  Random cosmetic{12};
  Game game{profile, hiScores, random, cosmetic};
  GameWindow window;
  QString dir;

  Shots(const QtPictures& pictures, QString folder)
      : window(game, pictures), dir(std::move(folder)) {
    profile.ProfileName = "Player.dat";
    hiScores.InitRankWords();
    window.FreezeTimers();
  }
  // Game ticks, with the clock's second every twenty of them while it runs.
  void Tick() {
    game.Timer1Tick();
    if (++ticks % 20 == 0 && game.host.Timer2Enabled) game.Timer2Tick();
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i)
      Tick();
  }
  void Settle() {
    for (int i = 0; i < 2000 && game.play.AbleAction != 1 && game.play.ShowMsg != kMsgGameOver;
         ++i) {
      Tick();
    }
  }
  long ticks = 0;
  void Save(const std::string& name) {
    const QString path = dir + "/" + QString::fromStdString(name) + ".png";
    window.Snapshot().save(path);
    std::cout << path.toStdString() << '\n';
  }
  // The first line with the best price, as autoplay takes it.
  void PlayBest() {
    const PricedLine best = game.BestLine();
    Drag(best.x1, best.y1, best.x2, best.y2);
  }
  // Mouse events at cell centres of the visible board, whatever its size.
  void Drag(int c1, int r1, int c2, int r2) {
    const double cell = game.host.VisibleBoardWidth / 10;
    game.MouseDown(1, (c1 + 0.5) * cell, (r1 + 0.5) * cell);
    game.MouseMove((c2 + 0.5) * cell, (r2 + 0.5) * cell);
    game.MouseUp(1, (c2 + 0.5) * cell, (r2 + 0.5) * cell);
  }
  void Dismiss() {
    Settle();
    game.MouseUp(1, game.host.VisibleBoardWidth / 2, game.host.VisibleBoardWidth / 2);
  }
};

// A game played by its best hands to its end, and its best file's text as the game writes it.
std::string BestGameText() {
  Profile profile;
  HiScoreList hiScores;
  Random random{31};
  Random cosmetic{3};
  Game game{profile, hiScores, random, cosmetic};
  profile.ProfileName = "Tiger.dat";
  hiScores.InitRankWords();
  std::string text;
  game.OnBestGame = [&] {
    text = BestFileText(game.play, 1234567, "Tiger", "13/12/2026", std::string(50, '~'));
  };
  game.ResetGame();
  const double cell = game.host.VisibleBoardWidth / 10;
  for (int t = 0; t < 100000 && game.play.ShowMsg != kMsgGameOver; ++t) {
    if (game.play.AbleAction == 1 && game.play.GameOver == 0) {
      if (game.play.ShowMsg > 0) {
        game.MouseUp(1, 0, 0);
      } else {
        const PricedLine best = game.BestLine();
        game.MouseDown(1, (best.x1 + 0.5) * cell, (best.y1 + 0.5) * cell);
        game.MouseMove((best.x2 + 0.5) * cell, (best.y2 + 0.5) * cell);
        game.MouseUp(1, (best.x2 + 0.5) * cell, (best.y2 + 0.5) * cell);
      }
    }
    game.Timer1Tick();
    if (t % 20 == 0 && game.host.Timer2Enabled) game.Timer2Tick();
  }
  return Utf8ToCp1252Lossy(text);
}

// The replay window: in the middle of a game at 4x, paused, at its end, and stopped where a
// damaged log disagrees.
void SaveReplayShots(const QtPictures& pictures, const QString& dir) {
  const std::string text = BestGameText();
  const auto save = [&dir](ReplayWindow& window, const std::string& name) {
    const QString path = dir + "/" + QString::fromStdString(name) + ".png";
    window.Snapshot().save(path);
    std::cout << path.toStdString() << '\n';
  };
  {
    ReplayWindow window(std::make_unique<Replay>(ParseBestFile(text)), pictures);
    window.FreezeTimers();
    window.SetSpeed(4);
    while (window.replay().game().play.HandsMade < 6)
      window.Tick();
    for (int i = 0; i < 3; ++i)
      window.Tick();
    save(window, "replay_sf1");
    window.TogglePause();
    save(window, "replay_paused_sf1");
    window.TogglePause();
    for (int i = 0; i < 100000 && window.replay().status() == Replay::Status::Running; ++i)
      window.Tick();
    for (int i = 0; i < 40; ++i)
      window.Tick();
    save(window, "replay_over_sf1");
  }
  {
    // The first hand's line made a single cell, which is no hand.
    std::string damaged = text;
    const std::size_t at = damaged.find("|H");
    damaged.replace(at + 2, 4, "0000");
    ReplayWindow window(std::make_unique<Replay>(ParseBestFile(damaged)), pictures);
    window.FreezeTimers();
    for (int i = 0; i < 100000 && window.replay().status() == Replay::Status::Running; ++i)
      window.Tick();
    save(window, "replay_disagrees_sf1");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: korvu-shots DIR\n";
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  RegisterFontSubstitutions();
  QDir().mkpath(argv[1]);
  const QtPictures pictures;

  for (const double sf : {1.0, 2.0}) {
    Shots shots(pictures, argv[1]);
    const std::string suffix = sf == 1 ? "_sf1" : "_sf2";
    shots.profile.BoardScale = sf;
    shots.game.ResetGame();
    shots.window.ShowGame();
    shots.Ticks(12);
    shots.Save("filling" + suffix);
    shots.Settle();
    shots.Save("resting" + suffix);

    // The first hand: its tiles fly off, its points float up, and the box it raised fades in.
    shots.PlayBest();
    shots.Ticks(4);
    shots.Save("flying_tiles" + suffix);
    shots.Ticks(4);
    shots.Save("perfect_start" + suffix);

    // A level-up: the box with the level's score, rating and best hand, and the gauge filling.
    while (shots.game.play.ShowMsg != 0)
      shots.Dismiss();
    shots.game.play.Exp = shots.game.play.NLv - 1;
    // A history for the level, so the box rates it above the average: the green up-arrow beside
    // the score instead of the first completion's black patch.
    for (std::size_t i = 0; i < 2; ++i) {
      shots.profile.LvRecords[i] = 100000;
      shots.profile.LvTotals[i] = 100;
      shots.profile.LvCounts[i] = 1;
    }
    shots.Settle();
    shots.PlayBest();
    shots.Ticks(8);
    shots.Save("level_up" + suffix);
    while (shots.game.play.ShowMsg != 0)
      shots.Dismiss();

    // A target made: the strip changes over 21 ticks.
    shots.Settle();
    const std::vector<Tile>& target = shots.game.play.TString.tiles;
    shots.game.play.Grid[0][0] = target.at(0);
    shots.game.play.Grid[1][0] = target.at(1);
    shots.Drag(0, 0, 1, 0);
    shots.Ticks(6);
    shots.Save("target_change" + suffix);
    shots.Ticks(30);
    shots.Save("gauge" + suffix);

    // The leave-game panel.
    while (shots.game.play.ShowMsg != 0)
      shots.Dismiss();
    shots.Settle();
    shots.game.MainMenuButton();
    shots.Save("leave_panel" + suffix);
    shots.game.CancelLeave();

    // Played to the end: the collapse and the game-over box.
    for (int hands = 0; hands < 400 && shots.game.play.GameOver == 0; ++hands) {
      while (shots.game.play.ShowMsg != 0 && shots.game.play.ShowMsg != kMsgGameOver)
        shots.Dismiss();
      shots.Settle();
      if (shots.game.play.GameOver) break;
      shots.PlayBest();
      shots.Ticks(1);
    }
    shots.Ticks(10);
    shots.Save("collapse" + suffix);
    shots.Ticks(60);
    shots.Save("game_over" + suffix);

    // A multiplier block in the middle of its glow's sweep, on a board of its own.
    Shots glow(pictures, argv[1]);
    glow.profile.BoardScale = sf;
    glow.game.ResetGame();
    glow.window.ShowGame();
    glow.Settle();
    glow.game.play.GridSpcl[4][4] = Marker::Multiplier;
    glow.game.painter().show().GlowFrame = 1;  // the next tick draws frame 2, the whole tile lit
    glow.Tick();
    glow.Save("glow" + suffix);
  }
  // The menu's panes for a profile with some history, and a saved game.
  {
    Shots shots(pictures, argv[1]);
    Profile& p = shots.profile;
    p.ProfileName = "Tiger.dat";
    p.ProfileId = 4242424;
    p.TotalPoints = 1234567;
    p.TotalHands = 2345;
    p.TotalTime = 45296;
    p.TotalEchoUps = 37;
    p.TotalLevelUps = 88;
    p.GamesFinished = 14;
    p.GamesStarted = 17;
    p.TotalTargets2 = 40;
    p.TotalTargets3 = 12;
    p.TotalTargets4 = 3;
    p.TotalGreatMoves = 12;
    p.TotalPerfectStarts = 4;
    p.TotalKorVus = 1;
    p.BestScore = 45210;
    p.MostHands = 212;
    p.HighestLevel = 7.45;
    p.HighestTarget = 9;
    p.LongestGame = 2712;
    p.LargestEcho = 1.7;
    p.BestHandScore = 3360;
    p.BestHand = "0112233445";
    p.Saved.SGExists = true;
    p.Saved.SGScore = 12345;
    p.Saved.SGLv = 3;
    p.Saved.SGDate = "12th December '26";
    const char* names[] = {"Tiger", "Ada", "Tiger", "Bea", "Carl", "Dora", "Tiger",
                           "Emil",  "Fay", "Gus",   "Hal", "Ivy",  "Jo"};
    for (int i = 0; i < 13; ++i) {
      const bool mine = std::string(names[i]) == "Tiger";
      shots.hiScores.AddHiScore(45210 - 2900 * i, names[i], 7 - i / 3, 212 - 11 * i,
                                mine ? p.ProfileId : 100 + i);
    }
    CollectedReports reports;
    TextStore store;
    Storage storage(argv[1], shots.profile, shots.hiScores, reports, store, shots.cosmetic);
    ProfileSelect select(storage, shots.profile, shots.hiScores);
    Menu menu(shots.profile, shots.hiScores, shots.game, shots.cosmetic);
    MenuWindow window(menu, shots.window, select, storage, shots.profile, pictures);
    window.FreezeTimers();
    // As the profile window hands a loaded profile over: the name fades in with the first pane.
    menu.State.Label1 = "Tiger";
    menu.State.LightName = 1;
    const auto pane = [&](int id, const std::string& name, int extra) {
      menu.State.SwitchPane = id;
      menu.State.dF1Prog = 1;
      for (int i = 0; i < 18 + extra; ++i)
        window.Tick();
      const QString path = QString(argv[1]) + "/" + QString::fromStdString(name) + ".png";
      window.Snapshot().save(path);
      std::cout << path.toStdString() << '\n';
    };
    pane(kTotals, "menu_totals", 0);
    // A name of fifteen wide letters, set smaller to fit the name bar.
    menu.State.Label1 = "WWWWWWWWWWWWWWW";
    pane(kTotals, "menu_long_name", 0);
    menu.State.Label1 = "Tiger";
    pane(kPlay, "menu_records", 0);
    pane(kHiScores, "menu_hiscores", 0);
    {
      // With a best-game file the profile's best row offers to watch it; the file goes again.
      std::filesystem::create_directories(storage.BestFilePath().parent_path());
      store.RTB = BestGameText();
      store.SaveRTB(storage.BestFilePath());
      window.update();
      const QString path = QString(argv[1]) + "/menu_hiscores_watch.png";
      window.Snapshot().save(path);
      std::cout << path.toStdString() << '\n';
      std::filesystem::remove(storage.BestFilePath());
      std::error_code ec;
      std::filesystem::remove(storage.BestFilePath().parent_path(), ec);  // only when empty
    }
    menu.State.TSlide = 6;
    pane(kTutorial, "menu_tutorial", 0);
    // Every tutorial page, the animated ones at a telling tick and some at a few more.
    struct Frame {
      int flag, page, tick;
    };
    // clang-format off
    const Frame frames[] = {
        {1, 1, 0},   {1, 2, 0},   {1, 3, 25},  {1, 4, 0},    {1, 5, 0},   {1, 6, 0},
        {1, 7, 25},  {1, 7, 42},  {1, 8, 65},  {1, 9, 88},   {1, 9, 120}, {1, 10, 20},
        {1, 10, 47}, {1, 10, 56}, {1, 11, 85}, {1, 11, 140}, {2, 1, 0},   {2, 2, 10},
        {2, 3, 60},  {2, 4, 110}, {2, 5, 63},  {2, 6, 10},   {2, 7, 20},  {2, 8, 60},
        {2, 9, 85},  {2, 10, 125}, {2, 11, 140}};
    // clang-format on
    for (const Frame& f : frames) {
      MenuState& m = menu.State;
      m.TFlag = f.flag;
      m.TSlide = f.page;
      (f.flag == 1 ? m.LastBasicSlide : m.LastAdvSlide) = f.page;
      m.TCount = f.tick;
      window.Tick();
      const std::string name = std::string(f.flag == 1 ? "basic" : "advanced") + "_" +
                               std::to_string(f.page) + "_t" + std::to_string(f.tick);
      const QString path = QString(argv[1]) + "/tutorial_" + QString::fromStdString(name) + ".png";
      window.Snapshot().save(path);
      std::cout << path.toStdString() << '\n';
    }
    pane(kAbout, "menu_about", 40);
    menu.State.SwitchPane = kTotals;
    menu.State.dF1Prog = 1;
    for (int i = 0; i < 5; ++i)
      window.Tick();
    const QString path = QString(argv[1]) + "/menu_curtain.png";
    window.Snapshot().save(path);
    std::cout << path.toStdString() << '\n';

    // Keys in the menu: Tab walks the column up to the options control, which shows with its
    // frame.
    for (int i = 0; i < 20; ++i)
      window.Tick();
    for (int i = 0; i < 6; ++i) {
      QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
      QCoreApplication::sendEvent(&window, &tab);
    }
    const QString keys = QString(argv[1]) + "/menu_keys.png";
    window.Snapshot().save(keys);
    std::cout << keys.toStdString() << '\n';
  }
  // Keyboard play: the focus cell moved by the arrows, then a selection anchored there and
  // extended two cells to the right.
  {
    Shots shots(pictures, argv[1]);
    shots.game.ResetGame();
    shots.window.ShowGame();
    shots.Settle();
    using Key = Game::BoardKey;
    for (Key key : {Key::Right, Key::Right, Key::Right, Key::Down, Key::Down, Key::Down, Key::Down})
      shots.game.KeyDown(key);
    shots.Save("keyboard_focus_sf1");
    for (Key key : {Key::Anchor, Key::Right, Key::Right})
      shots.game.KeyDown(key);
    shots.Tick();
    shots.Save("keyboard_selection_sf1");
  }
  // The options window, as a player opens it first.
  {
    OptionsWindow options;
    options.show();
    const QString path = QString(argv[1]) + "/options.png";
    options.grab().toImage().save(path);
    std::cout << path.toStdString() << '\n';
  }
  SaveReplayShots(pictures, argv[1]);
  // The colour shapes: the resting board and its flying tiles, in colour and as a grey screen
  // shows them. Last, so that every shot above is drawn without them.
  SetPlayOptions({.colourShapes = true});
  {
    Shots shots(pictures, argv[1]);
    shots.game.ResetGame();
    shots.window.ShowGame();
    shots.Settle();
    shots.Save("colour_shapes_sf1");
    const QString grey = QString(argv[1]) + "/colour_shapes_grey_sf1.png";
    shots.window.Snapshot().convertToFormat(QImage::Format_Grayscale8).save(grey);
    std::cout << grey.toStdString() << '\n';
    shots.PlayBest();
    shots.Ticks(4);
    shots.Save("colour_shapes_flying_sf1");
  }
  SetPlayOptions({});
  return 0;
}
