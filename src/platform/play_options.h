// The player's options, kept per user by the options window (never in the profile files). The
// defaults are the game as it has always been, so a player who turns nothing on sees no change.
#pragma once

#include <cstdint>

namespace korvu {

struct PlayOptions {
  bool colourShapes = false;  // every colour also has its own shape on its tiles
  bool calmMotion = false;    // fades, the curtain, flying tiles and the rising score end at once

  friend bool operator==(const PlayOptions&, const PlayOptions&) = default;
};

// The options in force in this process. Whatever draws or animates reads them when it draws or
// ticks; the generation grows on every change, so a cache of drawn pictures can tell it is stale.
const PlayOptions& CurrentPlayOptions();
void SetPlayOptions(const PlayOptions& options);
std::uint64_t PlayOptionsGeneration();

}  // namespace korvu
