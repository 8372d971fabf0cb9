// The best base score available on a resting board: every straight line of 2 to 5 tiles, priced
// in search mode. 0 means the board has no move.
#include <cmath>

#include "core/game.h"

namespace korvu {

PricedLine Game::BestLine() {
  PricedLine best;
  const auto consider = [&](int x1, int y1, int x2, int y2) {
    const double price = ChkGrid(x1, y1, x2, y2, true);
    if (price > best.price) best = {price, x1, y1, x2, y2};
  };
  for (int x = 0; x < kCols; ++x) {
    for (int y = 0; y < kRows; ++y) {
      for (int i = 1; i <= 4; ++i) {
        if (x + i <= 9) consider(x, y, x + i, y);
        if (y + i <= 9) consider(x, y, x, y + i);
      }
    }
  }
  return best;
}

std::int64_t Game::GetGridHS() {
  return static_cast<std::int64_t>(std::floor(BestLine().price));
}

}  // namespace korvu
