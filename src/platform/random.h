// Uniform draws in [0, 1) for the engine. Seeded explicitly so a game can be replayed; a queue of
// given draws is served first, which lets tests script exact outcomes.
#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace korvu {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : m_engine(seed) {}

  void Reseed(std::uint64_t seed) {
    m_engine.seed(seed);
    m_queued.clear();
  }
  // Draws returned, in order, before the seeded sequence goes on. Each must lie in [0, 1).
  void Queue(double draw) { m_queued.push_back(draw); }
  std::size_t QueuedCount() const { return m_queued.size(); }

  // How many draws have been taken, so a caller can tell whether a step used the generator.
  std::uint64_t Draws() const { return m_draws; }

  double Uniform() {
    ++m_draws;
    if (!m_queued.empty()) {
      const double r = m_queued.front();
      m_queued.pop_front();
      return r;
    }
    // 53 random bits make every double in [0, 1) on the 2^-53 grid equally likely, the same on
    // every platform (unlike std::uniform_real_distribution, whose algorithm is unspecified).
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
  }

 private:
  std::mt19937_64 m_engine;
  std::deque<double> m_queued;
  std::uint64_t m_draws = 0;
};

// A seed that differs from run to run, for the program's own generators.
std::uint64_t ClockSeed();

}  // namespace korvu
