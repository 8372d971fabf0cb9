// The demonstrations above the tutorial's text box: the demo grid, example hands and price lists,
// a hand played with the tiles above falling and new ones entering, a volatile burning the tile
// below it, the growing target, a flaring multiplier block and the echo story. The animated
// pages run on TCount, one step per 50 ms tick of the menu.
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "menu/menu.h"
#include "screen/box_text.h"

namespace korvu {

namespace {

// 101 pairs of colour and number digits; column j, row i of the demo grid is pair 9 j + i.
constexpr std::string_view kTiles =
    "1104253224424502211332044103320524142315010133334243234132340442424121433402413111232313231312"
    "2335323324123432433325352105233414432311421115120533041242031322323224130132144512410422030242"
    "44432104424424";
static_assert(kTiles.size() == 202);

constexpr int kDemoColumns = 10;
constexpr int kDemoRows = 6;

const Rgb kHeadingYellow{255, 255, 100};
const Rgb kWhiteText{255, 255, 255};

constexpr Tile DemoCell(int j, int i) {
  const std::size_t at = 18 * static_cast<std::size_t>(j) + 2 * static_cast<std::size_t>(i);
  return {kTiles[at] - '0', kTiles[at + 1] - '0'};
}

bool InRange(std::optional<int> page, int first, int last) {
  return page && *page >= first && *page <= last;
}

// A timed phase: from tick `from` to tick `to`, both included.
struct Span {
  int from, to;
  bool Holds(int t) const { return t >= from && t <= to; }
};

// A selection box's columns and rows of the demo grid, counted from 1.
struct Box {
  int x1, y1, x2, y2;
};

struct Selection {
  Span when;
  Box box;
};

// The first example hand (B3 G3 O2 R1) dragged from its left end.
constexpr Selection kFirstHand[] = {
    {{1, 9}, 7, 3, 7, 3}, {{10, 19}, 7, 3, 8, 3}, {{20, 29}, 7, 3, 9, 3}, {{30, 39}, 7, 3, 10, 3}};

// Page 3: one valid hand of the demo grid outlined after another, a second each.
constexpr std::array<Selection, 8> kGridHands = {{{{0, 19}, 7, 3, 10, 3},
                                                  {{20, 39}, 3, 3, 3, 4},
                                                  {{40, 59}, 6, 4, 6, 6},
                                                  {{60, 79}, 5, 1, 7, 1},
                                                  {{80, 99}, 10, 1, 10, 3},
                                                  {{100, 119}, 3, 5, 5, 5},
                                                  {{120, 139}, 6, 6, 8, 6},
                                                  {{140, 159}, 5, 3, 5, 5}}};

struct PriceLine {
  int page;
  const char* text;
  double x, y;
  bool heading;
};

constexpr PriceLine kPriceLines[] = {
    {4, " - Two Tiles Long:", 2900, 1300, true},
    {4, " - Three Tiles Long", 2900, 2200, true},
    {4, "Two adjacent tiles matching exactly [25pts]", 4300, 1700, false},
    {4, "Ascending Number or Colour [55pts]", 2900, 3050, false},
    {4, "Matching Number or Colour [50pts]", 6940, 3050, false},
    {4, "Matching Number and Colour [350pts]", 2900, 4000, false},
    {4, "Ascending Number and Colour [375pts]", 6630, 4000, false},
    {5, " - Four Tiles Long:", 2900, 1300, true},
    {5, "Ascending Number or Colour [250pts]", 2900, 2330, false},
    {5, "Matching Number or Colour [200pts]", 6940, 2620, false},
    {5, "Matching Number and Colour [600pts]", 2950, 3580, false},
    {5, "Ascending Number and Colour [700pts]", 6500, 4070, false},
    {6, " - Five Tiles Long:", 2900, 1300, true},
    {6, "Ascending Number or Colour [600pts]", 2900, 2330, false},
    {6, "Matching Number or Colour [500pts]", 6940, 2620, false},
    {6, "Matching Number and Colour [1,000pts]", 2800, 3580, false},
    {6, "Ascending Number and Colour, a ''Kor-Vu'' [1,500pts]", 5500, 4070, false},
};

struct ExampleHand {
  int page;
  double x, y;  // the first tile's cell; the others follow one cell to the right
  std::array<const char*, 5> tiles;
};

constexpr ExampleHand kExampleHands[] = {
    {4, 6, 3.2, {"O1", "O1"}},
    {4, 7, 5, {"B1", "P2", "R3"}},
    {4, 16, 5, {"R1", "R5", "R3"}},
    {4, 7, 7, {"B4", "B4", "B4"}},
    {4, 16, 7, {"P5", "B4", "G3"}},
    {5, 7, 3.5, {"P5", "B1", "G2", "O2"}},
    {5, 15, 4, {"R1", "P1", "G1", "O1"}},
    {5, 7, 6, {"G5", "G5", "G5", "G5"}},
    {5, 15, 7, {"R2", "O3", "G4", "B5"}},
    {6, 6.5, 3.5, {"P1", "B3", "G3", "O5", "R5"}},
    {6, 14.5, 4, {"P3", "P4", "P1", "P2", "P1"}},
    {6, 6.5, 6, {"O3", "O3", "O3", "O3", "O3"}},
    {6, 14.5, 7, {"R1", "O2", "G3", "B4", "P5"}},
};

// The tiles that refill the second example hand's column, in the order they enter.
constexpr std::array<const char*, 3> kRefill = {"G5", "O4", "G3"};

struct EchoStep {
  Span when;
  int grid;
  int echo;
  std::optional<Box> box;
};

// The echo story: a pair of orange 4s, the same pair again (Echo 1), three purples (the echo
// holds), then a pair of blue 4s, shorter than the hand before it (the echo is lost).
constexpr std::array<EchoStep, 17> kEchoSteps = {{
    {{0, 9}, 0, 0, std::nullopt},
    {{10, 19}, 0, 0, Box{7, 5, 7, 5}},
    {{20, 29}, 0, 0, Box{7, 5, 7, 6}},
    {{30, 32}, 0, 0, std::nullopt},
    {{33, 37}, 1, 0, std::nullopt},
    {{38, 45}, 2, 0, std::nullopt},
    {{46, 55}, 2, 0, Box{10, 4, 10, 4}},
    {{56, 65}, 2, 0, Box{10, 4, 11, 4}},
    {{66, 70}, 3, 1, std::nullopt},
    {{71, 80}, 3, 1, Box{8, 3, 8, 3}},
    {{81, 90}, 3, 1, Box{8, 3, 9, 3}},
    {{91, 100}, 3, 1, Box{8, 3, 10, 3}},
    {{101, 110}, 4, 1, std::nullopt},
    {{111, 120}, 4, 1, Box{12, 3, 12, 3}},
    {{121, 130}, 4, 1, Box{12, 3, 12, 4}},
    {{131, 135}, 5, 0, std::nullopt},
    {{136, 159}, 6, 0, std::nullopt},
}};

void Heading(Canvas& area, double points, double x, double y, std::string_view text) {
  Text(area, text, x, y, kHeadingYellow, points);
}

}  // namespace

// The hand B3 G3 O2 R1 (columns 6 to 9 of row 2) vanishes, rows 0 and 1 above it fall a row and
// new tiles enter at the top; from tick `refill` the second hand, the new column 6, is gone too
// and three new tiles fall into its place one after another.
void Menu::PaintFallingHand(Canvas& area, int t, int refill) {
  for (int j = 6; j <= 9; ++j) {
    for (int i = 0; i <= 2; ++i) {
      const Tile tile = DemoCell(j, i);
      if (t <= 38) {
        DrawTile(area, j + 8, i + 2, tile.colour, tile.number);
      } else if (t <= 44) {
        if (i < 2) DrawTile(area, j + 8, i + 2 + (t - 39) / 6.0, tile.colour, tile.number);
      } else if (i < 2 && (j > 6 || t < refill)) {
        DrawTile(area, j + 8, i + 3, tile.colour, tile.number);
      }
    }
    if (t >= 45 && (j > 6 || t < refill))
      DrawTile(area, j + 8, 2, (j * j) % 4 + 1, (j * j) % 3 + 1);
  }
  if (t < refill) return;
  // Every six ticks one more tile has entered; each falls a row in six ticks until they rest.
  const int stage = std::min((t - refill) / 6, 3);
  const double fall = stage < 3 ? (t - refill - 6 * stage) / 6.0 : 0;
  for (int n = 0; n < static_cast<int>(kRefill.size()) && n <= stage; ++n) {
    const Tile tile = LetteredTile(kRefill[static_cast<std::size_t>(n)]);
    const double y = stage < 3 ? 1 + (stage - n) + fall : 4 - n;
    DrawTile(area, 14, y, tile.colour, tile.number);
  }
}

void Menu::PaintTutorialScreen(Canvas& area, int CSlide) {
  MenuState& s = State;
  const auto grid = [&](int firstColumn, auto&& skip) {
    for (int j = firstColumn; j < kDemoColumns; ++j) {
      for (int i = 0; i < kDemoRows; ++i) {
        if (skip(j, i)) continue;
        const Tile tile = DemoCell(j, i);
        DrawTile(area, j + 8, i + 2, tile.colour, tile.number);
      }
    }
  };
  const auto none = [](int, int) { return false; };
  const auto selections = [&](auto&& steps, int t) {
    for (const Selection& sel : steps) {
      if (sel.when.Holds(t)) DrawSel(area, sel.box.x1, sel.box.y1, sel.box.x2, sel.box.y2);
    }
  };

  switch (CSlide) {
    case 2:
      grid(0, none);
      break;
    case 3: {
      if (s.LastBasicSlide != 3) s.TCount = 0;
      const int t = s.TCount % 160;
      grid(0, none);
      selections(kGridHands, t);
      break;
    }
    case 4:
    case 5:
    case 6: {
      Heading(area, 11, 2900, 1000, "Valid Hand Examples:");
      for (const PriceLine& line : kPriceLines) {
        if (line.page != CSlide) continue;
        Text(area, line.text, line.x, line.y, line.heading ? kHeadingYellow : kWhiteText, 11);
      }
      for (const ExampleHand& hand : kExampleHands) {
        if (hand.page != CSlide) continue;
        for (std::size_t k = 0; k < hand.tiles.size() && hand.tiles[k] != nullptr; ++k) {
          const Tile tile = LetteredTile(hand.tiles[k]);
          DrawTile(area, hand.x + static_cast<double>(k), hand.y, tile.colour, tile.number);
        }
      }
      break;
    }
    case 7:
    case 8:
    case 9: {
      if (!InRange(s.LastBasicSlide, 7, 9)) s.TCount = 0;
      const int t = s.TCount % 130;
      grid(4, [](int j, int i) { return j >= 6 && i <= 2; });
      PaintFallingHand(area, t, 79);
      const int gauge = t <= 38 ? 0 : t <= 78 ? 1 : 2;
      area.PaintPicture({PictureName::CLvBox, gauge}, 3000, 3000, RasterOp::Copy);
      selections(kFirstHand, t);
      constexpr Selection kSecondHand[] = {
          {{50, 59}, 7, 1, 7, 1}, {{60, 69}, 7, 1, 7, 2}, {{70, 79}, 7, 1, 7, 3}};
      selections(kSecondHand, t);
      break;
    }
    case 10:
    case 11: {
      if (!InRange(s.LastBasicSlide, 10, 11)) s.TCount = 0;
      const int t = s.TCount % 170;
      grid(0, [](int j, int i) { return (j >= 6 && i <= 2) || j == 3; });
      PaintFallingHand(area, t, 99);
      PaintVolatile(area, t);
      selections(kFirstHand, t);
      constexpr Selection kSecondHand[] = {
          {{70, 79}, 7, 1, 7, 1}, {{80, 89}, 7, 1, 7, 2}, {{90, 99}, 7, 1, 7, 3}};
      selections(kSecondHand, t);
      break;
    }
    default:
      break;
  }
}

// Column 3: the R4 of row 3 is a volatile; it burns the P2 below it, and the column above falls
// a row with a new O2 entering at the top.
void Menu::PaintVolatile(Canvas& area, int t) {
  constexpr int j = 3;
  constexpr int kVolatileRow = 3;
  for (int i = 0; i < kDemoRows; ++i) {
    const Tile tile = DemoCell(j, i);
    const Marker mark = i == kVolatileRow ? Marker::Volatile : Marker::None;
    if (i == kVolatileRow + 1) {
      // The burnt tile shrinks away, then its cell is taken by the tiles above.
      if (t <= 52) {
        const double shrink = t <= 41 ? 0 : (t - 42) / 10.0;
        DrawTile(area, j + 8, i + 2, tile.colour, tile.number, Marker::None, shrink);
      }
    } else if (i > kVolatileRow + 1 || t <= 52) {
      DrawTile(area, j + 8, i + 2, tile.colour, tile.number, mark);
    } else if (t <= 58) {
      DrawTile(area, j + 8, i + 2 + (t - 53) / 6.0, tile.colour, tile.number, mark);
    } else {
      DrawTile(area, j + 8, i + 3, tile.colour, tile.number, mark);
    }
  }
  if (t >= 53) {
    const Tile fresh = LetteredTile("O2");
    DrawTile(area, j + 8, t <= 58 ? 1 + (t - 53) / 6.0 : 2, fresh.colour, fresh.number);
  }
}

void Menu::PaintAdvTutorialScreen(Canvas& area, int CSlide) {
  MenuState& s = State;
  switch (CSlide) {
    case 2:
    case 3:
    case 4: {
      Heading(area, 14, 5900, 1000, "Targets");
      const int t = s.TCount % 150;
      area.PaintPicture({PictureName::TargetBox, t / 50}, 4700, 2000, RasterOp::Copy);
      break;
    }
    case 5:
    case 6: {
      Heading(area, 14, 5700, 800, "Multipliers");
      for (int j = 0; j < kDemoColumns; ++j) {
        for (int i = 0; i <= 4; ++i) {
          const Tile tile = DemoCell(j, i);
          DrawTile(area, j + 8, i + 3, tile.colour, tile.number);
        }
      }
      // The block flares for seven ticks in every 68.
      const int u = s.TCount % 68 + 40;
      const int frame = u <= 100 ? 0 : (u - 99) / 2;
      area.PaintPicture({PictureName::MultPic, frame}, 4500, 2000, RasterOp::Copy);
      break;
    }
    case 7:
    case 8:
    case 9:
    case 10:
    case 11: {
      Heading(area, 14, 4000, 800, "Echoes");
      if (!InRange(s.LastAdvSlide, 7, 11)) s.TCount = 0;
      const int t = s.TCount % 160;
      const auto step = std::find_if(kEchoSteps.begin(), kEchoSteps.end(),
                                     [&](const EchoStep& e) { return e.when.Holds(t); });
      area.PaintPicture({PictureName::GridPic, step->grid}, 7000, 1000, RasterOp::Copy);
      area.PaintPicture({PictureName::EchoPic, step->echo}, 3000, 3000, RasterOp::Copy);
      if (const auto& box = step->box) DrawSel(area, box->x1, box->y1, box->x2, box->y2);
      break;
    }
    default:
      break;
  }
}

}  // namespace korvu
