// Drawing one tile into the off-screen board, and the stretch of that board onto the visible one.
#include <cstdio>
#include <string>
#include <vector>

#include "support/c_numbers.h"
#include "support/fixtures.h"
#include "support/recording_canvas.h"

namespace korvu::test {
namespace {

// Reuses GameTest's game and adds canvases that record each draw call as one string in a shared
// log.
class BoardDrawingTest : public GameTest {
 protected:
  // Filters the shared log to the calls that begin with the prefix, for example "PBox Print".
  std::vector<std::string> Calls(const std::string& prefix) const {
    return CallsStartingWith(*rec.log, prefix);
  }

  RecordingCanvases rec{game};
};

// The "at x,y" pair of a recorded call.
struct Point {
  double x = 0, y = 0;
};
// Parses the two numbers after " at "; if the call has none, it records a failure and returns 0,0.
// The CNumbers object is held while sscanf runs.
Point PlaceOf(const std::string& call) {
  Point p;
  const auto at = call.find(" at ");
  EXPECT_NE(at, std::string::npos) << call;
  if (at != std::string::npos) {
    const CNumbers point;
    EXPECT_EQ(std::sscanf(call.c_str() + at + 4, "%lf,%lf", &p.x, &p.y), 2) << call;
  }
  return p;
}

// Cell (3,4) starts at 3 × 500 = 1500 and 4 × 500 = 2000 twips; the tile is drawn 510 wide, so it
// covers 10 twips of the next cell, and its number sits 30 right and 20 down.
TEST_F(BoardDrawingTest, PlainTileFillsItsCellAndOverlapsTheNextByTenTwips) {
  game.painter().DrawTile(3, 4, 2, 5);
  EXPECT_EQ(*rec.log,
            (DrawLog{"PBox Picture ColourBox(2) at 1500,2000 size 510x510 from 0,0 500x500 copy",
                     "PBox Print 5 at 1530,2020 rgb(255,255,255) Rockwell 20.25"}));
}

// Digit 1 is printed at x 50 and digit 2 at x 30: the 1 is 20 twips further right.
TEST_F(BoardDrawingTest, DigitOneIsPrintedTwentyTwipsFurtherRight) {
  game.painter().DrawTile(0, 0, 4, 1);
  game.painter().DrawTile(0, 0, 4, 2);
  EXPECT_EQ(Calls("PBox Print"),
            (DrawLog{"PBox Print 1 at 50,20 rgb(255,255,255) Rockwell 20.25",
                     "PBox Print 2 at 30,20 rgb(255,255,255) Rockwell 20.25"}));
}

// A shrinking tile keeps its centre, and its number sinks and darkens; the grey level is rounded
// to the nearest whole number, not cut down.
TEST_F(BoardDrawingTest, ShrunkTileSizePlaceAndGreyNumber) {
  struct Case {
    double psz;
    const char* picture;
    const char* print;
  };
  // For cell (1,0) at psz 0.25, the side is 510 × 0.75 = 382.5, the place is 500 + 250 × 0.25 =
  // 562.5, and the number sinks 400 × psz = 100 to y 120. Grey 255 × 0.75 = 191.25 becomes 191,
  // and 127.5 becomes 128, which shows rounding.
  const Case cases[] = {
      {0.25, "PBox Picture ColourBox(1) at 562.5,62.5 size 382.5x382.5 from 0,0 500x500 copy",
       "PBox Print 3 at 530,120 rgb(191,191,191) Rockwell 20.25"},
      {0.5, "PBox Picture ColourBox(1) at 625,125 size 255x255 from 0,0 500x500 copy",
       "PBox Print 3 at 530,220 rgb(128,128,128) Rockwell 20.25"},
      {0.75, "PBox Picture ColourBox(1) at 687.5,187.5 size 127.5x127.5 from 0,0 500x500 copy",
       "PBox Print 3 at 530,320 rgb(64,64,64) Rockwell 20.25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.psz);
    rec.log->clear();
    game.painter().DrawTile(1, 0, 1, 3, Marker::None, c.psz);
    EXPECT_EQ(*rec.log, (DrawLog{c.picture, c.print}));
  }
}

TEST_F(BoardDrawingTest, MultiplierNumberTakesTheTintOfItsColour) {
  // Tints are given in order of colours 0 to 4; cell (2,2) puts the number at 1000 + 30, 1000 +
  // 20.
  const char* tints[5] = {"rgb(255,128,128)", "rgb(255,255,128)", "rgb(128,255,128)",
                          "rgb(128,255,255)", "rgb(255,128,255)"};
  for (int colour = 0; colour < 5; ++colour) {
    rec.log->clear();
    game.painter().DrawTile(2, 2, colour, 4, Marker::Multiplier);
    EXPECT_EQ(Calls("PBox Print"), DrawLog{"PBox Print 4 at 1030,1020 " +
                                           std::string(tints[colour]) + " Rockwell 20.25"})
        << "colour " << colour;
  }
}

// The glow is ORed over a multiplier block only for the frames 0 to 4, at the tile's own place
// and size; between glows the block shows only its tinted number.
TEST_F(BoardDrawingTest, GlowOnlyOnMultiplierBlocksForFramesZeroToFour) {
  struct Case {
    Marker mark;
    int glowFrame;
    bool glows;
  };
  // Frames 0, 2 and 4 glow; -1, -30 and 5 do not; a tile without the Multiplier marker never
  // glows. Cell (1,2) at psz 0.5 sits at 500 + 125, 1000 + 125 with side 255.
  const Case cases[] = {{Marker::Multiplier, 0, true},    {Marker::Multiplier, 2, true},
                        {Marker::Multiplier, 4, true},    {Marker::Multiplier, -1, false},
                        {Marker::Multiplier, -30, false}, {Marker::Multiplier, 5, false},
                        {Marker::None, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("mark " + MarkerText(c.mark) + " glow frame " + std::to_string(c.glowFrame));
    rec.log->clear();
    game.painter().DrawTile(1, 2, 3, 2, c.mark, 0.5, c.glowFrame);
    const auto glow = Calls("PBox Picture GlowBox");
    if (c.glows) {
      ASSERT_EQ(rec.log->size(), 3u);
      EXPECT_EQ((*rec.log)[0],
                "PBox Picture ColourBox(3) at 625,1125 size 255x255 from 0,0 500x500 copy");
      EXPECT_EQ((*rec.log)[1], "PBox Picture GlowBox(" + std::to_string(c.glowFrame) +
                                   ") at 625,1125 size 255x255 from 0,0 500x500 lighten");
    } else {
      // gtest streams the message only on failure, when glow is non-empty, so front() has an
      // element there.
      EXPECT_TRUE(glow.empty()) << glow.front();
      EXPECT_EQ(rec.log->size(), 2u);
    }
  }
}

TEST_F(BoardDrawingTest, VolatileIsShiftedByItsTwoDrawsAndCarriesItsNumber) {
  // Each draw v moves the tile by (v - 0.5) × 100 twips: 0 gives -50 and 0.75 gives +25, so the
  // tile goes to 1450,2025 and digit 1 goes to 50,20 past that.
  cosmetic.Queue(0.0);   // x: a tenth of a cell to the left
  cosmetic.Queue(0.75);  // y: half of a tenth down
  game.painter().DrawTile(3, 4, 0, 1, Marker::Volatile);
  EXPECT_EQ(*rec.log,
            (DrawLog{"PBox Picture ColourBox(0) at 1450,2025 size 510x510 from 0,0 500x500 copy",
                     "PBox Print 1 at 1500,2045 rgb(255,255,255) Rockwell 20.25"}));
}

// The plain draw and the multiplier draw take none of the two queued values; the NewVolatile draw
// takes both.
TEST_F(BoardDrawingTest, OnlyVolatilesUseJitterDraws) {
  cosmetic.Queue(0.3);
  cosmetic.Queue(0.6);
  game.painter().DrawTile(1, 1, 2, 2);
  game.painter().DrawTile(1, 1, 2, 2, Marker::Multiplier, 0, 1);
  EXPECT_EQ(cosmetic.QueuedCount(), 2u);
  game.painter().DrawTile(1, 1, 2, 2, Marker::NewVolatile);
  EXPECT_EQ(cosmetic.QueuedCount(), 0u);
}

// Cell (6,7) sits at 3000,3500; the offsets lie in [-50, 50), and the number stays 30,20 from the
// moved tile.
TEST_F(BoardDrawingTest, VolatilesJitterWithinATenthOfACellAndNeverSitOnTheCell) {
  for (Marker mark : {Marker::NewVolatile, Marker::Volatile}) {
    for (int frame = 0; frame < 300; ++frame) {
      rec.log->clear();
      game.painter().DrawTile(6, 7, 1, 3, mark);
      const auto tiles = Calls("PBox Picture ColourBox");
      ASSERT_EQ(tiles.size(), 1u);
      const Point p = PlaceOf(tiles[0]);
      const double dx = p.x - 3000, dy = p.y - 3500;
      EXPECT_GE(dx, -50) << tiles[0];
      EXPECT_LT(dx, 50) << tiles[0];
      EXPECT_GE(dy, -50) << tiles[0];
      EXPECT_LT(dy, 50) << tiles[0];
      EXPECT_FALSE(dx == 0 && dy == 0) << tiles[0];
      const Point number = PlaceOf(Calls("PBox Print")[0]);
      EXPECT_DOUBLE_EQ(number.x, p.x + 30);
      EXPECT_DOUBLE_EQ(number.y, p.y + 20);
    }
  }
}

// The whole 5000-twip board (333 pixels) is copied onto the whole visible board, whatever its
// size, after the visible board has been cleared.
TEST_F(BoardDrawingTest, StretchCopiesTheWholeBoardAtTheVisibleSize) {
  // 15 twips per pixel: the source is 5000 / 15 ≈ 333 pixels, and the target is 6250 / 15 ≈ 416.7
  // or 7500 / 15 = 500 pixels.
  for (double visible : {5000.0, 6250.0, 7500.0}) {
    SCOPED_TRACE(visible);
    host.VisibleBoardWidth = visible;
    rec.log->clear();
    game.painter().StretchGrid(host.VisibleBoardWidth);
    ASSERT_EQ(rec.log->size(), 2u);
    EXPECT_EQ((*rec.log)[0], "PBox2 Cls");
    double fx, fy, fw, fh, tx, ty, tw, th;
    // Eight bytes with %7s cap the operation word at seven characters plus the terminator.
    char op[8] = {};
    const CNumbers point;
    ASSERT_EQ(
        std::sscanf((*rec.log)[1].c_str(), "PBox2 Blit PBox %lf,%lf %lfx%lf to %lf,%lf %lfx%lf %7s",
                    &fx, &fy, &fw, &fh, &tx, &ty, &tw, &th, op),
        9)
        << (*rec.log)[1];
    EXPECT_EQ(fx, 0);
    EXPECT_EQ(fy, 0);
    EXPECT_NEAR(fw, 5000 / 15.0, 0.5);
    EXPECT_NEAR(fh, 5000 / 15.0, 0.5);
    EXPECT_EQ(tx, 0);
    EXPECT_EQ(ty, 0);
    EXPECT_NEAR(tw, visible / 15, 0.5);
    EXPECT_NEAR(th, visible / 15, 0.5);
    EXPECT_STREQ(op, "copy");
  }
}

// On a dead board one tick begins by clearing PBox and ends with its blit onto PBox2, so the
// visible board gets all of that tick's drawing.
TEST_F(BoardDrawingTest, StretchIsTheLastDrawingOfATick) {
  StartOn(DeadBoard());
  rec.log->clear();
  game.Timer1Tick();
  ASSERT_FALSE(rec.log->empty());
  EXPECT_EQ(rec.log->front(), "PBox Cls");
  EXPECT_EQ(rec.log->back().rfind("PBox2 Blit PBox ", 0), 0u) << rec.log->back();
}

}  // namespace
}  // namespace korvu::test
