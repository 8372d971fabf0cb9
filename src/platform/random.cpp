/*
 * Mixes the clock's tick count, split into two 32-bit halves, with one random_device word through
 * std::seed_seq and joins two generated words into the seed.
 */
#include "platform/random.h"

#include <chrono>

namespace korvu {

std::uint64_t ClockSeed() {
  const auto now = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  std::seed_seq seq{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32),
                    static_cast<std::uint32_t>(std::random_device{}())};
  std::uint32_t words[2];
  seq.generate(words, words + 2);
  return (static_cast<std::uint64_t>(words[0]) << 32) | words[1];
}

}  // namespace korvu
