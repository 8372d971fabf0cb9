// The painted game tick: the engine's tick drawing through the Qt canvases (board, read-outs,
// boxes and the stretch onto the visible board), and with the window's own painting of the side
// panel and the board on top, at size factor 1 and 2.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "assets/qt_pictures.h"
#include "screen/game_window.h"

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
    while (game.State.AbleAction != 1) game.Timer1Tick();
  }
};

const QtPictures& Pictures() {
  static const QtPictures pictures;
  return pictures;
}

void BM_PaintedTick(benchmark::State& state) {
  Screen screen(Pictures(), static_cast<double>(state.range(0)));
  for (auto _ : state) screen.game.Timer1Tick();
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
