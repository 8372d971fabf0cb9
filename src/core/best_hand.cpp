// The best base score available on a resting board: every straight line of 2 to 5 tiles, priced
// in search mode. 0 means the board has no move.
#include <algorithm>
#include <cmath>

#include "core/game.h"

namespace korvu {

std::int64_t Game::GetGridHS() {
  double best = 0;
  for (int x = 0; x < kCols; ++x) {
    for (int y = 0; y < kRows; ++y) {
      for (int i = 1; i <= 4; ++i) {
        if (x + i <= 9) best = std::max(best, ChkGrid(x, y, x + i, y, true));
        if (y + i <= 9) best = std::max(best, ChkGrid(x, y, x, y + i, true));
      }
    }
  }
  return static_cast<std::int64_t>(std::floor(best));
}

}  // namespace korvu
