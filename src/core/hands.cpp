// Reading a straight line of tiles as a hand and pricing it.
#include <array>

#include "core/game.h"

namespace korvu {

namespace {

// Base scores by hand code for 3, 4 and 5 tiles.
int BaseScore(char colours, char numbers, int n) {
  // col is n - 3, so n must be 3..5.
  const int col = n - 3;
  static constexpr std::array<int, 3> kMatchOrAscend[] = {{50, 200, 500}, {55, 250, 600}};
  static constexpr std::array<int, 3> kMixed = {150, 400, 850};
  static constexpr std::array<int, 3> kBothMatch = {350, 600, 1000};
  static constexpr std::array<int, 3> kBothAscend = {375, 700, 1500};
  const auto key = std::string{colours, numbers};
  if (key == "mm") return kBothMatch[col];
  if (key == "aa") return kBothAscend[col];
  if (key == "am" || key == "ma") return kMixed[col];
  // For example, four tiles of one colour with unrelated numbers give "mx", which scores 200.
  if (key == "mx" || key == "xm") return kMatchOrAscend[0][col];
  if (key == "ax" || key == "xa") return kMatchOrAscend[1][col];
  // Any other pair of patterns, including "xx", scores nothing.
  return 0;
}

// "m" when all values are equal, "a" when they step by +1 throughout or by -1 throughout.
template <std::size_t N>
char Pattern(const std::array<int, N>& v, int n) {
  bool match = true;
  bool up = true;
  bool down = true;
  // With n below 2 the loop never runs and the result is 'm'.
  for (int k = 0; k + 1 < n; ++k) {
    match = match && v[k] == v[k + 1];
    up = up && v[k] == v[k + 1] - 1;
    down = down && v[k] == v[k + 1] + 1;
  }
  if (match) return 'm';
  return up || down ? 'a' : 'x';
}

struct Line {
  int x, y, dx, dy, n;
};

// A line is horizontal only when x2 > x1. Otherwise it runs down from (x1, y1), and y2 < y1 gives
// n of 0 or less, which ChkGrid rejects.
Line ReadLine(int x1, int y1, int x2, int y2) {
  if (x2 > x1) return {x1, y1, 1, 0, x2 - x1 + 1};
  return {x1, y1, 0, 1, y2 - y1 + 1};
}

bool OnBoard(int x, int y) {
  return x >= 0 && x < kCols && y >= 0 && y < kRows;
}

}  // namespace

double Game::ChkGrid(int x1, int y1, int x2, int y2, bool priceOnly) {
  const Line line = ReadLine(x1, y1, x2, y2);
  if (line.n < 1 || line.n > kCols || !OnBoard(x1, y1) ||
      !OnBoard(x1 + line.dx * (line.n - 1), y1 + line.dy * (line.n - 1))) {
    return 0;
  }
  double factor = 1;
  std::array<int, 5> colours{};
  std::array<int, 5> numbers{};
  // Multipliers count along the whole line, but only the first five tiles are read. Two
  // multipliers give a factor of 1.5625.
  for (int k = 0; k < line.n; ++k) {
    const int x = line.x + k * line.dx;
    const int y = line.y + k * line.dy;
    if (play.GridSpcl[x][y] == Marker::Multiplier) factor *= 1.25;
    if (k < 5) {
      // An empty cell is no tile: a line across one is no hand (two empties are no pair).
      if (play.Grid[x][y].Empty()) return 0;
      colours[k] = play.Grid[x][y].colour;
      numbers[k] = play.Grid[x][y].number;
    }
  }
  int base = 0;
  // Lines of 6 to 10 tiles keep base 0. A pair scores only when both tiles are identical.
  if (line.n == 2) {
    base = colours[0] == colours[1] && numbers[0] == numbers[1] ? 25 : 0;
  } else if (line.n >= 3 && line.n <= 5) {
    base = BaseScore(Pattern(colours, line.n), Pattern(numbers, line.n), line.n);
  }
  if (!priceOnly && base > 0) show.BitTiles = GetHand(x1, y1, x2, y2);
  // The base is tested before the factor is applied. 1500 occurs only for five tiles ascending in
  // both colour and number.
  if (!priceOnly && base == 1500) {
    ShowMessage(kMsgKorVu);
    m_profile.TotalKorVus += 1;
    AppendLog("*3|");
  }
  return base * factor;
}

LineTexts ReadLineTexts(const Board<Tile>& grid, int x1, int y1, int x2, int y2) {
  const Line line = ReadLine(x1, y1, x2, y2);
  LineTexts texts;
  for (int k = 0; k < line.n; ++k) {
    const int x = line.x + k * line.dx;
    const int y = line.y + k * line.dy;
    if (!OnBoard(x, y)) break;
    const std::string code = grid[x][y].Code();
    texts.fwd += code;
    // Prepending each code reverses the order of the tiles, not the characters within a code.
    texts.rev.insert(0, code);
    ++texts.n;
  }
  return texts;
}

std::string Game::GetHand(int x1, int y1, int x2, int y2) const {
  const Line line = ReadLine(x1, y1, x2, y2);
  std::string hand;
  // The hand is at most five codes.
  for (int k = 0; k < line.n && k < 5; ++k) {
    const int x = line.x + k * line.dx;
    const int y = line.y + k * line.dy;
    if (!OnBoard(x, y)) break;
    hand += play.Grid[x][y].Code();
  }
  return hand;
}

}  // namespace korvu
