// Target hands: the 30-row table, the random target tiles, recognising the target in either
// order, and the change animation of the target strip.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/game.h"
#include "core/tile_drawing.h"
#include "platform/play_options.h"

namespace korvu {

namespace {

// Every new target carries this same tail, whether its tiles come from TargetSource or from
// NewTile.
constexpr const char* kFiller = "5 5 5 5 5 5 5 5 5 ";

// The strip's fade: white at step 0, the strip's brown RGB(60, 30, 0) at step 10.
Rgb FadeColour(int step) {
  // nearbyint rounds to the nearest whole number, ties to even. At step 5 the blue channel is 255
  // - 127.5 = 127.5 and becomes 128; red is 155 and green is 140.
  const auto channel = [](double v) { return static_cast<int>(std::nearbyint(v)); };
  return {channel(250 - 19.0 * step), channel(250 - 22.0 * step), channel(255 - 25.5 * step)};
}

}  // namespace

// The table is built once, on the first call. Rows 0 to 15 come from kFirst, so rows 14 and 15
// both give 50000 points for 5 tiles. Every later row gives 50000 points and has 0 tiles.
const std::array<TargetRow, kTargetRows>& TList() {
  static const std::array<TargetRow, kTargetRows> kTable = [] {
    std::array<TargetRow, kTargetRows> rows{};
    constexpr TargetRow kFirst[16] = {{100, 2},   {250, 2},   {500, 2},   {1000, 2},
                                      {2000, 3},  {3000, 3},  {5000, 3},  {7500, 4},
                                      {10000, 4}, {12500, 4}, {15000, 5}, {20000, 5},
                                      {30000, 5}, {40000, 5}, {50000, 5}, {50000, 5}};
    for (int k = 0; k < kTargetRows; ++k)
      rows[k] = k < 16 ? kFirst[k] : TargetRow{50000, 0};
    return rows;
  }();
  return kTable;
}

// Maps a 1-based target number to a table row, clamped at both ends. Target 3 gives row 2, while
// target 0 gives row 0 and any target past the table gives the last row.
int Game::TargetRowIndex(int target) const {
  return std::clamp(target - 1, 0, kTargetRows - 1);
}

void Game::SetTargetLabel(int target) {
  show.TLabel = "for " + Commatise(TList()[TargetRowIndex(target)].bonus) + " pts";
}

// With a TargetSource, the returned text is read two characters per tile, so the tile count
// follows that text and not n. An odd last character is dropped, and a pair that ParseCellCode
// rejects becomes Tile{0, 1}.
void Game::NewTarget(int tp) {
  const int n = TList()[TargetRowIndex(tp)].tiles;
  TargetHand target{.tiles = {}, .tail = kFiller};
  if (TargetSource) {
    const std::string codes = TargetSource(n);
    for (std::size_t i = 0; i + 1 < codes.size(); i += 2)
      target.tiles.push_back(ParseCellCode(codes.substr(i, 2)).value_or(Tile{0, 1}));
  } else {
    for (int i = 0; i < n; ++i)
      target.tiles.push_back(NewTile());
  }
  play.TString = std::move(target);
  AppendLog("T" + play.TString.Text() + "|");
}

// Sets TargetPending so that the next Step of RefreshTarget takes this target as already shown and
// skips the change animation.
void Game::HardTarget(int tlv) {
  NewTarget(tlv);
  m_painter.PaintTarget(play);
  play.TargetProg = tlv;
  show.TargetPending = true;
  SetTargetLabel(tlv);
}

// The hand must have the row's tile count for the current TargetProg and must spell the first n
// target tiles forwards or reversed. A 3-tile match adds to counts[1], TotalTargets3; lengths
// outside 2 to 5 count nothing.
bool Game::ChkTarget(int x1, int y1, int x2, int y2) {
  LineTexts hand = ReadLineTexts(play.Grid, x1, y1, x2, y2);
  const int n = hand.n;
  if (n != TList()[TargetRowIndex(play.TargetProg)].tiles) return false;
  const std::vector<Tile>& tiles = play.TString.tiles;
  if (tiles.size() < static_cast<std::size_t>(n)) return false;
  std::string prev;
  for (int k = 0; k < n; ++k)
    prev += tiles[k].Code();
  if (prev != hand.fwd && prev != hand.rev) return false;
  show.BitTiles = std::move(hand.fwd);
  double* counts[] = {&m_profile.TotalTargets2, &m_profile.TotalTargets3, &m_profile.TotalTargets4,
                      &m_profile.TotalTargets5};
  if (n >= 2 && n <= 5) *counts[n - 2] += 1;
  return true;
}

// All five slots are redrawn each time. A 1 is printed at 150 instead of 130, further right.
void GamePainter::PaintTarget(const Play& play) {
  const std::vector<Tile>& tiles = play.TString.tiles;
  for (std::size_t i = 0; i < 5; ++i) {
    // A slot beyond the target's tiles is black and empty.
    const bool used = i < tiles.size();
    const int picture = used ? tiles[i].colour : 5;
    const char d = used ? static_cast<char>('0' + tiles[i].number) : ' ';
    Canvas& tile = *m_targetTile[i];
    tile.Cls();
    tile.PaintPicture({PictureName::TargetImg, picture}, 0, 0, RasterOp::Copy);
    tile.SetForeColor(kWhite);
    tile.SetCurrent(d == '1' ? 150 : 130, 20);
    tile.Print(std::string(1, d));
    if (picture < 5 && CurrentPlayOptions().colourShapes) DrawColourShape(tile, picture, 0, 0, 510);
  }
}

void Game::RefreshTarget(Request request) {
  if (request != Request::Step) {
    // A game left in the middle of a change would otherwise keep its strip out of view.
    show.TargetTileTop.fill(120);
    show.TLabelLeft = 240;
    show.TLabelColour = kWhite;
    show.TargetAnim = 0;
  }
  if (request == Request::NewGame) {
    show.ShownTarget = 0;
    return;
  }
  if (request == Request::Resume) {
    show.ShownTarget = play.TargetProg;
    m_painter.PaintTarget(play);
    SetTargetLabel(play.TargetProg);
    return;
  }
  // HardTarget has already drawn the target and set its label.
  if (show.TargetPending) {
    show.TargetPending = false;
    show.ShownTarget = play.TargetProg;
    return;
  }
  if (play.TargetProg == show.ShownTarget) return;
  show.TargetAnim += 1;
  const int step = show.TargetAnim;
  // Steps 1 to 10 move the strip out: even slots rise 70 per step and odd slots drop 110 per step,
  // while the label slides right and fades to brown.
  if (step <= 10) {
    for (int i = 0; i < 5; ++i)
      show.TargetTileTop[i] = i % 2 == 0 ? 120 - 70 * step : 120 + 110 * step;
    show.TLabelLeft = 240 + 40 * step;
    show.TLabelColour = FadeColour(step);
    return;
  }
  // The new target is drawn at step 11, while the tiles are still far from the strip (t = 9).
  if (step == 11) {
    NewTarget(play.TargetProg);
    m_painter.PaintTarget(play);
    SetTargetLabel(play.TargetProg);
  }
  // The slots come back from the opposite sides they left by. At step 15, t = 5, so even slots
  // stand at 670 and odd slots at -230; at step 20, t = 0 and every slot is back at 120.
  if (step <= 20) {
    const int t = 10 - (step - 10);
    for (int i = 0; i < 5; ++i)
      show.TargetTileTop[i] = i % 2 == 0 ? 120 + 110 * t : 120 - 70 * t;
    show.TLabelLeft = 240 - 40 * t;
    show.TLabelColour = FadeColour(t);
    return;
  }
  show.TargetTileTop.fill(120);
  show.TLabelColour = kWhite;
  show.TLabelLeft = 240;
  show.ShownTarget = play.TargetProg;
  show.TargetAnim = 0;
}

}  // namespace korvu
