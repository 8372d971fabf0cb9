/*
 * Converts between the board's values and the short texts that show, log and save them. These are
 * tile codes, markers, two-digit cell references and target hands. Each parser returns no value on
 * malformed text rather than guessing. TargetHand::FromText instead keeps whatever follows its
 * tiles as the tail.
 */
#include "core/grid.h"

namespace korvu {

std::string Tile::Code() const {
  if (Empty()) return "x";
  // Colour 3 with number 2 is written "32".
  return {static_cast<char>('0' + colour), static_cast<char>('0' + number)};
}

std::string MarkerText(Marker m) {
  if (m == Marker::None) return "";
  return std::string(1, static_cast<char>(m));
}

std::string Cell::Ref() const {
  return {static_cast<char>('0' + x), static_cast<char>('0' + y)};
}

std::optional<Cell> ParseCellRef(std::string_view ref) {
  if (ref.size() != 2 || ref[0] < '0' || ref[0] > '9' || ref[1] < '0' || ref[1] > '9') {
    return std::nullopt;
  }
  // "34" gives column 3, row 4.
  return Cell{ref[0] - '0', ref[1] - '0'};
}

std::string CellRefText(const std::optional<Cell>& cell) {
  return cell ? cell->Ref() : "";
}

std::string TargetHand::Text() const {
  std::string text;
  for (const Tile& tile : tiles)
    text += tile.Code();
  return text + tail;
}

TargetHand TargetHand::FromText(std::string_view text) {
  TargetHand target;
  std::size_t at = 0;
  // Only full two-character pairs are tried, so an empty cell's "x" never parses here. "3241x5"
  // gives tiles 32 and 41 and the tail "x5". "0000000" gives no tile, because number 0 is
  // rejected, so all of it becomes the tail.
  for (; at + 2 <= text.size(); at += 2) {
    const std::optional<Tile> tile = ParseCellCode(text.substr(at, 2));
    if (!tile) break;
    target.tiles.push_back(*tile);
  }
  target.tail = text.substr(at);
  return target;
}

std::optional<Tile> ParseCellCode(std::string_view code) {
  // "x" is checked before the length test so that an empty cell written by Code reads back.
  if (code == "x") return kEmpty;
  if (code.size() != 2 || code[0] < '0' || code[0] > '4' || code[1] < '1' || code[1] > '5') {
    return std::nullopt;
  }
  return Tile{code[0] - '0', code[1] - '0'};
}

std::optional<Marker> ParseMarker(std::string_view text) {
  if (text.empty()) return Marker::None;
  if (text == "M") return Marker::Multiplier;
  if (text == "b") return Marker::NewVolatile;
  if (text == "B") return Marker::Volatile;
  return std::nullopt;
}

}  // namespace korvu
