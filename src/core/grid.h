// The 10 x 10 board: tiles, their markers and fall offsets, and the cell-code texts in which a
// tile is shown, logged and saved ("x" empty, otherwise colour digit 0..4 then number digit 1..5).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvu {

inline constexpr int kCols = 10;
inline constexpr int kRows = 10;

struct Tile {
  int colour = -1;  // 0 red, 1 orange, 2 green, 3 blue, 4 purple; -1 empty
  int number = 0;   // 1..5

  bool Empty() const { return colour < 0; }
  std::string Code() const;
  friend bool operator==(const Tile&, const Tile&) = default;
};

inline constexpr Tile kEmpty{};

enum class Marker : char { None = 0, Multiplier = 'M', NewVolatile = 'b', Volatile = 'B' };

inline bool IsVolatile(Marker m) {
  return m == Marker::NewVolatile || m == Marker::Volatile;
}
std::string MarkerText(Marker m);

// A cell of the board by column x and row y (0..9), referred to by its two digits, "34".
struct Cell {
  int x = 0;
  int y = 0;

  std::string Ref() const;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// Parses a two-digit cell reference; anything else is rejected.
std::optional<Cell> ParseCellRef(std::string_view ref);
// A cell's reference, or "" for no cell (an end of the selection not set).
std::string CellRefText(const std::optional<Cell>& cell);

// A tile burned by the volatile above it: where it stood and what it was, written as the cell's
// two digits and the tile's code, "4421".
struct BurnedTile {
  Cell cell;
  Tile tile;

  std::string Text() const { return cell.Ref() + tile.Code(); }
  friend bool operator==(const BurnedTile&, const BurnedTile&) = default;
};

// The target hand: its tiles in the order the target strip shows them, and the text its written
// form has after them: the filler "5 5 5 5 5 5 5 5 5 " for a drawn target, or whatever a saved
// game or korvu-sim gave, kept so that the text is written back as it was read. The rules and
// the strip use only the tiles.
struct TargetHand {
  std::vector<Tile> tiles;
  std::string tail;

  // The tiles' codes then the tail, as the game log, the saved game and korvu-sim write it.
  std::string Text() const;
  // The text's leading tile codes (no empty cell among them) as the tiles, the rest as the tail.
  static TargetHand FromText(std::string_view text);
  friend bool operator==(const TargetHand&, const TargetHand&) = default;
};

// Parses "x" or a two-character code; anything else is rejected.
std::optional<Tile> ParseCellCode(std::string_view code);
std::optional<Marker> ParseMarker(std::string_view text);

// A tile written by its colour's initial and its number, "O4" (R, O, G, B, P; 1..5), as the
// tutorial's examples are written; "--" or any other initial is an empty cell.
constexpr Tile LetteredTile(std::string_view code) {
  constexpr std::string_view kInitials = "ROGBP";
  const std::size_t colour = kInitials.find(code[0]);
  if (colour == std::string_view::npos) return kEmpty;
  return {static_cast<int>(colour), code[1] - '0'};
}

template <typename T>
using Board = std::array<std::array<T, kRows>, kCols>;  // indexed [column][row]

}  // namespace korvu
