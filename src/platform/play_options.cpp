/*
 * Holds the process's single set of options; the generation grows only when a set call changes
 * them, so equal options keep caches valid.
 */
#include "platform/play_options.h"

namespace korvu {

namespace {
PlayOptions g_options;
std::uint64_t g_generation = 0;
}  // namespace

const PlayOptions& CurrentPlayOptions() {
  return g_options;
}

void SetPlayOptions(const PlayOptions& options) {
  if (options == g_options) return;
  g_options = options;
  ++g_generation;
}

std::uint64_t PlayOptionsGeneration() {
  return g_generation;
}

}  // namespace korvu
