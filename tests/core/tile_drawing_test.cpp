// The one tile drawing that the board and the tutorial share: each lettering writes the number in
// its own face whatever face the canvas was left in, and a multiplier block glows and is tinted
// alike under either lettering.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/tile_drawing.h"
#include "support/recording_canvas.h"

namespace korvu::test {
namespace {

struct LetteringCase {
  const char* what;
  const TileLettering& lettering;
  const char* print;
};

TEST(TileDrawing, EachLetteringSetsItsFaceAndPlaceAndKeepsTheMultiplierLook) {
  // clang-format off
  const LetteringCase cases[] = {
      {"board", kBoardLettering, "Area Print 4 at 1030,1120 rgb(128,255,255) Rockwell 20.25"},
      {"tutorial", kTutorialLettering,
       "Area Print 4 at 970,1080 rgb(128,255,255) MS Sans Serif 24"},
  };
  // clang-format on
  for (const LetteringCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto log = std::make_shared<DrawLog>();
    RecordingCanvas area("Area", log);
    area.SetFont({"Terminal", 9, true});
    Random shake;
    shake.Queue(0.5);
    DrawTile(area, shake, c.lettering, 2, 2, 3, 4, Marker::Multiplier, 0.25, 2);
    EXPECT_EQ(*log, (DrawLog{
                        "Area Picture ColourBox(3) at 1062.5,1062.5 size 382.5x382.5 from 0,0 "
                        "500x500 copy",
                        "Area Picture GlowBox(2) at 1062.5,1062.5 size 382.5x382.5 from 0,0 "
                        "500x500 lighten",
                        c.print,
                    }));
    EXPECT_EQ(shake.QueuedCount(), 1u) << "a multiplier block does not shake";
  }
}

}  // namespace
}  // namespace korvu::test
