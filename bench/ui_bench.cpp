// The painted game tick: the engine's tick drawing through the Qt canvases (board, read-outs,
// boxes and the stretch onto the visible board), and with the window's own painting of the side
// panel and the board on top, at size factor 1 and 2. The menu's tick on the tutorial's busiest
// pages, and drawing every picture as the program does once at start-up.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>
#include <cstdlib>

#include "assets/app_icon.h"
#include "assets/qt_pictures.h"
#include "menu/menu.h"
#include "windows/game_window.h"
#include "windows/menu_window.h"

namespace korvu {
namespace {

struct Screen {
  Profile profile;
  HiScoreList hiScores;
  Random random{12345};
  Random cosmetic{6789};
  Game game{profile, hiScores, random, cosmetic};
  GameWindow window;

  Screen(const QtPictures& pictures, double sf) : window(game, pictures) {
    profile.ProfileName = "Bench.dat";
    hiScores.InitRankWords();
    window.SetSize(sf);
    game.ResetGame();
    while (game.play.AbleAction != 1)
      game.Timer1Tick();
  }
};

const QtPictures& Pictures() {
  static const QtPictures pictures;
  return pictures;
}

void BM_PaintedTick(benchmark::State& state) {
  Screen screen(Pictures(), static_cast<double>(state.range(0)));
  for (auto _ : state)
    screen.game.Timer1Tick();
}
BENCHMARK(BM_PaintedTick)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_PaintedTickWithWindow(benchmark::State& state) {
  Screen screen(Pictures(), static_cast<double>(state.range(0)));
  for (auto _ : state) {
    screen.game.Timer1Tick();
    QImage frame = screen.window.Snapshot();
    benchmark::DoNotOptimize(frame.constBits());
  }
}
BENCHMARK(BM_PaintedTickWithWindow)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The window's own tick: the engine's, the check whether it was idle and what it sends to the
// screen. The board's glow is kept going (a multiplier block), so the board never rests.
void BM_WindowTick(benchmark::State& state) {
  Screen screen(Pictures(), static_cast<double>(state.range(0)));
  screen.window.FreezeTimers();
  screen.game.play.GridSpcl[4][4] = Marker::Multiplier;
  for (auto _ : state)
    screen.window.Tick();
}
BENCHMARK(BM_WindowTick)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The menu's tick on a tutorial page: args are the tutorial (1 basic, 2 advanced) and the page.
// Basic page 10 draws the whole demo grid with the played hand and the burning volatile; advanced
// page 7 draws the echo story's pictures.
void BM_TutorialTick(benchmark::State& state) {
  const auto pixels = [](double twips) { return static_cast<int>(std::lround(twips / 15)); };
  Profile profile;
  HiScoreList hiScores;
  Random random{12345};
  Random cosmetic{6789};
  Game game{profile, hiScores, random, cosmetic};
  Menu menu(profile, hiScores, game, cosmetic);
  menu.Load();
  QtCanvas area(pixels(MenuWindow::kClientWidth), pixels(MenuWindow::kClientHeight), {0, 0, 0},
                &Pictures());
  QtCanvas curtain(pixels(Menu::kW), pixels(MenuWindow::kClientHeight), {0, 0, 0}, &Pictures());
  menu.State.Pane = menu.State.SwitchPane = kTutorial;
  menu.State.TFlag = static_cast<int>(state.range(0));
  menu.State.TSlide = static_cast<int>(state.range(1));
  for (auto _ : state)
    menu.Tick(area, curtain);
}
BENCHMARK(BM_TutorialTick)->Args({1, 10})->Args({2, 7})->Unit(benchmark::kMicrosecond);

void BM_DrawAllPictures(benchmark::State& state) {
  for (auto _ : state) {
    // Drawn when first asked for: every picture asked for once.
    QtPictures pictures;
    for (const PictureRef ref : QtPictures::All())
      benchmark::DoNotOptimize(pictures.Image(ref).constBits());
  }
}
BENCHMARK(BM_DrawAllPictures)->Unit(benchmark::kMillisecond);

// The tutorial's demonstration pictures alone, which paint through a game of their own.
void BM_DrawTutorialPictures(benchmark::State& state) {
  for (auto _ : state) {
    for (int n = static_cast<int>(PictureName::CLvBox); n < kPictureNames; ++n) {
      const auto name = static_cast<PictureName>(n);
      for (int i = 0; i < PictureCount(name); ++i) {
        QImage image = DrawPicture({name, i});
        benchmark::DoNotOptimize(image.constBits());
      }
    }
  }
}
BENCHMARK(BM_DrawTutorialPictures)->Unit(benchmark::kMillisecond);

// What the first window costs for its icon: the sizes a window manager is offered (16 to 64),
// each drawn once.
void BM_WindowIcon(benchmark::State& state) {
  for (auto _ : state) {
    const QIcon icon = AppIcon();
    for (const QSize size : icon.availableSizes()) {
      QPixmap pixmap = icon.pixmap(size);
      benchmark::DoNotOptimize(&pixmap);
    }
  }
}
BENCHMARK(BM_WindowIcon)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvu

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  korvu::RegisterFontSubstitutions();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
