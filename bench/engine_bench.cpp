// Engine benchmarks: the 50 ms game tick at rest and while a column falls, the best-hand search,
// and whole games played by korvu-sim's autoplay. The canvases draw nowhere, so these measure
// the rules and the drawing calls' bookkeeping, not pixels.
#include <benchmark/benchmark.h>

#include <sstream>

#include "core/game.h"
#include "korvu_sim/sim.h"

namespace korvu {
namespace {

struct Engine {
  Profile profile;
  HiScoreList hiScores;
  Random random{12345};
  Random cosmetic{6789};
  Game game{profile, hiScores, random, cosmetic};

  Engine() {
    profile.ProfileName = "Bench.dat";
    hiScores.InitRankWords();
    game.ResetGame();
    while (game.play.AbleAction != 1)
      game.Timer1Tick();
  }
};

void BM_TickAtRest(benchmark::State& state) {
  Engine engine;
  for (auto _ : state) {
    engine.game.Timer1Tick();
  }
  benchmark::DoNotOptimize(engine.game.painter().show().GlowFrame);
}
BENCHMARK(BM_TickAtRest);

void BM_TickWhileColumnFalls(benchmark::State& state) {
  Engine engine;
  // A vertical hand of five removed from the bottom of column 4: the column above falls.
  for (int r = 5; r < kRows; ++r)
    engine.game.play.Grid[4][r] = kEmpty;
  engine.game.play.AbleAction = 0;
  engine.game.Timer1Tick();
  const Play falling = engine.game.play;
  const Show fallingShow = engine.game.painter().show();
  const Host fallingHost = engine.game.host;
  const double queued = engine.game.play.GridDrop[4][9];
  for (auto _ : state) {
    state.PauseTiming();
    engine.game.play = falling;
    engine.game.painter().show() = fallingShow;
    engine.game.host = fallingHost;
    state.ResumeTiming();
    engine.game.Timer1Tick();
  }
  benchmark::DoNotOptimize(queued);
}
BENCHMARK(BM_TickWhileColumnFalls);

void BM_GetGridHS(benchmark::State& state) {
  Engine engine;
  std::int64_t best = 0;
  for (auto _ : state) {
    best = engine.game.GetGridHS();
    benchmark::DoNotOptimize(best);
  }
}
BENCHMARK(BM_GetGridHS);

void BM_AutoplayWholeGame(benchmark::State& state) {
  int seed = 1;
  int finished = 0;
  for (auto _ : state) {
    std::ostringstream out;
    sim::Sim sim(out);
    sim.Execute("seed " + std::to_string(seed++));
    sim.Execute("new");
    sim.Execute("autoplay");
    finished += sim.game().play.GameOver;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["games_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  benchmark::DoNotOptimize(finished);
}
BENCHMARK(BM_AutoplayWholeGame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvu

BENCHMARK_MAIN();
