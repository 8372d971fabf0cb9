// The tutorial pane: the frame of a page, the pages' three lines exactly as written, the page
// indicator and the fading page dots, turning pages with the mouse, and the tile and selection
// painters of the page demonstrations.
#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "menu/menu.h"
#include "platform/num_val.h"
#include "support/c_numbers.h"
#include "support/fixtures.h"
#include "support/recording_canvas.h"

namespace korvu::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::UnorderedElementsAre;
using ::testing::UnorderedElementsAreArray;

// Fixture starting on the tutorial pane with Pane and SwitchPane both set, so a tick sees no
// transition and paints the tutorial straight away.
class TutorialTest : public GameTest {
 protected:
  TutorialTest() : menu(profile, hiScores, game, cosmetic) {
    menu.Load();
    menu.State.Pane = menu.State.SwitchPane = kTutorial;
  }
  // Paints page `page` of tutorial `flag` (1 basic, 2 advanced) on a fresh log.
  void Paint(int flag, int page) {
    // PaintTutorial is called directly, not through Tick, so the log holds one tutorial paint and
    // no curtain calls.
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
      // Compares the call's last suffix.size() characters; calls shorter than the suffix are
      // skipped, so the compare never starts before the string.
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
  // Example: "Area Print Hands. at 3340,4800 rgb(...)" gives text "Hands.", x 3340, y 4800. rfind
  // takes the last " at ", so a text holding " at " stays whole.
  const std::string head = "Area Print ";
  const std::size_t at = call.rfind(" at ");
  // x runs from after " at " to the comma, y from the comma to the next space.
  const std::size_t comma = call.find(',', at);
  const std::size_t space = call.find(' ', comma);
  const CNumbers point;
  return {call.substr(head.size(), at - head.size()),
          std::stod(call.substr(at + 4, comma - at - 4)),
          std::stod(call.substr(comma + 1, space - comma - 1))};
}

// One tutorial page: the flag (1 basic, 2 advanced), its page number, the expected title and its
// three body lines exactly as printed.
struct PageCase {
  int flag, page;
  std::string title;
  std::string lines[3];
};

// The case's name in test output, in place of its bytes.
void PrintTo(const PageCase& c, std::ostream* os) {
  *os << "flag " << c.flag << ", page " << c.page << ": " << c.title;
}

class PageTextTest : public TutorialTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageTextTest, ThreeWhiteLinesUnderTheTitleKeepEveryBlankAndQuote) {
  const PageCase& c = GetParam();
  Paint(c.flag, c.page);
  // The cream 26-point title is printed once per page, at 3000,150.
  EXPECT_EQ(CallsEndingWith("rgb(250,250,200) MS Sans Serif 26"),
            std::vector<std::string>{"Area Print " + c.title +
                                     " at 3000,150 rgb(250,250,200) MS Sans Serif 26"});
  // The white 11-point lines inside the text box (price-list pages print more above it).
  std::vector<Printed> body;
  for (const auto& call : CallsEndingWith("rgb(255,255,255) MS Sans Serif 11")) {
    // Only lines from y 4400 down count: 4400 is the text box's top edge (see the frame test), and
    // price-list pages print 11-point white lines above it.
    if (const Printed line = ParseBodyLine(call); line.y >= 4400) body.push_back(line);
  }
  ASSERT_EQ(body.size(), 3u);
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
  // A line after the third would still fit above the box's bottom at 5400.
  EXPECT_LE(body[2].y + step, 5400);
}

const std::string kBasics = "Tutorial: Kor-Vu Basics";
const std::string kAdvanced = "Tutorial: Advanced";

// clang-format off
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
// clang-format on

TEST_F(TutorialTest, TheFrameIsDarkTealWithTheCornerPictureAndACutCornerTextBox) {
  Paint(1, 1);
  // Teal ground and cyan line for the tutorial pane; the totals pane uses dark green.
  EXPECT_EQ(menu.State.BackColour, (Rgb{0, 65, 65}));
  EXPECT_EQ(menu.State.Line3Colour, (Rgb{0, 255, 255}));
  std::vector<std::string> frame;
  // Prints and PSets are the page text and dots; what is left is the frame, since page 1 draws no
  // demonstration.
  for (const auto& call : *log) {
    if (call.rfind("Area Print", 0) != 0 && call.rfind("Area PSet", 0) != 0) frame.push_back(call);
  }
  // Order: ground, clear, corner picture, black text box with a white outline, then two thick teal
  // lines painted over the box's top-left and bottom-right corners, and two white diagonals across
  // those same corners.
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
  // TMax is set to 11 on every paint, whatever it held before.
  EXPECT_EQ(menu.State.TMax, 11);
  // "| 7 of 11 |" is 11 characters, 1100 twips, so it starts at 6450 − 550 = 5900; "| 10 of 11 |"
  // is 12, giving 6450 − 600 = 5850.
  EXPECT_EQ(CallsEndingWith("rgb(150,235,235) MS Sans Serif 16"),
            std::vector<std::string>{"Area Print | 7 of 11 | at 5900,5420 rgb(150,235,235) "
                                     "MS Sans Serif 16"});
  Paint(2, 10);
  EXPECT_EQ(CallsEndingWith("rgb(150,235,235) MS Sans Serif 16"),
            std::vector<std::string>{"Area Print | 10 of 11 | at 5850,5420 rgb(150,235,235) "
                                     "MS Sans Serif 16"});
}

// The k-th dot from the indicator (k = 0..7) fades with f = k / 6.5, at most 1, but every dot
// stays well lighter than the ground (0, 65, 65) and its number well darker than the dot.
constexpr int kDotLevel[8] = {200, 190, 179, 168, 157, 147, 136, 130};
constexpr int kNumberLevel[8] = {15, 17, 19, 21, 24, 26, 28, 30};

// A teal grey "rgb(0,L,L)" of one level L, the form of every dot and dot number.
std::string Rgb0(int level) {
  return "rgb(0," + std::to_string(level) + "," + std::to_string(level) + ")";
}

TEST_F(TutorialTest, OnTheFirstPageOnlyNextDotsShowTwoToNineFadingRightwards) {
  Paint(1, 1);
  std::vector<std::string> dots, numbers;
  for (int k = 0; k < 8; ++k) {
    // Next dots for pages 2 to 9 sit 350 apart from 7550; pages 10 and 11 get none, as at most
    // eight dots are drawn on a side. A one-digit number, 100 twips wide, starts half its width
    // plus 40 left of its dot: 7550 − 50 − 40 = 7460.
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
    // Previous dots for pages 10 down to 3 step left 350 from 5350; page 10's two digits shift its
    // number by 100: 5350 − 100 − 40 = 5210.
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
  // Page 6 has five pages each side, ten dots; numbers at the same distance share a level, 7 and 5
  // both at 15.
  ASSERT_EQ(dots.size(), 10u);
  EXPECT_THAT(CallsEndingWith("MS Sans Serif 10"),
              UnorderedElementsAre("Area Print 7 at 7460,5500 rgb(0,15,15) MS Sans Serif 10",
                                   "Area Print 5 at 5260,5500 rgb(0,15,15) MS Sans Serif 10",
                                   "Area Print 8 at 7810,5500 rgb(0,17,17) MS Sans Serif 10",
                                   "Area Print 4 at 4910,5500 rgb(0,17,17) MS Sans Serif 10",
                                   "Area Print 9 at 8160,5500 rgb(0,19,19) MS Sans Serif 10",
                                   "Area Print 3 at 4560,5500 rgb(0,19,19) MS Sans Serif 10",
                                   "Area Print 10 at 8460,5500 rgb(0,21,21) MS Sans Serif 10",
                                   "Area Print 2 at 4210,5500 rgb(0,21,21) MS Sans Serif 10",
                                   "Area Print 11 at 8810,5500 rgb(0,24,24) MS Sans Serif 10",
                                   "Area Print 1 at 3860,5500 rgb(0,24,24) MS Sans Serif 10"));
}

// A mouse press on the tutorial pane: the page before, the button (1 left, 2 right), the point in
// twips, and the page expected after.
struct PressCase {
  const char* what;
  int page, button;
  double x, y;
  int expected;
};

// The case's name in test output, in place of its bytes.
void PrintTo(const PressCase& c, std::ostream* os) {
  *os << c.what;
}

class NavigationTest : public TutorialTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(NavigationTest, APressTurnsToItsPage) {
  const PressCase& c = GetParam();
  menu.State.TSlide = c.page;
  // From the cases: above y 5385 a left press turns one page on and a right press one back, within
  // 1 to 11. From 5385 down, x 5520 to 7395 is the indicator and does nothing; each 350 twips
  // right of 7395 is one more page on and each 350 left of 5520 one more back, within 1 to 11, for
  // either button (a right press at 7500 from page 3 goes to 4).
  menu.TutorialMouseDown(c.button, c.x, c.y);
  EXPECT_EQ(menu.State.TSlide, c.expected) << c.what;
}

// clang-format off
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
// clang-format on

TEST_F(TutorialTest, GameBasicsAndAdvancedOpenTheirTutorialAtPageOne) {
  menu.State.TFlag = 1;
  menu.State.TSlide = 7;
  // On the tutorial pane the Hi-Scores slot opens the advanced tutorial at page 1, so the title
  // and indicator change at once.
  menu.Click(MenuButton::HiScores);  // Advanced
  EXPECT_EQ(menu.State.TFlag, 2);
  EXPECT_EQ(menu.State.TSlide, 1);
  log->clear();
  menu.PaintTutorial(area);
  EXPECT_EQ(CallsEndingWith("MS Sans Serif 26").at(0),
            "Area Print Tutorial: Advanced at 3000,150 rgb(250,250,200) MS Sans Serif 26");
  EXPECT_EQ(CallsEndingWith("MS Sans Serif 16").at(0),
            "Area Print | 1 of 11 | at 5900,5420 rgb(150,235,235) MS Sans Serif 16");
  // Two left presses above the dots turn to page 3; Game Basics then goes back to page 1 all the
  // same.
  menu.TutorialMouseDown(1, 6000, 2000);
  menu.TutorialMouseDown(1, 6000, 2000);
  menu.Click(MenuButton::PlayGame);  // Game Basics
  EXPECT_EQ(menu.State.TFlag, 1);
  EXPECT_EQ(menu.State.TSlide, 1);
}

TEST_F(TutorialTest, TheMenuTickPaintsTheChosenTutorialAndRemembersItsPage) {
  menu.State.TFlag = 1;
  menu.State.TSlide = 4;
  // A tick on the pane paints the chosen tutorial and records the page shown as the last basic
  // page; the advanced record stays empty until an advanced page is painted.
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
  // TutorialMouseDown turns no page unless the tutorial pane is showing.
  menu.TutorialMouseDown(1, 6000, 2000);
  EXPECT_EQ(menu.State.TSlide, 3);
}

// A tile shrink (psz) and number, with the picture and print calls expected for them.
struct TileCase {
  const char* what;
  double psz;
  int nVal;
  std::string picture, number;
};

// The case's name in test output, in place of its bytes.
void PrintTo(const TileCase& c, std::ostream* os) {
  *os << c.what;
}

class TileTest : public TutorialTest, public ::testing::WithParamInterface<TileCase> {};

TEST_P(TileTest, ShrinksAboutItsCentreAndDimsItsNumber) {
  const TileCase& c = GetParam();
  log->clear();
  // Cell Xpos 8, Ypos 2 is 8 × 500, 2 × 500 = 4000,1000, a whole tile 510 wide. A shrink s draws
  // 510 × (1 − s) at 250 × s further in, and greys the number to 255 × (1 − s) at y 980 + 400 × s:
  // s 0.5 gives 255 wide at 4125, grey 128, y 1180. Shrinks from 0.95 up are drawn as 0.95.
  menu.DrawTile(area, 8, 2, 3, c.nVal, Marker::None, c.psz);
  EXPECT_THAT(*log, ElementsAre(c.picture, c.number)) << c.what;
}

// clang-format off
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
// clang-format on

TEST_F(TutorialTest, AVolatileTileShakesByUpToATenthOfACell) {
  // Each queued number r moves the tile (r − 0.5) × 100 twips, at most 50, a tenth of the 500-twip
  // cell: the first, 0.75, moves it 25 right and the second, 0.25, 25 up, to 4025,975; the number
  // moves with it.
  cosmetic.Queue(0.75);
  cosmetic.Queue(0.25);
  menu.DrawTile(area, 8, 2, 0, 2, Marker::Volatile);
  EXPECT_THAT(*log, ElementsAre("Area Picture ColourBox(0) at 4025,975 size 510x510 from 0,0 "
                                "500x500 copy",
                                "Area Print 2 at 3995,955 rgb(255,255,255) MS Sans Serif 24"));
}

TEST_F(TutorialTest, ASelectionOutlinesWholeCellsOfTheDemonstrationGrid) {
  // DrawSel takes columns and rows counted from 1 and outlines whole cells: x from (c1 + 7) × 500
  // to (c2 + 8) × 500, y from (r1 + 1) × 500 to (r2 + 2) × 500; (1, 1, 3, 2) gives
  // 4000,1000-5500,2000, and the single cell (10, 6) is 500 square.
  menu.DrawSel(area, 1, 1, 3, 2);
  menu.DrawSel(area, 10, 6, 10, 6);
  EXPECT_THAT(*log, ElementsAre("Area Box 4000,1000-5500,2000 rgb(255,255,255) w3",
                                "Area Box 8500,3500-9000,4000 rgb(255,255,255) w3"));
}

// The demonstrations above the text box, read back from the drawing log: every tile as its
// colour letter, number and cell ("B4 8,2"; a shrunk tile adds its shrink), every selection box
// as the columns and rows it outlines, and every picture by name.
class DemoTest : public TutorialTest {
 protected:
  // Draws page `page` of the basic (1) or advanced (2) tutorial's demonstration alone at tick
  // `tick`, as if the page had been shown on the tick before, so the animation runs on.
  void Demo(int flag, int page, int tick) {
    // TCount is the animation's clock; setting the last page to the page itself makes the painter
    // take it as already shown and run on rather than start over, as the restart cases show.
    menu.State.TCount = tick;
    (flag == 1 ? menu.State.LastBasicSlide : menu.State.LastAdvSlide) = page;
    log->clear();
    // The screen painters are called alone, so the log holds the demonstration without the frame,
    // text or dots.
    if (flag == 1) {
      menu.PaintTutorialScreen(area, page);
    } else {
      menu.PaintAdvTutorialScreen(area, page);
    }
  }

  std::vector<std::string> Tiles() const {
    // A tile is a ColourBox picture followed at once by a 24-point digit; pictures without such a
    // print, such as the gauge or target box, are left out.
    static const std::regex picture(
        R"(Area Picture ColourBox\((\d)\) at ([-\d.e]+),([-\d.e]+) size ([\d.e]+)x.*)");
    static const std::regex number(R"(Area Print (\d) at .*MS Sans Serif 24)");
    std::vector<std::string> tiles;
    for (std::size_t k = 0; k + 1 < log->size(); ++k) {
      std::smatch p, n;
      if (!std::regex_match((*log)[k], p, picture)) continue;
      if (!std::regex_match((*log)[k + 1], n, number)) continue;
      const CNumbers point;
      // A whole tile is 510 wide, so shrink = 1 − size / 510, and the cell comes back as (x − 250
      // × shrink) / 500: "ColourBox(3) at 4125,1125 size 255" with the digit 4 reads "B4 8,2
      // shrunk 0.5".
      const double shrink = 1 - std::stod(p[4]) / 510;
      std::ostringstream out;
      // The colour index picks a letter from R, O, G, B, P: ColourBox(3) is B.
      out << "ROGBP"[std::stoi(p[1])] << n[1] << ' ' << (std::stod(p[2]) - 250 * shrink) / 500
          << ',' << (std::stod(p[3]) - 250 * shrink) / 500;
      // The small threshold keeps a whole tile's rounding noise from counting as a shrink; the
      // shrink is shown to two decimals.
      if (shrink > 1e-9) out << " shrunk " << std::round(shrink * 100) / 100;
      tiles.push_back(out.str());
    }
    return tiles;
  }

  // The tiles drawn in one column of cells (Xpos).
  std::vector<std::string> Column(double xpos) const {
    std::ostringstream prefix;
    // The prefix " 14," must sit at index 2, right after the two-letter tile name, so a shaken
    // tile at 11.05 is not counted in column 11.
    prefix << ' ' << xpos << ',';
    std::vector<std::string> out;
    for (const auto& tile : Tiles()) {
      if (tile.find(prefix.str()) == 2) out.push_back(tile);
    }
    return out;
  }

  // Selection boxes as "c1,r1-c2,r2" in the demo grid's columns and rows, counted from 1.
  std::vector<std::string> Selections() const {
    // Selections lie on whole cells; the text box's outline does not.
    static const std::regex box(
        R"(Area Box (\d*[05]00),(\d*[05]00)-(\d*[05]00),(\d*[05]00) rgb\(255,255,255\) w3)");
    std::vector<std::string> out;
    for (const auto& call : *log) {
      std::smatch m;
      if (!std::regex_match(call, m, box)) continue;
      // The inverse of DrawSel's corners: 4000 / 500 − 7 = 1 and 5500 / 500 − 8 = 3, so the box
      // 4000,1000-5500,2000 reads back as "1,1-3,2".
      out.push_back(std::to_string(std::stoi(m[1]) / 500 - 7) + "," +
                    std::to_string(std::stoi(m[2]) / 500 - 1) + "-" +
                    std::to_string(std::stoi(m[3]) / 500 - 8) + "," +
                    std::to_string(std::stoi(m[4]) / 500 - 2));
    }
    return out;
  }

  // The demonstration's pictures: neither the tiles nor the frame's corner.
  std::vector<std::string> Pictures() const {
    std::vector<std::string> out;
    for (const auto& call : CallsStartingWith(*log, "Area Picture ")) {
      if (call.find("ColourBox") == std::string::npos &&
          call.find("ImgTutorialCorner") == std::string::npos) {
        // 13 is the length of "Area Picture ", leaving "CLvBox(0) at 3000,3000 copy".
        out.push_back(call.substr(13));
      }
    }
    return out;
  }
};

// The demo grid, row by row from the top, as the game's colour letters and numbers.
const char* const kDemoGrid[6] = {"O1 O3 G3 P1 B4 O3 B2 O4 B3 G4", "R4 B2 O5 B2 R2 O2 P3 P3 R4 O3",
                                  "G5 R4 R1 B4 P1 G3 B3 G3 O2 R1", "B2 P1 R1 R4 B1 B5 G5 O1 P2 B2",
                                  "G4 R3 B3 P2 O1 B2 B5 P2 R3 O4", "P2 B2 B3 P2 G3 B3 G1 O1 O3 P5"};

// The demo grid's tile in column j, row i, drawn with its top row at `top`.
std::string GridTile(int j, int i, int top = 2) {
  std::ostringstream out;
  // Entries are three characters apart, two for the tile and a space; the cell is Xpos j + 8 and
  // Ypos i + top: GridTile(4, 0) is "B4 12,2".
  out << std::string(kDemoGrid[i] + 3 * j, 2) << ' ' << j + 8 << ',' << i + top;
  return out.str();
}

TEST_F(DemoTest, PageTwoShowsTheWholeDemoGridDecodedFromItsDigits) {
  Demo(1, 2, 0);
  // Page 2 draws all 60 tiles, ten columns by six rows, at Xpos 8 to 17 and Ypos 2 to 7, with no
  // selection.
  std::vector<std::string> expected;
  for (int j = 0; j < 10; ++j) {
    for (int i = 0; i < 6; ++i)
      expected.push_back(GridTile(j, i));
  }
  EXPECT_THAT(Tiles(), UnorderedElementsAreArray(expected));
  EXPECT_THAT(Selections(), ::testing::IsEmpty());
}

TEST_F(DemoTest, FirstPagesShowNoDemonstration) {
  // The first page of either tutorial draws nothing at all, whatever the tick.
  Demo(1, 1, 5);
  EXPECT_THAT(*log, ::testing::IsEmpty());
  Demo(2, 1, 5);
  EXPECT_THAT(*log, ::testing::IsEmpty());
}

TEST_F(DemoTest, PageThreeOutlinesOneValidHandASecond) {
  // clang-format off
  const std::pair<int, const char*> cases[] = {
      {0, "7,3-10,3"},  {19, "7,3-10,3"}, {20, "3,3-3,4"},   {45, "6,4-6,6"},   {79, "5,1-7,1"},
      {80, "10,1-10,3"}, {100, "3,5-5,5"}, {139, "6,6-8,6"}, {159, "5,3-5,5"}, {160, "7,3-10,3"}};
  // clang-format on
  for (const auto& [tick, box] : cases) {
    // Eight hands are each outlined for 20 ticks (0 to 19, 20 to 39, …), a cycle of 160: tick 160
    // outlines the first hand again, and all 60 tiles stay drawn throughout.
    Demo(1, 3, tick);
    EXPECT_THAT(Selections(), ElementsAre(box)) << "tick " << tick;
    EXPECT_EQ(Tiles().size(), 60u);
  }
}

TEST_F(DemoTest, PageThreeStartsOverWhenArrivedAt) {
  // The page-2 ticks advance TCount; arriving at page 3 starts it over, so its first tick shows
  // the first hand and twenty ticks later the second.
  menu.State.TSlide = 2;
  menu.Tick(area, curtain);
  for (int k = 0; k < 30; ++k)
    menu.Tick(area, curtain);
  menu.State.TSlide = 3;
  log->clear();
  menu.Tick(area, curtain);
  EXPECT_THAT(Selections(), ElementsAre("7,3-10,3"));
  for (int k = 0; k < 20; ++k)
    menu.Tick(area, curtain);
  log->clear();
  menu.Tick(area, curtain);
  EXPECT_THAT(Selections(), ElementsAre("3,3-3,4"));
}

TEST_F(DemoTest, PriceListsPrintTheirLinesAndExampleTiles) {
  // Page 6's price list: yellow headings, white lines of hands and points, and example hands at
  // half cells (x 6.5, y 3.5) away from the demo grid.
  Demo(1, 6, 0);
  EXPECT_THAT(CallsStartingWith(*log, "Area Print Valid"),
              ElementsAre("Area Print Valid Hand Examples: at 2900,1000 rgb(255,255,100) MS Sans "
                          "Serif 11"));
  EXPECT_THAT(
      CallsEndingWith("MS Sans Serif 11"),
      ElementsAre(
          "Area Print Valid Hand Examples: at 2900,1000 rgb(255,255,100) MS Sans Serif 11",
          "Area Print  - Five Tiles Long: at 2900,1300 rgb(255,255,100) MS Sans Serif 11",
          "Area Print Ascending Number or Colour [600pts] at 2900,2330 rgb(255,255,255) MS Sans "
          "Serif 11",
          "Area Print Matching Number or Colour [500pts] at 6940,2620 rgb(255,255,255) MS Sans "
          "Serif 11",
          "Area Print Matching Number and Colour [1,000pts] at 2800,3580 rgb(255,255,255) MS Sans "
          "Serif 11",
          "Area Print Ascending Number and Colour, a ''Kor-Vu'' [1,500pts] at 5500,4070 "
          "rgb(255,255,255) MS Sans Serif 11"));
  EXPECT_THAT(Tiles(), UnorderedElementsAre("P1 6.5,3.5", "B3 7.5,3.5", "G3 8.5,3.5", "O5 9.5,3.5",
                                            "R5 10.5,3.5", "P3 14.5,4", "P4 15.5,4", "P1 16.5,4",
                                            "P2 17.5,4", "P1 18.5,4", "O3 6.5,6", "O3 7.5,6",
                                            "O3 8.5,6", "O3 9.5,6", "O3 10.5,6", "R1 14.5,7",
                                            "O2 15.5,7", "G3 16.5,7", "B4 17.5,7", "P5 18.5,7"));
  Demo(1, 4, 0);
  // Page 4 prints eight 11-point lines, its three body lines among them.
  EXPECT_EQ(CallsEndingWith("MS Sans Serif 11").size(), 8u);
  EXPECT_THAT(Tiles(), UnorderedElementsAre("O1 6,3.2", "O1 7,3.2", "B1 7,5", "P2 8,5", "R3 9,5",
                                            "R1 16,5", "R5 17,5", "R3 18,5", "B4 7,7", "B4 8,7",
                                            "B4 9,7", "P5 16,7", "B4 17,7", "G3 18,7"));
}

// One frame of the hand played on pages 7 to 9: the tiles of the region's columns 6 to 9 (Xpos
// 14 to 17), the gauge picture and the selection.
struct FallFrame {
  // One tick's expected state of the falling-hand animation shared by basic pages 7 to 9.
  int tick;
  std::vector<std::string> column14, column15;
  int gauge;
  std::vector<std::string> selections;
};

// The case's name in test output, in place of its bytes.
void PrintTo(const FallFrame& c, std::ostream* os) {
  *os << "tick " << c.tick;
}

class FallTest : public DemoTest, public ::testing::WithParamInterface<FallFrame> {};

TEST_P(FallTest, TheHandVanishesTheTilesAboveFallAndNewOnesEnter) {
  const FallFrame& f = GetParam();
  for (int page : {7, 8, 9}) {
    Demo(1, page, f.tick);
    // Columns 0 to 3 stay hidden behind the gauge; the rest below the region stays in place.
    EXPECT_THAT(Column(8), ::testing::IsEmpty());
    EXPECT_THAT(Column(11), ::testing::IsEmpty());
    // Column 12 (grid column 4) keeps the grid's own tiles at every tick.
    EXPECT_THAT(Column(12), ElementsAre(GridTile(4, 0), GridTile(4, 1), GridTile(4, 2),
                                        GridTile(4, 3), GridTile(4, 4), GridTile(4, 5)));
    // From the frames: the hand is outlined by tick 35, gone with the tiles above half a cell
    // lower by 42, refilled from the top by 65 with the gauge at 1; a second hand follows from 79,
    // and 150 is tick 20 of the next 130-tick cycle, back on the first grid.
    EXPECT_THAT(Column(14), UnorderedElementsAreArray(f.column14)) << "tick " << f.tick;
    EXPECT_THAT(Column(15), UnorderedElementsAreArray(f.column15)) << "tick " << f.tick;
    EXPECT_THAT(Pictures(),
                ElementsAre("CLvBox(" + std::to_string(f.gauge) + ") at 3000,3000 copy"))
        << "tick " << f.tick;
    EXPECT_THAT(Selections(), ElementsAreArray(f.selections)) << "tick " << f.tick;
  }
}

// Column 6 (Xpos 14) from the top: B3 of the hand, B2 and P3 above it in rows 0 and 1, then
// G5 B5 G1 below; column 7 (Xpos 15): O4 P3 G3 over O1 P2 O1.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Frames, FallTest,
    ::testing::Values(
        FallFrame{0,
                  {"B2 14,2", "P3 14,3", "B3 14,4", "G5 14,5", "B5 14,6", "G1 14,7"},
                  {"O4 15,2", "P3 15,3", "G3 15,4", "O1 15,5", "P2 15,6", "O1 15,7"},
                  0,
                  {}},
        FallFrame{35,
                  {"B2 14,2", "P3 14,3", "B3 14,4", "G5 14,5", "B5 14,6", "G1 14,7"},
                  {"O4 15,2", "P3 15,3", "G3 15,4", "O1 15,5", "P2 15,6", "O1 15,7"},
                  0,
                  {"7,3-10,3"}},
        FallFrame{42,
                  {"B2 14,2.5", "P3 14,3.5", "G5 14,5", "B5 14,6", "G1 14,7"},
                  {"O4 15,2.5", "P3 15,3.5", "O1 15,5", "P2 15,6", "O1 15,7"},
                  1,
                  {}},
        FallFrame{65,
                  {"O1 14,2", "B2 14,3", "P3 14,4", "G5 14,5", "B5 14,6", "G1 14,7"},
                  {"G2 15,2", "O4 15,3", "P3 15,4", "O1 15,5", "P2 15,6", "O1 15,7"},
                  1,
                  {"7,1-7,2"}},
        FallFrame{79,
                  {"G5 14,1", "G5 14,5", "B5 14,6", "G1 14,7"},
                  {"G2 15,2", "O4 15,3", "P3 15,4", "O1 15,5", "P2 15,6", "O1 15,7"},
                  2,
                  {"7,1-7,3"}},
        FallFrame{88,
                  {"O4 14,1.5", "G5 14,2.5", "G5 14,5", "B5 14,6", "G1 14,7"},
                  {"G2 15,2", "O4 15,3", "P3 15,4", "O1 15,5", "P2 15,6", "O1 15,7"},
                  2,
                  {}},
        FallFrame{94,
                  {"G3 14,1.5", "O4 14,2.5", "G5 14,3.5", "G5 14,5", "B5 14,6", "G1 14,7"},
                  {"G2 15,2", "O4 15,3", "P3 15,4", "O1 15,5", "P2 15,6", "O1 15,7"},
                  2,
                  {}},
        FallFrame{129,
                  {"G3 14,2", "O4 14,3", "G5 14,4", "G5 14,5", "B5 14,6", "G1 14,7"},
                  {"G2 15,2", "O4 15,3", "P3 15,4", "O1 15,5", "P2 15,6", "O1 15,7"},
                  2,
                  {}},
        FallFrame{130 + 20,
                  {"B2 14,2", "P3 14,3", "B3 14,4", "G5 14,5", "B5 14,6", "G1 14,7"},
                  {"O4 15,2", "P3 15,3", "G3 15,4", "O1 15,5", "P2 15,6", "O1 15,7"},
                  0,
                  {"7,3-9,3"}}));
// clang-format on

// The page the animation was last drawn on decides whether it runs on or starts over.
struct RestartCase {
  const char* what;
  int flag;
  // The page the animation was last drawn on, empty for a first visit.
  std::optional<int> last;
  int page;
  bool runsOn;
};

// The case's name in test output, in place of its bytes.
void PrintTo(const RestartCase& c, std::ostream* os) {
  *os << c.what;
}

class RestartTest : public DemoTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(RestartTest, AnimationsRunOnAcrossTheirPagesAndStartOverElsewhere) {
  const RestartCase& c = GetParam();
  menu.State.TFlag = c.flag;
  menu.State.TSlide = c.page;
  menu.State.TCount = 57;
  (c.flag == 1 ? menu.State.LastBasicSlide : menu.State.LastAdvSlide) = c.last;
  menu.PaintTutorial(area);
  EXPECT_EQ(menu.State.TCount, c.runsOn ? 57 : 0) << c.what;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Pages, RestartTest,
    ::testing::Values(RestartCase{"basic 7 to 8", 1, 7, 8, true},
                      RestartCase{"basic 9 to 7", 1, 9, 7, true},
                      RestartCase{"basic 6 to 7", 1, 6, 7, false},
                      RestartCase{"basic 10 to 9", 1, 10, 9, false},
                      RestartCase{"basic first visit to 7", 1, std::nullopt, 7, false},
                      RestartCase{"basic 10 to 11", 1, 10, 11, true},
                      RestartCase{"basic 9 to 10", 1, 9, 10, false},
                      RestartCase{"basic 3 stays", 1, 3, 3, true},
                      RestartCase{"basic 4 to 3", 1, 4, 3, false},
                      RestartCase{"advanced 7 to 11", 2, 7, 11, true},
                      RestartCase{"advanced 6 to 7", 2, 6, 7, false},
                      RestartCase{"advanced first visit to 9", 2, std::nullopt, 9, false},
                      RestartCase{"targets never start over", 2, 1, 3, true},
                      RestartCase{"multipliers never start over", 2, 4, 5, true}));
// clang-format on

TEST_F(DemoTest, LeavingThePaneStartsEveryAnimationOverOnReturn) {
  menu.State.TFlag = 1;
  menu.State.TSlide = 8;
  // 40 ticks on page 8 run the falling-hand clock to 40.
  for (int k = 0; k < 40; ++k)
    menu.Tick(area, curtain);
  EXPECT_EQ(menu.State.TCount, 40);
  menu.State.Pane = menu.State.SwitchPane = kTotals;
  // One tick on another pane; on return the first tick starts the clock over, leaving TCount 1,
  // the gauge at 0 and no selection.
  menu.Tick(area, curtain);
  menu.State.Pane = menu.State.SwitchPane = kTutorial;
  log->clear();
  menu.Tick(area, curtain);
  EXPECT_THAT(Pictures(), ElementsAre("CLvBox(0) at 3000,3000 copy"));
  EXPECT_THAT(Selections(), ::testing::IsEmpty());
  EXPECT_EQ(menu.State.TCount, 1);
}

// Column 3 (Xpos 11) on pages 10 and 11: P1 B2 B4 over the volatile R4, which burns the P2
// below it; P2 at the bottom stays.
struct BurnFrame {
  // Expected state at one tick of the burning-volatile animation on basic pages 10 and 11.
  int tick;
  std::vector<std::string> column11;
  std::vector<std::string> column14;
  std::vector<std::string> selections;
};

// The case's name in test output, in place of its bytes.
void PrintTo(const BurnFrame& c, std::ostream* os) {
  *os << "tick " << c.tick;
}

class BurnTest : public DemoTest, public ::testing::WithParamInterface<BurnFrame> {};

TEST_P(BurnTest, TheVolatileShakesBurnsTheTileBelowAndFallsIntoItsCell) {
  const BurnFrame& f = GetParam();
  for (int page : {10, 11}) {
    // Every shake draws two numbers: 0.75 and 0.25 put the volatile a twentieth of a cell right
    // of and above its cell.
    for (int k = 0; k < 8; ++k)
      cosmetic.Queue(k % 2 == 0 ? 0.75 : 0.25);
    Demo(1, page, f.tick);
    // The frames: the P2 below the volatile shrinks from 47 (0.5) to 52 (0.95), is gone by 56 with
    // the column above half a cell lower and O2 entering, and has settled by 85; column 14
    // meanwhile runs the falling hand.
    EXPECT_THAT(Column(11), UnorderedElementsAreArray(f.column11)) << "tick " << f.tick;
    std::vector<std::string> shaken;
    for (const auto& tile : Tiles()) {
      if (tile.find(" 11.05,") == 2) shaken.push_back(tile);
    }
    // The volatile's shaken x, 11.05, keeps it out of Column(11), so exactly one tile is found
    // there each frame.
    EXPECT_EQ(shaken.size(), 1u) << "tick " << f.tick;
    EXPECT_THAT(Column(14), UnorderedElementsAreArray(f.column14)) << "tick " << f.tick;
    EXPECT_THAT(Selections(), ElementsAreArray(f.selections)) << "tick " << f.tick;
    EXPECT_THAT(Pictures(), ::testing::IsEmpty());
    // Unlike pages 7 to 9, column 8 is drawn whole here, and no gauge picture is drawn.
    EXPECT_EQ(Column(8).size(), 6u);
    // A fresh Random drops any queued numbers left unused, so the second page starts from the same
    // eight.
    cosmetic = Random();
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Frames, BurnTest,
    ::testing::Values(
        BurnFrame{5,
                  {"P1 11,2", "B2 11,3", "B4 11,4", "P2 11,6", "P2 11,7"},
                  {"B2 14,2", "P3 14,3", "B3 14,4", "G5 14,5", "B5 14,6", "G1 14,7"},
                  {"7,3-7,3"}},
        BurnFrame{42,
                  {"P1 11,2", "B2 11,3", "B4 11,4", "P2 11,6", "P2 11,7"},
                  {"B2 14,2.5", "P3 14,3.5", "G5 14,5", "B5 14,6", "G1 14,7"},
                  {}},
        BurnFrame{47,
                  {"P1 11,2", "B2 11,3", "B4 11,4", "P2 11,6 shrunk 0.5", "P2 11,7"},
                  {"O1 14,2", "B2 14,3", "P3 14,4", "G5 14,5", "B5 14,6", "G1 14,7"},
                  {}},
        BurnFrame{52,
                  {"P1 11,2", "B2 11,3", "B4 11,4", "P2 11,6 shrunk 0.95", "P2 11,7"},
                  {"B2 14,3", "P3 14,4", "G5 14,5", "B5 14,6", "G1 14,7", "O1 14,2"},
                  {}},
        BurnFrame{56,
                  {"O2 11,1.5", "P1 11,2.5", "B2 11,3.5", "B4 11,4.5", "P2 11,7"},
                  {"O1 14,2", "B2 14,3", "P3 14,4", "G5 14,5", "B5 14,6", "G1 14,7"},
                  {}},
        BurnFrame{85,
                  {"O2 11,2", "P1 11,3", "B2 11,4", "B4 11,5", "P2 11,7"},
                  {"O1 14,2", "B2 14,3", "P3 14,4", "G5 14,5", "B5 14,6", "G1 14,7"},
                  {"7,1-7,2"}},
        BurnFrame{108,
                  {"O2 11,2", "P1 11,3", "B2 11,4", "B4 11,5", "P2 11,7"},
                  {"O4 14,1.5", "G5 14,2.5", "G5 14,5", "B5 14,6", "G1 14,7"},
                  {}},
        BurnFrame{169,
                  {"O2 11,2", "P1 11,3", "B2 11,4", "B4 11,5", "P2 11,7"},
                  {"G3 14,2", "O4 14,3", "G5 14,4", "G5 14,5", "B5 14,6", "G1 14,7"},
                  {}}));
// clang-format on

TEST_F(DemoTest, TheTargetGrowsEveryTwoAndAHalfSecondsOnPagesTwoToFour) {
  // The target picture index is floor(tick / 50) mod 3: 49 gives 0, 50 gives 1, 150 gives 0 again;
  // advanced pages 2 to 4 show the same.
  const std::pair<int, int> cases[] = {{0, 0},   {49, 0},  {50, 1}, {99, 1},
                                       {100, 2}, {149, 2}, {150, 0}};
  for (int page : {2, 3, 4}) {
    for (const auto& [tick, box] : cases) {
      Demo(2, page, tick);
      EXPECT_THAT(Pictures(),
                  ElementsAre("TargetBox(" + std::to_string(box) + ") at 4700,2000 copy"))
          << "tick " << tick;
      EXPECT_THAT(CallsStartingWith(*log, "Area Print"),
                  ElementsAre("Area Print Targets at 5900,1000 rgb(255,255,100) MS Sans Serif 14"));
    }
  }
}

TEST_F(DemoTest, TheMultiplierBlockFlaresForSevenTicksInEverySixtyEight) {
  // The block shows picture 0 up to tick 60, then 1 to 3 for two ticks each and 4 for one, and is
  // back at 0 at 68: seven flaring ticks in a cycle of 68.
  const std::pair<int, int> cases[] = {{0, 0},  {60, 0}, {61, 1}, {62, 1}, {63, 2},
                                       {64, 2}, {65, 3}, {66, 3}, {67, 4}, {68, 0}};
  for (const auto& [tick, frame] : cases) {
    Demo(2, 5, tick);
    EXPECT_THAT(Pictures(), ElementsAre("MultPic(" + std::to_string(frame) + ") at 4500,2000 copy"))
        << "tick " << tick;
  }
  // Rows 0 to 4 of the demo grid, a row lower than elsewhere; the block lies on the B2 at (9, 4).
  Demo(2, 6, 0);
  // Page 6 draws rows 0 to 4 from Ypos 3, so grid column 1, row 1, the B2, lands at 9,4.
  std::vector<std::string> expected;
  for (int j = 0; j < 10; ++j) {
    for (int i = 0; i < 5; ++i)
      expected.push_back(GridTile(j, i, 3));
  }
  EXPECT_THAT(Tiles(), UnorderedElementsAreArray(expected));
  EXPECT_THAT(Tiles(), ::testing::Contains("B2 9,4"));
  EXPECT_THAT(CallsStartingWith(*log, "Area Print Multipliers"),
              ElementsAre("Area Print Multipliers at 5700,800 rgb(255,255,100) MS Sans Serif 14"));
}

TEST_F(DemoTest, TheEchoStoryRunsOnTheGridPicturesWithItsSelections) {
  // One echo frame: its tick, the grid and echo picture indices, and the selections expected.
  struct Frame {
    int tick, grid, echo;
    std::vector<std::string> selections;
  };
  // clang-format off
  const Frame frames[] = {
      {0, 0, 0, {}},          {10, 0, 0, {"7,5-7,5"}},   {29, 0, 0, {"7,5-7,6"}},
      {32, 0, 0, {}},         {33, 1, 0, {}},            {38, 2, 0, {}},
      {46, 2, 0, {"10,4-10,4"}}, {65, 2, 0, {"10,4-11,4"}}, {66, 3, 1, {}},
      {71, 3, 1, {"8,3-8,3"}},   {90, 3, 1, {"8,3-9,3"}},   {100, 3, 1, {"8,3-10,3"}},
      {101, 4, 1, {}},        {111, 4, 1, {"12,3-12,3"}}, {130, 4, 1, {"12,3-12,4"}},
      {131, 5, 0, {}},        {135, 5, 0, {}},           {136, 6, 0, {}},
      {159, 6, 0, {}},        {160, 0, 0, {}}};
  // clang-format on
  for (int page = 7; page <= 11; ++page) {
    // The same 160-tick story runs on advanced pages 7 to 11: selections grow a cell at a time,
    // the grid picture steps from 0 to 6, the echo picture is 1 from 66 to 130, and tick 160
    // starts over.
    for (const Frame& f : frames) {
      Demo(2, page, f.tick);
      EXPECT_THAT(Pictures(),
                  ElementsAre("GridPic(" + std::to_string(f.grid) + ") at 7000,1000 copy",
                              "EchoPic(" + std::to_string(f.echo) + ") at 3000,3000 copy"))
          << "page " << page << " tick " << f.tick;
      EXPECT_THAT(Selections(), ElementsAreArray(f.selections))
          << "page " << page << " tick " << f.tick;
    }
  }
  // After the loop the log holds page 11's last frame, with "Echoes" its only print.
  EXPECT_THAT(CallsStartingWith(*log, "Area Print"),
              ElementsAre("Area Print Echoes at 4000,800 rgb(255,255,100) MS Sans Serif 14"));
}

}  // namespace
}  // namespace korvu::test
