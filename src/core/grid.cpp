#include "core/grid.h"

namespace korvu {

std::string Tile::Code() const {
  if (Empty()) return "x";
  return {static_cast<char>('0' + colour), static_cast<char>('0' + number)};
}

std::string MarkerText(Marker m) {
  if (m == Marker::None) return "";
  return std::string(1, static_cast<char>(m));
}

std::optional<Tile> ParseCellCode(std::string_view code) {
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
