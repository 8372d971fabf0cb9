// One tile drawn on a canvas: its colour box, a multiplier block's glow, and its number. The
// game's board, its flying and burning tiles, the tutorial's demonstrations and the tutorial's
// pictures all draw their tiles through it; they differ only in how the number is lettered.
#pragma once

#include "core/grid.h"
#include "platform/canvas.h"
#include "platform/random.h"

namespace korvu {

// How a tile's number is written: its face and where it starts, in twips from the tile's
// top-left corner.
struct TileLettering {
  Font face;
  double dx = 0;
  double dy = 0;
};

// The game's board: a slab face a little inside the tile.
inline const TileLettering kBoardLettering{{"Rockwell", 20.25, false}, 30, 20};
// The tutorial's demonstrations: the menu's sans face, a little up and left of the tile.
inline const TileLettering kTutorialLettering{{"MS Sans Serif", 24, false}, -30, -20};

// The tile of colour cVal (0..4) and number nVal at cell (xPos, yPos), cells of 500 twips, shrunk
// about its centre by psz (0 full size; 1 or more is drawn as 0.95). A volatile shakes by up to a
// tenth of a cell, drawing two numbers from `shake`; a multiplier block's number takes the tint
// of its colour and glows with glowFrame 0..4 (any other frame draws no glow).
// With the colour shapes option on, the tile also carries the shape of its colour.
void DrawTile(Canvas& area, Random& shake, const TileLettering& lettering, double xPos, double yPos,
              int cVal, int nVal, Marker spcl = Marker::None, double psz = 0, int glowFrame = -1);

// The shape that tells colour cVal (0..4) apart without its hue: red a circle, orange a
// triangle, green a square, blue a diamond, purple a star; white with a black edge, so that it
// reads in grey as well. It sits in the bottom-right corner of the tile whose top-left corner
// is (left, top) and whose side is `side` twips, clear of the number in the top-left.
void DrawColourShape(Canvas& area, int cVal, double left, double top, double side);

}  // namespace korvu
