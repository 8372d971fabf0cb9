// The colour shapes: off, nothing is drawn beyond the tile as it always was; on, every way a tile
// reaches the screen (the board, the flying hand, the target strip) carries its colour's shape,
// inside its tile and clear of its number.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/play_options.h"
#include "support/c_numbers.h"
#include "support/fixtures.h"
#include "support/recording_canvas.h"

namespace korvu::test {
namespace {

class ColourShapesTest : public GameTest {
 protected:
  ~ColourShapesTest() override { SetPlayOptions({}); }
  std::vector<std::string> Calls(const std::string& prefix) const {
    return CallsStartingWith(*rec.log, prefix);
  }
  // The points of a recorded polygon.
  static std::vector<PointTw> PointsOf(const std::string& call) {
    std::vector<PointTw> points;
    const CNumbers c;
    std::size_t at = call.find(' ', call.find("Polygon")) + 1;
    PointTw p;
    int used = 0;
    while (at < call.size() &&
           std::sscanf(call.c_str() + at, "%lf,%lf%n", &p.x, &p.y, &used) == 2) {
      points.push_back(p);
      at += static_cast<std::size_t>(used) + 1;
    }
    return points;
  }
  // A game at rest on a board of every colour, its target painted, and one hand in flight.
  void PlayAHand() {
    StartOn({"01 11 21 31 41 01 11 21 31 41", "12 22 32 42 02 12 22 32 42 02",
             "23 33 43 03 13 23 33 43 03 13", "34 44 04 14 24 34 44 04 14 24",
             "45 05 15 25 35 45 05 15 25 35", "01 11 21 31 41 01 11 21 31 41",
             "12 22 32 42 02 12 22 32 42 02", "23 33 43 03 13 23 33 43 03 13",
             "34 44 04 14 24 34 44 04 14 24", "45 05 15 25 35 45 05 15 25 35"});
    game.painter().PaintTarget(play);
    Drag(0, 9, 4, 9);  // 45 05 15 25 35: five fives
    for (int i = 0; i < 4; ++i)
      game.Timer1Tick();
  }

  RecordingCanvases rec{game};
};

TEST_F(ColourShapesTest, OffDrawsNoShapeAnywhere) {
  PlayAHand();
  ASSERT_FALSE(Calls("PBox Picture ColourBox").empty());
  EXPECT_TRUE(Calls("PBox Polygon").empty());
  for (const auto& tile : rec.TargetTile)
    EXPECT_TRUE(Calls(tile->name() + " Polygon").empty());
}

TEST_F(ColourShapesTest, OnEveryTileOfBoardFlightAndTargetCarriesAShape) {
  SetPlayOptions({.colourShapes = true});
  PlayAHand();
  // Each tile drawn on the board, still or flying, is followed by its shape.
  const DrawLog& log = *rec.log;
  int tiles = 0;
  for (std::size_t i = 0; i < log.size(); ++i) {
    if (log[i].rfind("PBox Picture ColourBox", 0) != 0) continue;
    ++tiles;
    ASSERT_LT(i + 2, log.size());
    EXPECT_EQ(log[i + 1].rfind("PBox Print", 0), 0u) << log[i + 1];
    EXPECT_EQ(log[i + 2].rfind("PBox Polygon", 0), 0u) << log[i + 2];
  }
  EXPECT_GT(tiles, 100);  // a whole board and the hand in flight
  for (const auto& tile : rec.TargetTile) {
    const std::size_t painted = Calls(tile->name() + " Picture TargetImg").size();
    const std::size_t empty = Calls(tile->name() + " Picture TargetImg(5)").size();
    ASSERT_GT(painted, 0u);
    EXPECT_EQ(Calls(tile->name() + " Polygon").size(), painted - empty) << tile->name();
  }
}

// The shape lies in the bottom-right of its tile whatever the tile's size, right of the number's
// place and inside the tile; each colour has its own outline.
TEST_F(ColourShapesTest, ShapeKeepsToItsTilesCornerAndDiffersByColour) {
  SetPlayOptions({.colourShapes = true});
  std::vector<std::vector<PointTw>> shapes;
  for (const double psz : {0.0, 0.5}) {
    for (int colour = 0; colour < 5; ++colour) {
      rec.log->clear();
      game.painter().DrawTile(3, 4, colour, 5, Marker::None, psz);
      const auto polygons = Calls("PBox Polygon");
      ASSERT_EQ(polygons.size(), 1u);
      const std::vector<PointTw> points = PointsOf(polygons[0]);
      ASSERT_GE(points.size(), 3u) << polygons[0];
      const double side = 510 * (1 - psz);
      const double left = 1500 + 250 * psz, top = 2000 + 250 * psz;
      for (const PointTw& p : points) {
        EXPECT_GT(p.x, left + 0.55 * side) << "colour " << colour << " psz " << psz;
        EXPECT_LT(p.x, left + side) << "colour " << colour << " psz " << psz;
        EXPECT_GT(p.y, top + 0.5 * side) << "colour " << colour << " psz " << psz;
        EXPECT_LT(p.y, top + side) << "colour " << colour << " psz " << psz;
      }
      EXPECT_NE(polygons[0].find("fill rgb(255,255,255) edge rgb(0,0,0)"), std::string::npos);
      if (psz == 0) shapes.push_back(points);
    }
  }
  for (std::size_t a = 0; a < shapes.size(); ++a) {
    for (std::size_t b = a + 1; b < shapes.size(); ++b) {
      const bool same = shapes[a].size() == shapes[b].size() &&
                        std::equal(shapes[a].begin(), shapes[a].end(), shapes[b].begin(),
                                   [](PointTw p, PointTw q) { return p.x == q.x && p.y == q.y; });
      EXPECT_FALSE(same) << "colours " << a << " and " << b;
    }
  }
}

}  // namespace
}  // namespace korvu::test
