// The tutorial pane: the frame of a page (corner picture, title, bevelled text box, page
// indicator and fading page dots), the pages' texts, the navigation by presses on the pane, and
// the tile and selection painters the page demonstrations (tutorial_screens.cpp) draw with.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "core/tile_drawing.h"
#include "menu/menu.h"
#include "screen/box_text.h"

namespace korvu {

namespace {

constexpr int kTutorialPages = 11;
const Rgb kTutorialGround{0, 65, 65};
const Rgb kWhiteRgb{255, 255, 255};
// The body text's line height: the 11-point face's 17 pixels.
constexpr double kBodyLineHeight = 255;

using PageText = std::array<const char*, 3>;

// The three lines of every page: the basic tutorial's 11 pages, then the advanced tutorial's.
constexpr std::array<PageText, 2 * kTutorialPages> kPageTexts = {{
    // basic page 1
    {"                            Welcome to the Kor-Vu Basic tutorial.", "", ""},
    // basic page 2
    {"At the beginning of every new game a random 10x10 grid is generated,",
     "full of coloured tiles labelled 1-5.",
     "Note that each tile has a number completely independant of it's colour."},
    // basic page 3
    {"The object of the game is to score points by finding patterns of",
     "ascending or matching tiles in this grid.", "These are called \"Hands\"."},
    // basic page 4
    {"Hands can be up to 5 tiles in length, and more complicated (not",
     "necessarily longer) hands will earn you bigger points.", "   "},
    // basic page 5
    {"Valid hands include having matching colours or numbers, or having",
     "ascending/descending colours or numbers. The colour order is that",
     " of the rainbow: Red-Orange-Green-Blue-Purple"},
    // basic page 6
    {"Note that there is no bonus for particular colours or numbers.", "   ", "   "},
    // basic page 7
    {"Hands are selected by clicking and dragging on the tilegrid.",
     "If the hand is valid it will dissapear and the tiles above will fall",
     "down. New tiles will be created at the top to replace those falling."},
    // basic page 8
    {"Your level is slowly increased as you make more hands.",
     "A higher level greatly increases the number of points gained for hands.", "   "},
    // basic page 9
    {"There is no time-limit for the duration between turns, you will be",
     "neither penalised nor rewarded for how long it takes you to make your",
     "move. You can take as long as you like to consider it."},
    // basic page 10
    {"Occaisonally tiles may drop down which shake around a lot on the",
     "screen. These are called \"Volatiles\", and will burn away the tile below",
     "them every turn, slowly moving downwards."},
    // basic page 11
    {"When these tiles reach the bottom of the screen it's Game Over!",
     "To remove them you must use them in a hand. Note higher levels",
     "will spawn more volatiles."},
    // advanced page 1
    {"                         Welcome to the Kor-Vu Advanced tutorial.",
     "This will help you learn some of the more complex features of gameplay ",
     "that can help you rack up big points."},
    // advanced page 2
    {"In the top-left part of the screen there will be a 'Target Hand\" that acts",
     "as a bonus objective. Finding or creating this hand will earn you a bonus", " score."},
    // advanced page 3
    {"Targets are not compulsory, though they can quickly help to boost",
     "your score by a large amount, as the more you make the greater", "the bonus becomes."},
    // advanced page 4
    {"The bonus score you receive is unaffected by multipliers or level",
     "bonuses. As you get more, they will get progressively longer and",
     "harder to create, but the bonus score will skyrocket."},
    // advanced page 5
    {"Just as with the shaking volatiles, sometimes glowing multiplier blocks ",
     "will drop down. All you need do is use these in a hand and it will give a",
     "percentage rise in score for that move."},
    // advanced page 6
    {"They will drop down randomly, regardless of how well you are doing,",
     "or which level you are on. It is wise to save them for a decent move, as",
     "this will yield the highest raw bonus."},
    // advanced page 7
    {"A complex, but lucretive strategy, echoes boost your score as well as",
     "how fast your level increases.", ""},
    // advanced page 8
    {"An \"echo\" is created when you make a hand that is identical to the",
     "previous one you made.", ""},
    // advanced page 9
    {"This echo will give you a multiplier that will last until you make a move",
     " of a lower length than your previous one. You can also chain these",
     "echoes, giving even higher multipliers."},
    // advanced page 10
    {"While you have an echo, your level-gauge will rise faster. Higher",
     "chains of echoes will make your level gauge rise even faster.", ""},
    // advanced page 11
    {"Note that the multiplier awarded for an echo is not related to the",
     "move you use to create it. 'Pairs' are therefore very useful in building",
     "and chaining echoes."},
}};

// The frame and text of a page; `tutorial` is 0 for the basic tutorial, 1 for the advanced one.
void DrawFrame(Canvas& area, MenuState& s, int tutorial, std::string_view title) {
  s.BackColour = kTutorialGround;
  area.SetBackColor(s.BackColour);
  area.Cls();
  s.Line3Colour = {0, 255, 255};

  SetSansFont(area, 26);
  area.SetForeColor({250, 250, 200});
  area.PaintPicture({PictureName::ImgTutorialCorner, 0}, Menu::kColumnWidth, 0, RasterOp::Copy);
  PrintAt(area, 3000, 150, title);
  SetSansFont(area, 16);

  // The text box, its top-left and bottom-right corners cut off.
  area.SetDrawWidth(3);
  area.Line(3200, 4400, 9700, 5400, {0, 0, 0}, LineKind::FilledBox);
  area.Line(3200, 4400, 9700, 5400, kWhiteRgb, LineKind::Box);
  area.SetDrawWidth(18);
  area.Line(3350, 4400, 3200, 4550, s.BackColour, LineKind::Line);
  area.SetDrawWidth(19);
  area.Line(9550, 5400, 9700, 5250, s.BackColour, LineKind::Line);
  area.SetDrawWidth(3);
  area.Line(3500, 4400, 3200, 4700, kWhiteRgb, LineKind::Line);
  area.Line(9400, 5400, 9700, 5100, kWhiteRgb, LineKind::Line);

  const std::string indicator =
      "| " + std::to_string(s.TSlide) + " of " + std::to_string(s.TMax) + " |";
  // Light on the dark teal ground, so the page number reads at a glance.
  area.SetForeColor({150, 235, 235});
  PrintAt(area, 6450 - area.TextWidth(indicator) / 2, 5420, indicator);

  // Up to eight dots each side, fading with their distance from the indicator but never into the
  // ground (0, 65, 65): the farthest dot is still clearly lighter, its number dark on it.
  area.SetDrawWidth(18);
  SetSansFont(area, 10);
  const auto dot = [&](int q, double x, double f) {
    const int dim = 200 - static_cast<int>(std::floor(70 * f));
    area.PSet(x, 5600, {0, dim, dim});
    const int number = static_cast<int>(std::floor(15 * f)) + 15;
    area.SetForeColor({0, number, number});
    const std::string text = std::to_string(q);
    PrintAt(area, x - area.TextWidth(text) / 2 - 40, 5500, text);
  };
  for (int k = 0; k <= 7; ++k) {
    const double f = std::min(k / 6.5, 1.0);
    const int next = s.TSlide + 1 + k;
    if (next <= s.TMax) dot(next, 7550 + 350.0 * k, f);
    const int previous = s.TSlide - 1 - k;
    if (previous >= 1) dot(previous, 5350 - 350.0 * k, f);
  }

  area.SetForeColor(kWhiteRgb);
  SetSansFont(area, 11);
  const int page = std::clamp(s.TSlide, 1, kTutorialPages);
  const PageText& lines =
      kPageTexts[static_cast<std::size_t>(tutorial * kTutorialPages + page - 1)];
  PrintAt(area, 3420, 4500, lines[0]);
  PrintAt(area, 3340, 4500 + kBodyLineHeight, lines[1]);
  PrintAt(area, 3340, 4500 + 2 * kBodyLineHeight, lines[2]);
}

}  // namespace

void Menu::PaintTutorial(Canvas& area) {
  MenuState& s = State;
  if (s.TFlag == 1) {
    s.TMax = kTutorialPages;
    DrawTutorialBasic(area);
  } else if (s.TFlag == 2) {
    s.TMax = kTutorialPages;
    DrawTutorialAdvanced(area);
  }
}

void Menu::DrawTutorialBasic(Canvas& area) {
  DrawFrame(area, State, 0, "Tutorial: Kor-Vu Basics");
  PaintTutorialScreen(area, State.TSlide);
  State.LastBasicSlide = State.TSlide;
}

void Menu::DrawTutorialAdvanced(Canvas& area) {
  DrawFrame(area, State, 1, "Tutorial: Advanced");
  PaintAdvTutorialScreen(area, State.TSlide);
  State.LastAdvSlide = State.TSlide;
}

void Menu::DrawTile(Canvas& area, double Xpos, double YPos, int CVal, int NVal, Marker SPCL,
                    double Psz) {
  korvu::DrawTile(area, m_cosmetic, kTutorialLettering, Xpos, YPos, CVal, NVal, SPCL, Psz);
}

void Menu::DrawSel(Canvas& area, int X1, int Y1, int X2, int Y2) {
  area.SetDrawWidth(3);
  area.Line(500.0 * (X1 + 7), 500.0 * (Y1 + 1), 500.0 * (X2 + 8), 500.0 * (Y2 + 2), kWhiteRgb,
            LineKind::Box);
}

void Menu::TutorialMouseDown(int button, double x, double y) {
  MenuState& s = State;
  if (s.Pane != kTutorial) return;
  if (y < 5385) {
    // Above the page dots: left pages forward, right pages back.
    if (button == 1 && s.TSlide < s.TMax) s.TSlide += 1;
    if (button == 2 && s.TSlide > 1) s.TSlide -= 1;
  } else if (x > 7395) {
    const int n = static_cast<int>(std::floor((x - 7395) / 350)) + 1;
    s.TSlide = std::min(s.TSlide + n, s.TMax);
  } else if (x < 5520) {
    const int n = static_cast<int>(std::floor((5520 - x) / 350)) + 1;
    s.TSlide = std::max(s.TSlide - n, 1);
  }
}

}  // namespace korvu
