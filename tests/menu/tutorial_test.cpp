// The tutorial pane: the frame of a page, the pages' three lines exactly as written, the page
// indicator and the fading page dots, turning pages with the mouse, and the tile and selection
// painters of the page demonstrations.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "menu/menu.h"
#include "profile/num_val.h"
#include "support/fixtures.h"
#include "support/recording_canvas.h"

namespace korvu::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::UnorderedElementsAre;

class TutorialTest : public GameTest {
 protected:
  TutorialTest() : menu(profile, hiScores, game, cosmetic) {
    menu.Load();
    menu.State.Pane = menu.State.SwitchPane = kTutorial;
  }
  // Paints page `page` of tutorial `flag` (1 basic, 2 advanced) on a fresh log.
  void Paint(int flag, int page) {
    menu.State.TFlag = flag;
    menu.State.TSlide = page;
    log->clear();
    menu.PaintTutorial(area);
  }
  // The calls of the log ending with `suffix` (a colour and font), for picking the prints of one
  // kind.
  std::vector<std::string> CallsEndingWith(const std::string& suffix) const {
    std::vector<std::string> out;
    for (const auto& call : *log) {
      if (call.size() >= suffix.size() &&
          call.compare(call.size() - suffix.size(), suffix.size(), suffix) == 0) {
        out.push_back(call);
      }
    }
    return out;
  }

  Menu menu;
  std::shared_ptr<DrawLog> log = std::make_shared<DrawLog>();
  RecordingCanvas area{"Area", log};
  RecordingCanvas curtain{"Curtain", log};
};

// A body line as printed: its text and the point it starts at.
struct Printed {
  std::string text;
  double x, y;
};

Printed ParseBodyLine(const std::string& call) {
  const std::string head = "Area Print ";
  const std::size_t at = call.rfind(" at ");
  const std::size_t comma = call.find(',', at);
  const std::size_t space = call.find(' ', comma);
  return {call.substr(head.size(), at - head.size()),
          std::stod(call.substr(at + 4, comma - at - 4)),
          std::stod(call.substr(comma + 1, space - comma - 1))};
}

struct PageCase {
  int flag, page;
  std::string title;
  std::string lines[3];
};

class PageTextTest : public TutorialTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageTextTest, ThreeWhiteLinesUnderTheTitleKeepEveryBlankAndQuote) {
  const PageCase& c = GetParam();
  Paint(c.flag, c.page);
  EXPECT_EQ(CallsEndingWith("rgb(250,250,200) MS Sans Serif 26"),
            std::vector<std::string>{"Area Print " + c.title +
                                     " at 3000,150 rgb(250,250,200) MS Sans Serif 26"});
  const auto calls = CallsEndingWith("rgb(255,255,255) MS Sans Serif 11");
  ASSERT_EQ(calls.size(), 3u);
  std::vector<Printed> body;
  for (const auto& call : calls)
    body.push_back(ParseBodyLine(call));
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(body[k].text, c.lines[k]) << "line " << k + 1;
  // The first line starts further in; the others follow at one line height each, inside the box.
  EXPECT_EQ(body[0].x, 3420);
  EXPECT_EQ(body[0].y, 4500);
  EXPECT_EQ(body[1].x, 3340);
  EXPECT_EQ(body[2].x, 3340);
  const double step = body[1].y - body[0].y;
  EXPECT_GT(step, 150);
  EXPECT_EQ(body[2].y - body[1].y, step);
  EXPECT_LE(body[2].y + step, 5400);
}

const std::string kBasics = "Tutorial: Kor-Vu Basics";
const std::string kAdvanced = "Tutorial: Advanced";

INSTANTIATE_TEST_SUITE_P(
    Pages, PageTextTest,
    ::testing::Values(
        PageCase{1,
                 1,
                 kBasics,
                 {std::string(28, ' ') + "Welcome to the Kor-Vu Basic tutorial.", "", ""}},
        PageCase{1,
                 3,
                 kBasics,
                 {"The object of the game is to score points by finding patterns of",
                  "ascending or matching tiles in this grid.", "These are called \"Hands\"."}},
        PageCase{1,
                 6,
                 kBasics,
                 {"Note that there is no bonus for particular colours or numbers.", "   ", "   "}},
        PageCase{1,
                 11,
                 kBasics,
                 {"When these tiles reach the bottom of the screen it's Game Over!",
                  "To remove them you must use them in a hand. Note higher levels",
                  "will spawn more volatiles."}},
        PageCase{2,
                 1,
                 kAdvanced,
                 {std::string(25, ' ') + "Welcome to the Kor-Vu Advanced tutorial.",
                  "This will help you learn some of the more complex features of gameplay ",
                  "that can help you rack up big points."}},
        PageCase{2,
                 2,
                 kAdvanced,
                 {"In the top-left part of the screen there will be a 'Target Hand\" that acts",
                  "as a bonus objective. Finding or creating this hand will earn you a bonus",
                  " score."}},
        PageCase{2,
                 5,
                 kAdvanced,
                 {"Just as with the shaking volatiles, sometimes glowing multiplier blocks ",
                  "will drop down. All you need do is use these in a hand and it will give a",
                  "percentage rise in score for that move."}},
        PageCase{2,
                 11,
                 kAdvanced,
                 {"Note that the multiplier awarded for an echo is not related to the",
                  "move you use to create it. 'Pairs' are therefore very useful in building",
                  "and chaining echoes."}}));

TEST_F(TutorialTest, TheFrameIsDarkTealWithTheCornerPictureAndACutCornerTextBox) {
  Paint(1, 4);
  EXPECT_EQ(menu.State.BackColour, (Rgb{0, 65, 65}));
  EXPECT_EQ(menu.State.Line3Colour, (Rgb{0, 255, 255}));
  std::vector<std::string> frame;
  for (const auto& call : *log) {
    if (call.rfind("Area Print", 0) != 0 && call.rfind("Area PSet", 0) != 0) frame.push_back(call);
  }
  EXPECT_THAT(frame, ElementsAre("Area BackColor rgb(0,65,65)", "Area Cls",
                                 "Area Picture ImgTutorialCorner(0) at 2775,0 copy",
                                 "Area FilledBox 3200,4400-9700,5400 rgb(0,0,0) w3",
                                 "Area Box 3200,4400-9700,5400 rgb(255,255,255) w3",
                                 "Area Line 3350,4400-3200,4550 rgb(0,65,65) w18",
                                 "Area Line 9550,5400-9700,5250 rgb(0,65,65) w19",
                                 "Area Line 3500,4400-3200,4700 rgb(255,255,255) w3",
                                 "Area Line 9400,5400-9700,5100 rgb(255,255,255) w3"));
}

TEST_F(TutorialTest, TheIndicatorIsCentredOn6450AndAlwaysCountsElevenPages) {
  // The recording canvas measures 100 twips a character.
  menu.State.TMax = 4;
  Paint(1, 7);
  EXPECT_EQ(menu.State.TMax, 11);
  EXPECT_EQ(CallsEndingWith("rgb(0,100,100) MS Sans Serif 16"),
            std::vector<std::string>{"Area Print | 7 of 11 | at 5900,5420 rgb(0,100,100) "
                                     "MS Sans Serif 16"});
  Paint(2, 10);
  EXPECT_EQ(CallsEndingWith("rgb(0,100,100) MS Sans Serif 16"),
            std::vector<std::string>{"Area Print | 10 of 11 | at 5850,5420 rgb(0,100,100) "
                                     "MS Sans Serif 16"});
}

// The k-th dot from the indicator (k = 0..7) fades with f = k / 6.5, at most 1.
constexpr int kDotLevel[8] = {100, 95, 90, 84, 79, 74, 68, 65};
constexpr int kNumberLevel[8] = {50, 52, 54, 56, 59, 61, 63, 65};

std::string Rgb0(int level) {
  return "rgb(0," + std::to_string(level) + "," + std::to_string(level) + ")";
}

TEST_F(TutorialTest, OnTheFirstPageOnlyNextDotsShowTwoToNineFadingRightwards) {
  Paint(1, 1);
  std::vector<std::string> dots, numbers;
  for (int k = 0; k < 8; ++k) {
    const double x = 7550 + 350 * k;
    dots.push_back("Area PSet " + NumText(x) + ",5600 " + Rgb0(kDotLevel[k]));
    numbers.push_back("Area Print " + std::to_string(2 + k) + " at " + NumText(x - 50 - 40) +
                      ",5500 " + Rgb0(kNumberLevel[k]) + " MS Sans Serif 10");
  }
  EXPECT_THAT(CallsStartingWith(*log, "Area PSet"), ElementsAreArray(dots));
  EXPECT_THAT(CallsEndingWith("MS Sans Serif 10"), ElementsAreArray(numbers));
}

TEST_F(TutorialTest, OnTheLastPageOnlyPreviousDotsShowTenDownToThreeFadingLeftwards) {
  Paint(2, 11);
  std::vector<std::string> dots, numbers;
  for (int k = 0; k < 8; ++k) {
    const double x = 5350 - 350 * k;
    const std::string q = std::to_string(10 - k);
    dots.push_back("Area PSet " + NumText(x) + ",5600 " + Rgb0(kDotLevel[k]));
    numbers.push_back("Area Print " + q + " at " +
                      NumText(x - 100.0 * static_cast<double>(q.size()) / 2 - 40) + ",5500 " +
                      Rgb0(kNumberLevel[k]) + " MS Sans Serif 10");
  }
  EXPECT_THAT(CallsStartingWith(*log, "Area PSet"), ElementsAreArray(dots));
  EXPECT_THAT(CallsEndingWith("MS Sans Serif 10"), ElementsAreArray(numbers));
}

TEST_F(TutorialTest, AMiddlePageShowsTheDotsOfEveryOtherPage) {
  Paint(1, 6);
  const auto dots = CallsStartingWith(*log, "Area PSet");
  ASSERT_EQ(dots.size(), 10u);
  EXPECT_THAT(CallsEndingWith("MS Sans Serif 10"),
              UnorderedElementsAre("Area Print 7 at 7460,5500 rgb(0,50,50) MS Sans Serif 10",
                                   "Area Print 5 at 5260,5500 rgb(0,50,50) MS Sans Serif 10",
                                   "Area Print 8 at 7810,5500 rgb(0,52,52) MS Sans Serif 10",
                                   "Area Print 4 at 4910,5500 rgb(0,52,52) MS Sans Serif 10",
                                   "Area Print 9 at 8160,5500 rgb(0,54,54) MS Sans Serif 10",
                                   "Area Print 3 at 4560,5500 rgb(0,54,54) MS Sans Serif 10",
                                   "Area Print 10 at 8460,5500 rgb(0,56,56) MS Sans Serif 10",
                                   "Area Print 2 at 4210,5500 rgb(0,56,56) MS Sans Serif 10",
                                   "Area Print 11 at 8810,5500 rgb(0,59,59) MS Sans Serif 10",
                                   "Area Print 1 at 3860,5500 rgb(0,59,59) MS Sans Serif 10"));
}

struct PressCase {
  const char* what;
  int page, button;
  double x, y;
  int expected;
};

class NavigationTest : public TutorialTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(NavigationTest, APressTurnsToItsPage) {
  const PressCase& c = GetParam();
  menu.State.TSlide = c.page;
  menu.TutorialMouseDown(c.button, c.x, c.y);
  EXPECT_EQ(menu.State.TSlide, c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Presses, NavigationTest,
    ::testing::Values(PressCase{"left above the dots", 5, 1, 6000, 3000, 6},
                      PressCase{"left just above the dots", 5, 1, 9000, 5384, 6},
                      PressCase{"left above on the last page", 11, 1, 6000, 3000, 11},
                      PressCase{"right above the dots", 5, 2, 6000, 3000, 4},
                      PressCase{"right above on the first page", 1, 2, 4000, 1000, 1},
                      PressCase{"first next dot", 5, 1, 7396, 5385, 6},
                      PressCase{"third next dot", 3, 1, 7395 + 2 * 350 + 10, 5600, 6},
                      PressCase{"fourth next dot on page 9 stops at 11", 9, 1, 7395 + 3 * 350 + 10,
                                5600, 11},
                      PressCase{"right button on a next dot", 3, 2, 7500, 5600, 4},
                      PressCase{"first previous dot", 8, 1, 5510, 5600, 7},
                      PressCase{"third previous dot", 8, 1, 5520 - 2 * 350 - 1, 5600, 5},
                      PressCase{"far previous dot stops at 1", 2, 1, 3000, 5600, 1},
                      PressCase{"indicator's left edge", 5, 1, 5520, 5600, 5},
                      PressCase{"indicator", 5, 1, 6450, 5700, 5},
                      PressCase{"indicator's right edge", 5, 2, 7395, 5385, 5}));

TEST_F(TutorialTest, GameBasicsAndAdvancedOpenTheirTutorialAtPageOne) {
  menu.State.TFlag = 1;
  menu.State.TSlide = 7;
  menu.Click(MenuButton::Picture3);  // Advanced
  EXPECT_EQ(menu.State.TFlag, 2);
  EXPECT_EQ(menu.State.TSlide, 1);
  log->clear();
  menu.PaintTutorial(area);
  EXPECT_EQ(CallsEndingWith("MS Sans Serif 26").at(0),
            "Area Print Tutorial: Advanced at 3000,150 rgb(250,250,200) MS Sans Serif 26");
  EXPECT_EQ(CallsEndingWith("MS Sans Serif 16").at(0),
            "Area Print | 1 of 11 | at 5900,5420 rgb(0,100,100) MS Sans Serif 16");
  menu.TutorialMouseDown(1, 6000, 2000);
  menu.TutorialMouseDown(1, 6000, 2000);
  menu.Click(MenuButton::Picture2);  // Game Basics
  EXPECT_EQ(menu.State.TFlag, 1);
  EXPECT_EQ(menu.State.TSlide, 1);
}

TEST_F(TutorialTest, TheMenuTickPaintsTheChosenTutorialAndRemembersItsPage) {
  menu.State.TFlag = 1;
  menu.State.TSlide = 4;
  menu.Tick(area, curtain);
  EXPECT_EQ(
      CallsEndingWith("MS Sans Serif 26"),
      std::vector<std::string>{
          "Area Print Tutorial: Kor-Vu Basics at 3000,150 rgb(250,250,200) MS Sans Serif 26"});
  EXPECT_EQ(menu.State.LastBasicSlide, 4);
  EXPECT_EQ(menu.State.LastAdvSlide, std::nullopt);
  menu.State.TFlag = 2;
  menu.State.TSlide = 9;
  menu.Tick(area, curtain);
  EXPECT_EQ(menu.State.LastAdvSlide, 9);
  EXPECT_EQ(menu.State.LastBasicSlide, 4);
}

TEST_F(TutorialTest, PressesElsewhereThanTheTutorialPaneTurnNoPage) {
  menu.State.Pane = kHiScores;
  menu.State.TSlide = 3;
  menu.TutorialMouseDown(1, 6000, 2000);
  EXPECT_EQ(menu.State.TSlide, 3);
}

struct TileCase {
  const char* what;
  double psz;
  int nVal;
  std::string picture, number;
};

class TileTest : public TutorialTest, public ::testing::WithParamInterface<TileCase> {};

TEST_P(TileTest, ShrinksAboutItsCentreAndDimsItsNumber) {
  const TileCase& c = GetParam();
  log->clear();
  menu.DrawTile(area, 8, 2, 3, c.nVal, Marker::None, c.psz);
  EXPECT_THAT(*log, ElementsAre(c.picture, c.number)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, TileTest,
    ::testing::Values(
        TileCase{"whole", 0, 4,
                 "Area Picture ColourBox(3) at 4000,1000 size 510x510 from 0,0 500x500 copy",
                 "Area Print 4 at 3970,980 rgb(255,255,255) MS Sans Serif 24"},
        TileCase{"a one sits further right", 0, 1,
                 "Area Picture ColourBox(3) at 4000,1000 size 510x510 from 0,0 500x500 copy",
                 "Area Print 1 at 3990,980 rgb(255,255,255) MS Sans Serif 24"},
        TileCase{"half", 0.5, 4,
                 "Area Picture ColourBox(3) at 4125,1125 size 255x255 from 0,0 500x500 copy",
                 "Area Print 4 at 3970,1180 rgb(128,128,128) MS Sans Serif 24"},
        TileCase{"0.95", 0.95, 5,
                 "Area Picture ColourBox(3) at 4237.5,1237.5 size 25.5x25.5 from 0,0 500x500 copy",
                 "Area Print 5 at 3970,1360 rgb(13,13,13) MS Sans Serif 24"},
        TileCase{"one or more is 0.95", 1, 5,
                 "Area Picture ColourBox(3) at 4237.5,1237.5 size 25.5x25.5 from 0,0 500x500 copy",
                 "Area Print 5 at 3970,1360 rgb(13,13,13) MS Sans Serif 24"},
        TileCase{"far more is 0.95 too", 3, 5,
                 "Area Picture ColourBox(3) at 4237.5,1237.5 size 25.5x25.5 from 0,0 500x500 copy",
                 "Area Print 5 at 3970,1360 rgb(13,13,13) MS Sans Serif 24"}));

TEST_F(TutorialTest, AVolatileTileShakesByUpToATenthOfACell) {
  cosmetic.Queue(0.75);
  cosmetic.Queue(0.25);
  menu.DrawTile(area, 8, 2, 0, 2, Marker::Volatile);
  EXPECT_THAT(*log, ElementsAre("Area Picture ColourBox(0) at 4025,975 size 510x510 from 0,0 "
                                "500x500 copy",
                                "Area Print 2 at 3995,955 rgb(255,255,255) MS Sans Serif 24"));
}

TEST_F(TutorialTest, ASelectionOutlinesWholeCellsOfTheDemonstrationGrid) {
  menu.DrawSel(area, 1, 1, 3, 2);
  menu.DrawSel(area, 10, 6, 10, 6);
  EXPECT_THAT(*log, ElementsAre("Area Box 4000,1000-5500,2000 rgb(255,255,255) w3",
                                "Area Box 8500,3500-9000,4000 rgb(255,255,255) w3"));
}

}  // namespace
}  // namespace korvu::test
