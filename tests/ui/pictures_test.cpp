// The game's pictures as drawn by code: their sizes, the exact values of the masks that are ANDed
// and XORed, and the colours and layout a player relies on.
#include <gtest/gtest.h>

#include <QColor>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "assets/qt_pictures.h"
#include "core/game.h"
#include "menu/menu.h"
#include "support/fixtures.h"
#include "windows/game_window.h"

namespace korvu::test {
namespace {

const QtPictures& Pictures() {
  static const QtPictures pictures;
  return pictures;
}

const QImage& Pic(PictureName name, int index = 0) {
  return Pictures().Image({name, index});
}

bool Grey(QRgb p) {
  return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
}
int Level(QRgb p) {
  return std::max({qRed(p), qGreen(p), qBlue(p)});
}

struct Mean {
  double r = 0, g = 0, b = 0;
  int count = 0;
};

// The mean colour of the pixels of `rect` that are not black.
Mean InkMean(const QImage& image, QRect rect) {
  Mean m;
  rect &= image.rect();
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (Level(p) == 0) continue;
      m.r += qRed(p);
      m.g += qGreen(p);
      m.b += qBlue(p);
      ++m.count;
    }
  }
  if (m.count > 0) {
    m.r /= m.count;
    m.g /= m.count;
    m.b /= m.count;
  }
  return m;
}

long Sum(const QImage& image) {
  long sum = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      sum += Level(image.pixel(x, y));
  }
  return sum;
}

TEST(Pictures, EachIsDrawnWhenFirstAskedForAndKept) {
  const QtPictures pictures;
  for (const PictureRef ref : QtPictures::All())
    EXPECT_FALSE(pictures.Drawn(ref)) << PictureText(ref);
  const QImage& tile = pictures.Image({PictureName::ColourBox, 2});
  EXPECT_TRUE(pictures.Drawn({PictureName::ColourBox, 2}));
  EXPECT_FALSE(pictures.Drawn({PictureName::ColourBox, 1}));
  EXPECT_EQ(&pictures.Image({PictureName::ColourBox, 2}), &tile) << "kept, not drawn again";
  EXPECT_EQ(tile, DrawPicture({PictureName::ColourBox, 2}));
}

TEST(Pictures, EveryPictureExistsAtItsSize) {
  for (const PictureRef ref : QtPictures::All()) {
    const QImage& image = Pictures().Image(ref);
    EXPECT_EQ(image.width(), PictureWidthPx(ref)) << PictureText(ref);
    EXPECT_EQ(image.height(), PictureHeightPx(ref)) << PictureText(ref);
    // Raster operations work on opaque 32-bit pixels.
    EXPECT_EQ(image.format(), QImage::Format_RGB32) << PictureText(ref);
  }
  // The game's own layout depends on these sizes.
  const struct {
    PictureName name;
    int count, w, h;
  } sizes[] = {
      {PictureName::ColourBox, 5, 34, 34},
      {PictureName::GlowBox, 5, 33, 33},
      {PictureName::MyBKrnd, 1, 211, 215},
      {PictureName::MyBkrnd2, 1, 211, 215},
      {PictureName::PerfBox, 5, 125, 46},
      {PictureName::LvUpMask, 5, 191, 177},
      {PictureName::XMoveSlash, 1, 1, 41},
      {PictureName::LVSlashUD, 1, 1, 41},
      {PictureName::LvArrow, 1, 101, 75},
      {PictureName::LVScorePic, 5, 20, 20},
      {PictureName::TBox, 1, 83, 199},
      {PictureName::TargetImg, 6, 34, 34},
      {PictureName::LvBoxBack, 1, 226, 57},
      {PictureName::Marble, 1, 778, 579},
      {PictureName::MainMenuButton, 1, 172, 35},
      {PictureName::PanelButton, 3, 206, 33},
      {PictureName::ProfileMenuButton, 1, 168, 33},
      {PictureName::ContinueButton, 1, 168, 33},
      {PictureName::AboutWheel, 1, 26, 26},
      {PictureName::MiniWheel, 1, 106, 102},
      {PictureName::ImgTotalCorner, 1, 153, 176},
      {PictureName::Tag, 5, 125, 46},
      {PictureName::ImgRecordCorner, 1, 194, 166},
      {PictureName::ImgHScoreCorner, 1, 202, 175},
      {PictureName::ImgHScoreDark, 1, 202, 175},
      {PictureName::ProfileTitle, 1, 319, 257},
      {PictureName::ProfileButton, 4, 168, 33},
      {PictureName::NewProfileButton, 2, 138, 33},
      {PictureName::ImgTutorialCorner, 1, 195, 143},
      {PictureName::TargetBox, 3, 222, 85},
      {PictureName::MultPic, 5, 33, 33},
      {PictureName::EchoPic, 2, 222, 33},
      {PictureName::GridPic, 7, 200, 200},
  };
  for (const auto& s : sizes) {
    ASSERT_EQ(PictureCount(s.name), s.count) << PictureText({s.name, 0});
    for (int i = 0; i < s.count; ++i) {
      EXPECT_EQ(Pic(s.name, i).size(), QSize(s.w, s.h)) << PictureText({s.name, i});
    }
  }
  // The pane buttons; the blank slot is larger, to cover a pressed button.
  ASSERT_EQ(PictureCount(PictureName::ImgButton), 10);
  EXPECT_EQ(Pic(PictureName::ImgButton, 0).size(), QSize(179, 47));
  for (int i = 1; i < 10; ++i)
    EXPECT_EQ(Pic(PictureName::ImgButton, i).size(), QSize(168, 33)) << i;
  // The level gauge; the later two carry more of the tutorial pane round it.
  ASSERT_EQ(PictureCount(PictureName::CLvBox), 3);
  EXPECT_EQ(Pic(PictureName::CLvBox, 0).size(), QSize(180, 48));
  EXPECT_EQ(Pic(PictureName::CLvBox, 1).size(), QSize(180, 49));
  EXPECT_EQ(Pic(PictureName::CLvBox, 2).size(), QSize(195, 62));
}

// A mask frame is ANDed onto the board and XORed onto white: one grey everywhere but for a white
// triangle in the top-left and bottom-right corners, whose legs are the box's corner cuts.
struct MaskCase {
  PictureName name;
  int topLeftLeg, bottomRightLeg;
};

// The case's name in test output, in place of its bytes.
void PrintTo(const MaskCase& c, std::ostream* os) {
  *os << PictureText({c.name, 0});
}

class MaskTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MaskTest, OneGreyWithWhiteCornerTriangles) {
  const MaskCase c = GetParam();
  for (int frame = 0; frame < 5; ++frame) {
    const QImage& m = Pic(c.name, frame);
    const QRgb grey = m.pixel(m.width() / 2, m.height() / 2);
    ASSERT_TRUE(Grey(grey));
    ASSERT_NE(grey, qRgb(255, 255, 255));
    int wrong = 0;
    for (int y = 0; y < m.height(); ++y) {
      for (int x = 0; x < m.width(); ++x) {
        const bool corner =
            x + y < c.topLeftLeg || (m.width() - 1 - x) + (m.height() - 1 - y) < c.bottomRightLeg;
        const QRgb want = corner ? qRgb(255, 255, 255) : grey;
        if ((m.pixel(x, y) & 0xFFFFFF) != (want & 0xFFFFFF)) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << PictureText({c.name, frame});
  }
}

TEST_P(MaskTest, FadesFromLightGreyToBlackWithoutFlicker) {
  const MaskCase c = GetParam();
  std::vector<int> greys;
  for (int frame = 0; frame < 5; ++frame) {
    const QImage& m = Pic(c.name, frame);
    greys.push_back(qRed(m.pixel(m.width() / 2, m.height() / 2)));
  }
  EXPECT_GE(greys[0], 160) << "frame 0 is a light grey";
  EXPECT_EQ(greys[4], 0) << "frame 4 is black: the box at full brightness, the board hidden";
  for (int k = 1; k < 5; ++k) {
    EXPECT_LT(greys[k], greys[k - 1]) << "frame " << k;
    // The board keeps the bits the grey has set and the box gets the others: a later frame
    // setting a bit that an earlier one cleared would make pixels flicker during the fade.
    EXPECT_EQ(greys[k] & ~greys[k - 1], 0) << "frame " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Boxes, MaskTest,
                         ::testing::Values(MaskCase{PictureName::PerfBox, 16, 15},
                                           MaskCase{PictureName::LvUpMask, 35, 36}),
                         [](const auto& test) {
                           return test.param.name == PictureName::PerfBox ? "PerfBox" : "LvUpMask";
                         });

TEST(Pictures, GlowSweepsDownTheTileThenDims) {
  const auto lastLitRow = [](const QImage& g) {
    int last = -1;
    for (int y = 0; y < g.height(); ++y) {
      for (int x = 0; x < g.width(); ++x) {
        if (Level(g.pixel(x, y)) > 0) last = y;
      }
    }
    return last;
  };
  for (int frame = 0; frame < 5; ++frame) {
    const QImage& g = Pic(PictureName::GlowBox, frame);
    for (int y = 0; y < g.height(); ++y) {
      for (int x = 0; x < g.width(); ++x)
        ASSERT_TRUE(Grey(g.pixel(x, y))) << frame;
    }
  }
  // A fifth of 33 rows is 6.6: frame 0 lights rows 0 to 6 at most; three fifths is 19.8.
  const int last0 = lastLitRow(Pic(PictureName::GlowBox, 0));
  const int last1 = lastLitRow(Pic(PictureName::GlowBox, 1));
  EXPECT_GE(last0, 3);
  EXPECT_LE(last0, 6);
  EXPECT_GT(last1, 13);
  EXPECT_LE(last1, 19);
  // Frames 2 to 4 light the whole tile, brightest at the bottom, each darker than the last.
  long previous = -1;
  for (int frame = 2; frame < 5; ++frame) {
    const QImage& g = Pic(PictureName::GlowBox, frame);
    EXPECT_GE(lastLitRow(g), 30) << frame;
    EXPECT_GT(InkMean(g, QRect(0, 0, 33, 3)).count, 0) << frame;
    const long top = Sum(g.copy(0, 0, 33, 7));
    const long bottom = Sum(g.copy(0, 26, 33, 7));
    EXPECT_GT(bottom, top) << frame;
    if (previous >= 0) {
      EXPECT_LT(Sum(g), previous) << frame;
    }
    previous = Sum(g);
  }
  // A smooth sweep, not a dither: inside the tile neighbouring pixels of a row are nearly the
  // same grey (a dither set them a power of two apart).
  for (int frame = 0; frame < 5; ++frame) {
    const QImage& g = Pic(PictureName::GlowBox, frame);
    for (int y = 4; y < 29; ++y) {
      for (int x = 5; x < 28; ++x) {
        ASSERT_LE(std::abs(Level(g.pixel(x, y)) - Level(g.pixel(x + 1, y))), 2)
            << "frame " << frame << " at " << x << "," << y;
      }
    }
  }
}

// Hue of the middle of a tile, in degrees.
int TileHue(const QImage& tile) {
  const QImage middle = tile.copy(8, 12, 18, 12);
  const Mean m = InkMean(middle, middle.rect());
  return QColor(static_cast<int>(m.r), static_cast<int>(m.g), static_cast<int>(m.b)).hue();
}

TEST(Pictures, TilesAreShadedSquaresInTheFiveColours) {
  // Red, orange, green, blue, purple: hue ranges in degrees (red wraps round 360).
  const std::pair<int, int> hues[5] = {{-15, 12}, {18, 45}, {90, 150}, {200, 245}, {265, 310}};
  for (const PictureName name : {PictureName::ColourBox, PictureName::TargetImg}) {
    for (int c = 0; c < 5; ++c) {
      const QImage& tile = Pic(name, c);
      int hue = TileHue(tile);
      if (hue > 300 && hues[c].first < 0) hue -= 360;
      EXPECT_GE(hue, hues[c].first) << PictureText({name, c});
      EXPECT_LE(hue, hues[c].second) << PictureText({name, c});
      // Lit from above: the top of the face is lighter than its bottom.
      EXPECT_GT(QColor(tile.pixel(17, 5)).lightness(), QColor(tile.pixel(17, 29)).lightness())
          << PictureText({name, c});
    }
  }
  const QImage& empty = Pic(PictureName::TargetImg, 5);
  EXPECT_EQ(Sum(empty), 0) << "the empty target slot is plain black";
}

// The digit sheet: cell of digit d (0 counted as 10; 11 is the commas) in column k.
QRectF DigitCell(int d, int k) {
  return QRectF((20 + 173.0 * k) / 15, (220.4 * (d - 1) + 19.0 * d) / 15, 173 / 15.0, 220.4 / 15);
}

TEST(Pictures, DigitSheetHoldsEachDigitInItsCellOnBlack) {
  const QImage& sheet = Pic(PictureName::TBox);
  // Every pixel outside all cells is black, as the sheet is ORed onto the board.
  int stray = 0;
  for (int y = 0; y < sheet.height(); ++y) {
    for (int x = 0; x < sheet.width(); ++x) {
      bool inCell = false;
      for (int d = 1; d <= 11 && !inCell; ++d) {
        for (int k = 0; k < 7 && !inCell; ++k) {
          inCell = DigitCell(d, k).intersects(QRectF(x, y, 1, 1));
        }
      }
      if (!inCell && Level(sheet.pixel(x, y)) != 0) ++stray;
    }
  }
  EXPECT_EQ(stray, 0);

  std::vector<int> columnPeak(7, 0);
  std::set<QByteArray> shapes;
  for (int d = 1; d <= 10; ++d) {
    for (int k = 0; k < 7; ++k) {
      const QRect cell = DigitCell(d, k).toAlignedRect();
      int ink = 0;
      for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
          const QRgb p = sheet.pixel(x, y);
          ASSERT_TRUE(Grey(p)) << "digit " << d % 10 << " column " << k;
          if (Level(p) > 0) ++ink;
          columnPeak[k] = std::max(columnPeak[k], Level(p));
        }
      }
      EXPECT_GE(ink, 12) << "digit " << d % 10 << " column " << k;
    }
    // The ten digits of the white column all differ.
    const QImage white = sheet.copy(DigitCell(d, 0).toAlignedRect());
    shapes.insert(QByteArray(reinterpret_cast<const char*>(white.constBits()),
                             static_cast<int>(white.sizeInBytes())));
  }
  EXPECT_EQ(shapes.size(), 10u);
  EXPECT_GE(columnPeak[0], 240) << "the first column is white";
  for (int k = 1; k < 7; ++k)
    EXPECT_LT(columnPeak[k], columnPeak[k - 1]) << "column " << k;
  EXPECT_GT(columnPeak[6], 0);
  EXPECT_LT(columnPeak[6], 64) << "the last column is nearly black";
}

// Streaks: a colour, and a head leading upward or, for the UD version, downward.
struct StreakCase {
  PictureName name;
  bool downward;
  char colour;  // y yellow, g green, c cyan, r red
};

// The case's name in test output, in place of its bytes.
void PrintTo(const StreakCase& c, std::ostream* os) {
  *os << PictureText({c.name, 0});
}

class StreakTest : public ::testing::TestWithParam<StreakCase> {};

TEST_P(StreakTest, ColouredColumnWithItsHeadLeading) {
  const StreakCase c = GetParam();
  const QImage& s = Pic(c.name);
  ASSERT_EQ(s.width(), 1);
  const Mean m = InkMean(s, s.rect());
  switch (c.colour) {
    case 'y':
      EXPECT_GT(std::min(m.r, m.g), m.b + 60);
      break;
    case 'g':
      EXPECT_GT(m.g, std::max(m.r, m.b) + 60);
      break;
    case 'c':
      EXPECT_GT(std::min(m.g, m.b), m.r + 60);
      break;
    default:
      EXPECT_GT(m.r, std::max(m.g, m.b) + 60);
  }
  int brightest = 0;
  for (int y = 0; y < s.height(); ++y) {
    const QColor p(s.pixel(0, y)), best(s.pixel(0, brightest));
    if (p.lightness() > best.lightness()) brightest = y;
  }
  if (c.downward) {
    EXPECT_GT(brightest, s.height() * 3 / 4);
  } else {
    EXPECT_LT(brightest, s.height() / 4);
  }
  // Soft: no step between neighbouring pixels is larger than a third of the range.
  for (int y = 1; y < s.height(); ++y) {
    EXPECT_LT(std::abs(QColor(s.pixel(0, y)).lightness() - QColor(s.pixel(0, y - 1)).lightness()),
              85)
        << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Streaks, StreakTest,
                         ::testing::Values(StreakCase{PictureName::XMoveSlash, false, 'y'},
                                           StreakCase{PictureName::XMoveSlashUD, true, 'y'},
                                           StreakCase{PictureName::NMoveSlash, false, 'g'},
                                           StreakCase{PictureName::NMoveSlashUD, true, 'g'},
                                           StreakCase{PictureName::PerfSlash, false, 'c'},
                                           StreakCase{PictureName::PerfSlashUD, true, 'c'},
                                           StreakCase{PictureName::LvSlash, false, 'r'},
                                           StreakCase{PictureName::LVSlashUD, true, 'r'}),
                         [](const auto& test) {
                           const std::string text = PictureText({test.param.name, 0});
                           return text.substr(0, text.find('('));
                         });

TEST(Pictures, LevelArrowIsDarkGreyPointingUpOnWhite) {
  const QImage& a = Pic(PictureName::LvArrow);
  int white = 0, dark = 0;
  std::vector<int> rowInk(a.height(), 0);
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      ASSERT_TRUE(Grey(p)) << x << "," << y;  // ANDed: it darkens without tinting
      if (qRed(p) == 255) ++white;
      if (qRed(p) < 80) {
        ++dark;
        ++rowInk[y];
      }
    }
  }
  const int area = a.width() * a.height();
  EXPECT_GT(white, area * 2 / 5);
  EXPECT_GT(dark, area / 4);
  for (const QPoint corner : {QPoint(0, 0), QPoint(100, 0), QPoint(0, 74), QPoint(100, 74)}) {
    EXPECT_EQ(a.pixel(corner) & 0xFFFFFF, 0xFFFFFFu) << corner.x() << "," << corner.y();
  }
  // Pointing up: a narrow tip at the top, the head widening below it, then a narrower shaft.
  int firstInk = -1, widest = 0, lastInk = 0;
  for (int y = 0; y < a.height(); ++y) {
    if (rowInk[y] > 0 && firstInk < 0) firstInk = y;
    if (rowInk[y] > rowInk[widest]) widest = y;
    if (rowInk[y] > 0) lastInk = y;
  }
  ASSERT_GE(firstInk, 0);
  EXPECT_LT(rowInk[firstInk + 2], rowInk[widest] / 5);
  EXPECT_LT(widest, a.height() * 2 / 3);
  EXPECT_LT(rowInk[lastInk - 2], rowInk[widest] * 3 / 5);
}

TEST(Pictures, RatingIconsOnBlack) {
  // 0 green up-arrow, 1 pink down-arrow, 2 cyan equals sign, 3 yellow star, 4 blank.
  for (int i = 0; i < 5; ++i) {
    const QImage& icon = Pic(PictureName::LVScorePic, i);
    EXPECT_EQ(icon.pixel(0, 0) & 0xFFFFFF, 0u) << i << ": ORed, so its background is black";
    const Mean m = InkMean(icon, icon.rect());
    switch (i) {
      case 0:
        EXPECT_GT(m.g, std::max(m.r, m.b) + 40);
        break;
      case 1:
        EXPECT_GT(m.r, m.g + 40);
        EXPECT_GT(m.b, m.g);
        break;
      case 2:
        EXPECT_GT(std::min(m.g, m.b), m.r + 40);
        break;
      case 3:
        EXPECT_GT(std::min(m.r, m.g), m.b + 40);
        break;
      default:
        EXPECT_EQ(m.count, 0) << "the blank patch is all black";
    }
    if (i < 4) {
      EXPECT_GT(m.count, 60) << i;
    }
  }
  // The up-arrow's tip is at the top, the down-arrow's at the bottom.
  const auto firstInkRow = [](const QImage& icon) {
    for (int y = 0; y < icon.height(); ++y) {
      for (int x = 0; x < icon.width(); ++x) {
        if (Level(icon.pixel(x, y)) > 0) return y;
      }
    }
    return -1;
  };
  const auto inkInRow = [](const QImage& icon, int y) {
    int n = 0;
    for (int x = 0; x < icon.width(); ++x)
      n += Level(icon.pixel(x, y)) > 60;
    return n;
  };
  const QImage& up = Pic(PictureName::LVScorePic, 0);
  const QImage& down = Pic(PictureName::LVScorePic, 1);
  const int top = firstInkRow(up);
  EXPECT_LT(inkInRow(up, top + 2), inkInRow(up, top + 8));
  EXPECT_GT(inkInRow(down, top + 2), inkInRow(down, top + 14));
}

TEST(Pictures, BoardStarIsAGreyFiveArmedStarWithADarkerTwin) {
  const QImage& star = Pic(PictureName::MyBKrnd);
  const QImage& dark = Pic(PictureName::MyBkrnd2);
  double cx = 0, cy = 0;
  int n = 0;
  for (int y = 0; y < star.height(); ++y) {
    for (int x = 0; x < star.width(); ++x) {
      const QRgb p = star.pixel(x, y);
      ASSERT_TRUE(Grey(p));
      ASSERT_TRUE(Grey(dark.pixel(x, y)));
      ASSERT_LE(qRed(dark.pixel(x, y)), qRed(p)) << x << "," << y;
      if (qRed(p) > 0) {
        cx += x;
        cy += y;
        ++n;
      }
    }
  }
  ASSERT_GT(n, 0);
  EXPECT_LT(Sum(dark), Sum(star) * 3 / 4);
  EXPECT_EQ(star.pixel(0, 0) & 0xFFFFFF, 0u);
  EXPECT_EQ(star.pixel(210, 214) & 0xFFFFFF, 0u);
  // Round a circle through the arms: five grey arcs, five black gaps.
  cx /= n;
  cy /= n;
  int arms = 0;
  bool wasInk = false;
  for (int i = 0; i <= 720; ++i) {
    const double a = i * M_PI / 360;
    const int x = static_cast<int>(std::lround(cx + 75 * std::cos(a)));
    const int y = static_cast<int>(std::lround(cy + 75 * std::sin(a)));
    const bool ink = star.valid(x, y) && qRed(star.pixel(x, y)) > 8;
    if (ink && !wasInk && i > 0) ++arms;
    wasInk = ink;
  }
  EXPECT_EQ(arms, 5);
}

TEST(Pictures, PanelAndButtonsCarryTheirColours) {
  // The level bar's dark circle, where the gauge ring (radius 320 twips round 2995, 385) is drawn.
  const QImage& lv = Pic(PictureName::LvBoxBack);
  for (int i = 0; i < 16; ++i) {
    const double a = i * M_PI / 8;
    for (const double r : {0.0, 10.0, 21.0}) {
      const QPoint p(static_cast<int>(std::lround(2995 / 15.0 + r * std::cos(a))),
                     static_cast<int>(std::lround(385 / 15.0 + r * std::sin(a))));
      EXPECT_LT(QColor(lv.pixel(p)).lightness(), 50) << p.x() << "," << p.y();
    }
  }
  // Captions are light text on the bars, left of the read-out strips.
  const struct {
    PictureName name;
    int captionRight;
  } bars[] = {{PictureName::TargetPanel, 70},    {PictureName::EchoBar, 86},
              {PictureName::TotalScoreBar, 110}, {PictureName::HandsMadeBar, 134},
              {PictureName::LvBoxBack, 170},     {PictureName::MainMenuButton, 172},
              {PictureName::PanelButton, 206}};
  for (const auto& bar : bars) {
    const QImage& image = Pic(bar.name);
    int light = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < bar.captionRight; ++x)
        light += QColor(image.pixel(x, y)).lightness() > 220;
    }
    EXPECT_GT(light, 40) << PictureText({bar.name, 0});
  }
  // Buttons: an orange rim round a brown bar, a round white icon at the left.
  for (const PictureRef ref :
       {PictureRef{PictureName::MainMenuButton, 0}, PictureRef{PictureName::PanelButton, 0},
        PictureRef{PictureName::PanelButton, 1}, PictureRef{PictureName::PanelButton, 2}}) {
    const QImage& b = Pictures().Image(ref);
    const QColor rim(b.pixel(b.width() / 2, 2));
    EXPECT_GT(rim.red(), 200) << PictureText(ref);
    EXPECT_TRUE(rim.hue() >= 20 && rim.hue() <= 45) << PictureText(ref) << " hue " << rim.hue();
    const QColor body(b.pixel(b.width() / 2, b.height() * 3 / 4));
    EXPECT_TRUE(body.hue() >= 10 && body.hue() <= 40 && body.value() < 140) << PictureText(ref);
    int white = 0;
    for (int y = 0; y < b.height(); ++y) {
      for (int x = 0; x < b.height(); ++x)
        white += QColor(b.pixel(x, y)).lightness() > 230;
    }
    EXPECT_GT(white, 60) << PictureText(ref) << ": the icon's disc";
  }
  // The window's blue marble and the lower panel's grey stone.
  const Mean marble = InkMean(Pic(PictureName::Marble), Pic(PictureName::Marble).rect());
  EXPECT_GT(marble.b, std::max(marble.r, marble.g) + 40);
  const Mean stone = InkMean(Pic(PictureName::Stone), Pic(PictureName::Stone).rect());
  EXPECT_LT(std::abs(stone.r - stone.b), 12);
  EXPECT_GT(stone.g, 40);
  EXPECT_LT(stone.g, 160);
}

// The menu's and the profile windows' buttons, with the colour each is laid on.
struct ButtonCase {
  PictureRef ref;
  QColor behind;
};

std::vector<ButtonCase> MenuButtons() {
  const QColor column(0, 0, 0), selection(0, 0, 50), creation(64, 0, 0);
  std::vector<ButtonCase> buttons;
  for (int i = 1; i < 10; ++i)
    buttons.push_back({{PictureName::ImgButton, i}, column});
  buttons.push_back({{PictureName::ProfileMenuButton, 0}, column});
  buttons.push_back({{PictureName::ContinueButton, 0}, column});
  for (int i = 0; i < 4; ++i)
    buttons.push_back({{PictureName::ProfileButton, i}, selection});
  for (int i = 0; i < 2; ++i)
    buttons.push_back({{PictureName::NewProfileButton, i}, creation});
  return buttons;
}

int LightPixels(const QImage& image, QRect rect, int above = 230) {
  int n = 0;
  rect &= image.rect();
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x)
      n += QColor(image.pixel(x, y)).lightness() > above;
  }
  return n;
}

TEST(MenuPictures, BlankButtonSlotIsAllBlack) {
  EXPECT_EQ(Sum(Pic(PictureName::ImgButton, 0)), 0);
}

TEST(MenuPictures, ButtonsAreRimmedBarsWithCaptionLeftAndWhiteDiscRight) {
  std::set<QByteArray> looks;
  for (const ButtonCase& c : MenuButtons()) {
    const QImage& b = Pictures().Image(c.ref);
    const int w = b.width(), h = b.height();
    const std::string name = PictureText(c.ref);
    // The rounded ends leave the window's own colour in the corners.
    for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1)})
      EXPECT_EQ(QColor(b.pixel(corner)), c.behind) << name;
    const QColor rim(b.pixel(w / 2, 2));
    EXPECT_GT(rim.red(), 200) << name;
    EXPECT_TRUE(rim.hue() >= 20 && rim.hue() <= 45) << name << " hue " << rim.hue();
    const QColor body(b.pixel(w / 2, h * 3 / 4));
    EXPECT_TRUE(body.hue() >= 10 && body.hue() <= 40 && body.value() < 140) << name;
    // A white disc at the right end, inside the rim: a light ring round the glyph on it. The left
    // end holds no disc, only the caption's first letters.
    // (The disc's radius is 12 pixels; pixel centres lie half a pixel into each pixel.)
    const QPointF centre(w - h / 2.0 - 2, h / 2.0 - 0.5);
    int ring = 0;
    for (int i = 0; i < 36; ++i) {
      const double a = i * M_PI / 18;
      ring += QColor(b.pixel((centre + 9.5 * QPointF(std::cos(a), std::sin(a))).toPoint()))
                  .lightness() > 180;
    }
    EXPECT_GE(ring, 24) << name << ": the icon's disc";
    EXPECT_LT(LightPixels(b, QRect(0, 0, h, h), 180), 120) << name;
    // The caption: white text between the left end and the disc.
    EXPECT_GT(LightPixels(b, QRect(6, 6, w - h - 6, h - 12)), 40) << name;
    looks.insert(QByteArray(reinterpret_cast<const char*>(b.constBits()),
                            static_cast<int>(b.sizeInBytes())));
  }
  // Every button differs from every other but for the two Continue buttons, which are alike.
  EXPECT_EQ(Pictures().Image({PictureName::ImgButton, 6}),
            Pictures().Image({PictureName::ContinueButton, 0}));
  EXPECT_EQ(looks.size(), MenuButtons().size() - 1);
}

TEST(MenuPictures, TagsAreColouredPlatesWithCutCornersAndOnlyTheEmptyOneIsBlank) {
  const QColor pane(0, 65, 0);
  // 0 green, 1 cyan, 2 yellow, 3 black, 4 empty: dark green.
  const std::pair<int, int> hues[5] = {{100, 140}, {170, 190}, {50, 65}, {-1, -1}, {100, 140}};
  double greenValue = 0;
  for (int i = 0; i < 5; ++i) {
    const QImage& tag = Pic(PictureName::Tag, i);
    // Cut corners at the top left and bottom right show the totals pane's green; the other two
    // corners belong to the plate.
    EXPECT_EQ(QColor(tag.pixel(1, 1)), pane) << i;
    EXPECT_EQ(QColor(tag.pixel(123, 44)), pane) << i;
    EXPECT_NE(QColor(tag.pixel(123, 1)), pane) << i;
    EXPECT_NE(QColor(tag.pixel(1, 44)), pane) << i;
    const QRect inside(8, 6, 109, 34);
    const int text = LightPixels(tag, inside, 200);
    if (i == 4) {
      EXPECT_EQ(text, 0) << "the empty tag carries no text";
    } else {
      EXPECT_GT(text, 80) << i;
    }
    // The plate's own colour, a little below its top edge, left of any text.
    const QColor face(tag.pixel(20, 12));
    if (i == 3) {
      EXPECT_LT(face.value(), 60) << "the Kor-Vu tag is black";
      continue;
    }
    EXPECT_GE(face.hue(), hues[i].first) << i;
    EXPECT_LE(face.hue(), hues[i].second) << i;
    if (i == 0) greenValue = face.value();
    if (i == 4) {
      EXPECT_LT(face.value(), greenValue * 0.6) << "the empty tag is the darker green";
      // Its edge is a bright green.
      const QColor edge(tag.pixel(60, 1));
      EXPECT_GT(edge.green(), 180);
      EXPECT_LT(std::max(edge.red(), edge.blue()), 60);
    }
  }
}

// The pixels of `image` that differ from its background colour `ground`.
std::vector<bool> Ink(const QImage& image, QColor ground) {
  std::vector<bool> ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      ink.push_back(std::abs(QColor(image.pixel(x, y)).value() - ground.value()) > 6);
  }
  return ink;
}

TEST(MenuPictures, BothTrophiesShareOneOutlineOnGreyAndOnTheTablesBlack) {
  const QImage& grey = Pic(PictureName::ImgHScoreCorner);
  const QImage& dark = Pic(PictureName::ImgHScoreDark);
  const QColor pane(60, 60, 60), table(12, 12, 12);
  // The edges that meet the pane or the table box carry exactly their colour.
  for (int y = 0; y < grey.height(); ++y) {
    EXPECT_EQ(QColor(grey.pixel(grey.width() - 1, y)), pane) << y;
    EXPECT_EQ(QColor(dark.pixel(dark.width() - 1, y)), table) << y;
  }
  for (int x = 0; x < grey.width(); ++x) {
    EXPECT_EQ(QColor(grey.pixel(x, grey.height() - 1)), pane) << x;
    EXPECT_EQ(QColor(dark.pixel(x, dark.height() - 1)), table) << x;
  }
  // One outline: the pixels drawn over each background are nearly the same set, and it is a
  // large figure that reaches below the table's top edge (1550 twips down).
  const std::vector<bool> a = Ink(grey, pane), b = Ink(dark, table);
  int both = 0, either = 0, belowTableTop = 0;
  for (std::size_t k = 0; k < a.size(); ++k) {
    both += a[k] && b[k];
    either += a[k] || b[k];
    if (a[k] && static_cast<int>(k) / grey.width() > 1550 / 15) ++belowTableTop;
  }
  EXPECT_GT(either, 1500);
  EXPECT_GT(both, either * 9 / 10);
  EXPECT_GT(belowTableTop, 300);
  // The dark one is darker throughout, the rows printed over it being white.
  EXPECT_LT(Sum(dark) * 3, Sum(grey));
}

TEST(MenuPictures, CornersHoldABrighterEmblemOnADarkerGroundOfThePanesColour) {
  const struct {
    PictureName name;
    QColor pane;
    int channel;  // 0 red, 1 green
  } corners[] = {{PictureName::ImgTotalCorner, QColor(0, 65, 0), 1},
                 {PictureName::ImgRecordCorner, QColor(65, 0, 0), 0},
                 {PictureName::ImgTutorialCorner, QColor(0, 65, 65), 1}};
  for (const auto& c : corners) {
    const QImage& image = Pic(c.name);
    const std::string name = PictureText({c.name, 0});
    const auto main = [&c](QRgb p) { return c.channel == 0 ? qRed(p) : qGreen(p); };
    const auto other = [&c](QRgb p) { return c.channel == 0 ? qGreen(p) : qRed(p); };
    // The right and bottom edges meet the pane without a seam; the top left is darker.
    EXPECT_EQ(QColor(image.pixel(image.width() - 1, image.height() / 2)), c.pane) << name;
    EXPECT_EQ(QColor(image.pixel(image.width() / 2, image.height() - 1)), c.pane) << name;
    EXPECT_LT(main(image.pixel(1, 1)), c.pane.value()) << name;
    // The emblem: a large area of the pane's hue brighter than the pane.
    int emblem = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y);
        EXPECT_LE(other(p), main(p)) << name << " " << x << "," << y;
        if (main(p) > c.pane.value() + 25) ++emblem;
      }
    }
    EXPECT_GT(emblem, image.width() * image.height() / 8) << name;
  }
}

// How many strongly coloured pixels of each tile colour (red, orange, green, blue, purple) a
// picture holds.
std::array<int, 5> ColourCounts(const QImage& image) {
  const std::pair<int, int> hues[5] = {{-15, 12}, {18, 45}, {90, 150}, {200, 245}, {265, 310}};
  std::array<int, 5> counts{};
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor p(image.pixel(x, y));
      if (p.hsvSaturation() < 140 || p.value() < 90) continue;
      int hue = p.hue();
      if (hue > 340) hue -= 360;
      for (int k = 0; k < 5; ++k)
        counts[k] += hue >= hues[k].first && hue <= hues[k].second;
    }
  }
  return counts;
}

TEST(MenuPictures, WheelsHoldTheFiveColoursOnAWhiteDisc) {
  const struct {
    PictureName name;
    QColor ground;
    int least;  // pixels of each colour
  } wheels[] = {{PictureName::AboutWheel, QColor(0, 0, 0), 25},
                {PictureName::MiniWheel, QColor(0, 0, 0), 500},
                {PictureName::ProfileTitle, QColor(0, 0, 50), 1500}};
  for (const auto& w : wheels) {
    const QImage& image = Pic(w.name);
    const std::string name = PictureText({w.name, 0});
    const std::array<int, 5> counts = ColourCounts(image);
    for (int k = 0; k < 5; ++k)
      EXPECT_GE(counts[k], w.least) << name << " colour " << k;
    for (const QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1)})
      EXPECT_EQ(QColor(image.pixel(corner)), w.ground) << name;
  }
  // The About pane's wheel: a white rim round the wedges, black outside it.
  const QImage& mini = Pic(PictureName::MiniWheel);
  int rim = 0;
  for (int i = 0; i < 36; ++i) {
    const double a = i * M_PI / 18;
    const QPoint p(static_cast<int>(std::lround(53 + 42 * std::cos(a))),
                   static_cast<int>(std::lround(51 + 42 * std::sin(a))));
    rim += QColor(mini.pixel(p)).lightness() > 200;
  }
  EXPECT_GE(rim, 34);
  // The selection window's title: the logo above, the name's lettering below it.
  const QImage& title = Pic(PictureName::ProfileTitle);
  const auto inkRows = [&title](int top, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < title.width(); ++x)
        n += QColor(title.pixel(x, y)) != QColor(0, 0, 50);
    }
    return n;
  };
  EXPECT_GT(LightPixels(title, QRect(130, 40, 60, 10), 200), 0) << "the disc's white";
  EXPECT_GT(inkRows(170, 240), 3000) << "the lettering";
  // Its last rows stay the window's blue, where the window's prompt
  // overlaps the picture.
  for (int y = title.height() - 14; y < title.height(); ++y) {
    for (int x = 0; x < title.width(); ++x)
      ASSERT_EQ(QColor(title.pixel(x, y)), QColor(0, 0, 50)) << x << "," << y;
  }
}

// The tutorial's demonstrations, which show the game's own screen on the tutorial pane.

const QColor kPane(0, 65, 65);

// Where `part` appears pixel for pixel in `image` (both 32-bit), or (-1, -1).
QPoint Find(const QImage& image, const QImage& part) {
  const std::size_t rowBytes = 4 * static_cast<std::size_t>(part.width());
  for (int y = 0; y + part.height() <= image.height(); ++y) {
    for (int x = 0; x + part.width() <= image.width(); ++x) {
      bool same = true;
      for (int j = 0; j < part.height() && same; ++j) {
        same =
            std::memcmp(image.constScanLine(y + j) + 4 * x, part.constScanLine(j), rowBytes) == 0;
      }
      if (same) return {x, y};
    }
  }
  return {-1, -1};
}

// The bounding box of the pixels of exactly `colour` in `area` of `image`.
QRect Extent(const QImage& image, QRect area, QColor colour) {
  QRect box;
  area &= image.rect();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (QColor(image.pixel(x, y)) == colour) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// The pixels well inside a rectangle of the game window given in twips, clear of its edges.
QRect Inside(double left, double top, double width, double height) {
  const int x1 = static_cast<int>(std::ceil(left / 15)) + 1;
  const int y1 = static_cast<int>(std::ceil(top / 15)) + 1;
  const int x2 = static_cast<int>(std::floor((left + width) / 15)) - 2;
  const int y2 = static_cast<int>(std::floor((top + height) / 15)) - 2;
  return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

// A strip of the game window, of the ground colour `ground`, appears in `picture` pixel for pixel
// (its inside, cut from the window's snapshot `shot`) and at the same place from the strip's
// corner, the picture holding no other pixels of that colour.
void ExpectStrip(const QImage& picture, const QImage& shot, QRect inside, QColor ground) {
  const QPoint at = Find(picture, shot.copy(inside));
  ASSERT_NE(at, QPoint(-1, -1)) << "the strip's content is not in the picture";
  const QRect game = Extent(shot, inside.adjusted(-4, -4, 4, 4), ground);
  const QRect mine = Extent(picture, picture.rect(), ground);
  EXPECT_EQ(mine.width(), game.width());
  EXPECT_EQ(mine.height(), game.height());
  const QPoint offset = at - mine.topLeft(), want = inside.topLeft() - game.topLeft();
  EXPECT_EQ(std::make_pair(offset.x(), offset.y()), std::make_pair(want.x(), want.y()))
      << "content's place from the strip's corner";
}

// The game window with its timers stopped; a test sets the read-outs it shows.
struct GameScreen {
  GameScreen() {
    window.FreezeTimers();
    // The target strip at rest.
    game.painter().show().TargetTileTop.fill(120);
    game.painter().show().TLabelLeft = 240;
    game.painter().show().TLabelColour = kWhite;
    game.painter().show().EchoLabelColour = kWhite;
  }
  Profile profile;
  HiScoreList hiScores;
  Random random{7};
  Random cosmetic{8};
  Game game{profile, hiScores, random, cosmetic};
  GameWindow window{game, Pictures()};
};

TEST(TutorialPictures, EchoReadOutIsTheGameWindowsStripOnItsBar) {
  const char* labels[2] = {"0     (x1.0)", "1     (x1.15)"};
  GameScreen screen;
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(labels[i]);
    screen.game.painter().show().EchoLabel = labels[i];
    ExpectStrip(Pic(PictureName::EchoPic, i), screen.window.Snapshot(),
                Inside(1440, 1660, 1815, 360), Qt::black);
  }
  // The two differ only inside the black read-out strip.
  const QImage& zero = Pic(PictureName::EchoPic, 0);
  const QImage& one = Pic(PictureName::EchoPic, 1);
  QRect black, changed;
  for (int y = 0; y < zero.height(); ++y) {
    for (int x = 0; x < zero.width(); ++x) {
      if ((zero.pixel(x, y) & 0xFFFFFF) == 0) black |= QRect(x, y, 1, 1);
      if (zero.pixel(x, y) != one.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    }
  }
  EXPECT_FALSE(changed.isEmpty());
  EXPECT_TRUE(black.contains(changed)) << "changed " << changed.x() << "," << changed.y() << " "
                                       << changed.width() << "x" << changed.height();
  // The bar's caption left of the strip, and the bar laid on the pane.
  for (const QImage* pic : {&zero, &one}) {
    EXPECT_GT(LightPixels(*pic, QRect(0, 0, black.left(), pic->height()), 220), 40);
    EXPECT_EQ(QColor(pic->pixel(0, 0)), kPane);
  }
}

TEST(TutorialPictures, TargetBoxesShowTheGameWindowsTargetStrips) {
  // Colour digit then number: 0 red, 1 orange, 2 green, 3 blue, 4 purple.
  const struct {
    const char* tiles;
    const char* label;
  } targets[3] = {{"1405", "for 800 pts"},          // O4 R5
                  {"224141", "for 2,000 pts"},      // G2 P1 P1
                  {"15432315", "for 10,000 pts"}};  // O5 P3 G3 O5
  GameScreen screen;
  for (int i = 0; i < 3; ++i) {
    screen.game.play.TString = TargetHand::FromText(targets[i].tiles);
    screen.game.painter().PaintTarget(screen.game.play);
    screen.game.painter().show().TLabel = targets[i].label;
    const QImage shot = screen.window.Snapshot();
    const QImage& box = Pic(PictureName::TargetBox, i);
    // The label's strip and the five slots (the unused ones empty), exactly as the game shows
    // them.
    SCOPED_TRACE(targets[i].label);
    ExpectStrip(box, shot, Inside(1200, 210, 2055, 255), QColor(60, 30, 0));
    ExpectStrip(box, shot, Inside(240, 600, 3075, 700), Qt::black);
    EXPECT_GT(LightPixels(box, QRect(0, 0, 60, 30), 220), 40) << "the caption Target";
    EXPECT_EQ(QColor(box.pixel(0, 0)), kPane);
  }
}

// The grids of the echo demonstration, rows top first; "--" is an empty cell.
const std::array<std::array<const char*, 6>, 7> kGrids = {{
    {"G2 R5 B1 G1 P3 R2", "B3 O2 G5 P5 R1 P4", "R5 P1 P3 O1 G2 B4", "P2 G4 R2 O4 O4 B4",
     "O4 B5 O3 R3 B2 G5", "O4 R1 G1 B1 P5 O2"},
    {"G3 R5 B1 G1 P3 R2", "G2 O2 G5 P5 R1 P4", "B3 P1 P3 O1 G2 B4", "R5 G4 R2 O4 O4 B4",
     "P2 B5 O3 R3 B2 G5", "-- R1 G1 B1 P5 O2"},
    {"R4 R5 B1 G1 P3 R2", "G3 O2 G5 P5 R1 P4", "G2 P1 P3 O1 G2 B4", "B3 G4 R2 O4 O4 B4",
     "R5 B5 O3 R3 B2 G5", "P2 R1 G1 B1 P5 O2"},
    {"R4 R5 B1 B2 O5 R2", "G3 O2 G5 G1 P3 P4", "G2 P1 P3 P5 R1 B4", "B3 G4 R2 O1 G2 B4",
     "R5 B5 O3 R3 B2 G5", "P2 R1 G1 B1 P5 O2"},
    {"R4 G4 P2 R3 O5 R2", "G3 R5 B1 B2 P3 P4", "G2 O2 G5 G1 R1 B4", "B3 G4 R2 O1 G2 B4",
     "R5 B5 O3 R3 B2 G5", "P2 R1 G1 B1 P5 O2"},
    {"R4 G4 P2 R3 O5 O3", "G3 R5 B1 B2 P3 R2", "G2 O2 G5 G1 R1 P4", "B3 G4 R2 O1 G2 --",
     "R5 B5 O3 R3 B2 G5", "P2 R1 G1 B1 P5 O2"},
    {"R4 G4 P2 R3 O5 G1", "G3 R5 B1 B2 P3 O3", "G2 O2 G5 G1 R1 R2", "B3 G4 R2 O1 G2 P4",
     "R5 B5 O3 R3 B2 G5", "P2 R1 G1 B1 P5 O2"},
}};

TEST(TutorialPictures, GridsAreTheBoardsTilesInTheStatedCells) {
  for (int g = 0; g < 7; ++g) {
    // The game's board with the grid's tiles in its top-left six by six cells.
    std::vector<Cell> cells;
    std::vector<std::string> tokens;
    tokens.reserve(36);
    for (int r = 0; r < 6; ++r) {
      for (int c = 0; c < 6; ++c) {
        const std::string code = std::string(kGrids[g][r]).substr(3 * c, 2);
        if (code == "--") continue;
        const char colour = static_cast<char>('0' + std::string("ROGBP").find(code[0]));
        tokens.push_back(std::string{colour, code[1]});
        cells.push_back({c, r, tokens.back().c_str()});
      }
    }
    Profile profile;
    HiScoreList hiScores;
    Random random{3};
    Random cosmetic{4};
    Game game(profile, hiScores, random, cosmetic);
    QtCanvas board(333, 333, {0, 0, 0}, &Pictures());
    GameCanvases canvases;
    canvases.PBox = &board;
    game.SetCanvases(canvases);
    game.ResetGame();
    SetBoard(game.play, With(DeadBoard(), cells));
    game.Timer1Tick();

    const QImage& grid = Pic(PictureName::GridPic, g);
    for (int r = 0; r < 6; ++r) {
      for (int c = 0; c < 6; ++c) {
        // Each cell's inside, clear of the pixel its neighbours' tiles overlap.
        const QRect inside(static_cast<int>(std::lround(500.0 * c / 15)) + 1,
                           static_cast<int>(std::lround(500.0 * r / 15)) + 1, 31, 31);
        if (std::string(kGrids[g][r]).substr(3 * c, 2) == "--") {
          EXPECT_EQ(Sum(grid.copy(inside)), 0)
              << "GridPic(" << g << ") empty cell " << c << "," << r;
        } else {
          EXPECT_EQ(grid.copy(inside), board.image().copy(inside))
              << "GridPic(" << g << ") cell " << c << "," << r;
        }
      }
    }
  }
}

TEST(TutorialPictures, MultiplierBlockIsTheTutorialsBlueTwoWithTheBoardsGlow) {
  Profile profile;
  HiScoreList hiScores;
  Random random{3};
  Random cosmetic{4};
  Game game(profile, hiScores, random, cosmetic);
  Menu menu(profile, hiScores, game, cosmetic);
  // The tutorial's own blue 2 in the place the picture covers, (4500, 2000) twips.
  QtCanvas pane(400, 200, {0, 0, 0}, &Pictures());
  menu.DrawTile(pane, 9, 4, 3, 2);
  const QImage demo = pane.image().copy(300, 133, 33, 33);
  const QImage& plain = Pic(PictureName::MultPic, 0);
  // The same tile and the same 2 (green and blue agree pixel for pixel: both the white and the
  // tint are full in them); the tint's red is lower where the 2 is printed.
  int tinted = 0;
  for (int y = 0; y < 33; ++y) {
    for (int x = 0; x < 33; ++x) {
      const QRgb p = plain.pixel(x, y), d = demo.pixel(x, y);
      ASSERT_EQ(qGreen(p), qGreen(d)) << x << "," << y;
      ASSERT_EQ(qBlue(p), qBlue(d)) << x << "," << y;
      ASSERT_LE(qRed(p), qRed(d)) << x << "," << y;
      if (qRed(d) - qRed(p) > 60) ++tinted;
    }
  }
  EXPECT_GT(tinted, 30) << "the 2 in RGB(128, 255, 255)";

  // Right of the numbers, each frame is the board's blue multiplier block at that glow frame.
  QtCanvas boardTiles(34 * 5, 34, {0, 0, 0}, &Pictures());
  GameCanvases canvases;
  canvases.PBox = &boardTiles;
  game.SetCanvases(canvases);
  for (int k = 0; k < 5; ++k) {
    game.painter().DrawTile(k * 1.02, 0, 3, 2, Marker::Multiplier, 0, k == 0 ? -1 : k);
    const QRect right(20, 0, 13, 33);
    EXPECT_EQ(Pic(PictureName::MultPic, k).copy(right),
              boardTiles.image().copy(right.translated(static_cast<int>(k * 510 / 15), 0)))
        << "MultPic(" << k << ")";
  }

  // The flare: a band over the upper part, then the whole tile, then fading.
  const auto rows = [](int k, int top, int bottom) {
    return Sum(Pic(PictureName::MultPic, k).copy(0, top, 33, bottom - top));
  };
  EXPECT_GT(rows(1, 0, 16), rows(0, 0, 16));
  EXPECT_EQ(rows(1, 24, 33), rows(0, 24, 33));
  for (int band = 0; band < 33; band += 11)
    EXPECT_GT(rows(2, band, band + 11), rows(0, band, band + 11)) << "rows from " << band;
  EXPECT_GT(rows(2, 0, 33), rows(3, 0, 33));
  EXPECT_GT(rows(3, 0, 33), rows(4, 0, 33));
  EXPECT_GT(rows(4, 0, 33), rows(0, 0, 33));
}

TEST(TutorialPictures, LevelGaugeFillsClockwiseInOnePlaceOnThePane) {
  const auto greenAbove = [](QRgb p, int least) {
    return qGreen(p) >= least && qGreen(p) > qRed(p) + 60 && qGreen(p) > qBlue(p) + 60;
  };
  const auto green = [&](QRgb p) { return greenAbove(p, 120); };
  std::array<std::vector<QPoint>, 3> arcs;
  QRect full;
  for (int i = 0; i < 3; ++i) {
    const QImage& gauge = Pic(PictureName::CLvBox, i);
    for (int y = 0; y < gauge.height(); ++y) {
      for (int x = 0; x < gauge.width(); ++x) {
        const bool outside = x >= 180 || y >= 48;
        if (outside) {
          ASSERT_EQ(QColor(gauge.pixel(x, y)), kPane) << i << ": " << x << "," << y;
        } else if (green(gauge.pixel(x, y))) {
          arcs[i].push_back({x, y});
          if (i == 2) full |= QRect(x, y, 1, 1);
        }
      }
    }
    // The bar and its caption Current Level stand still while the ring fills.
    EXPECT_EQ(gauge.copy(0, 0, 120, 48), Pic(PictureName::CLvBox, 0).copy(0, 0, 120, 48)) << i;
    EXPECT_EQ(QColor(gauge.pixel(0, 0)), kPane) << i;
  }
  EXPECT_GT(LightPixels(Pic(PictureName::CLvBox, 0), QRect(0, 0, 120, 48), 220), 60);

  // About a quarter, 0.45 and 0.65 of the ring, each holding the one before.
  ASSERT_GT(arcs[0].size(), 40u);
  EXPECT_NEAR(1.0 * arcs[1].size() / arcs[0].size(), 0.45 / 0.25, 0.3);
  EXPECT_NEAR(1.0 * arcs[2].size() / arcs[0].size(), 0.65 / 0.25, 0.4);
  // (The arcs' smoothed edges vary a little with where an arc starts: only the pixels well
  // inside one must be in the next.)
  for (int i = 1; i < 3; ++i) {
    const QImage& before = Pic(PictureName::CLvBox, i - 1);
    const QImage& gauge = Pic(PictureName::CLvBox, i);
    for (const QPoint p : arcs[i - 1]) {
      if (greenAbove(before.pixel(p), 150)) {
        EXPECT_TRUE(green(gauge.pixel(p))) << i << ": " << p.x() << "," << p.y();
      }
    }
  }
  // From twelve o'clock clockwise: 0.65 reaches the top, the right and the bottom of the ring,
  // which give its centre; a quarter keeps to the upper right, 0.45 to the right half.
  const QPointF centre(full.right() - full.height() / 2.0, full.center().y());
  for (const QPoint p : arcs[0])
    EXPECT_TRUE(p.x() >= centre.x() - 1.5 && p.y() <= centre.y() + 1.5) << p.x() << "," << p.y();
  for (const QPoint p : arcs[1])
    EXPECT_GE(p.x(), centre.x() - 1.5) << p.x() << "," << p.y();
  // The level, 3, in white within the ring.
  EXPECT_GT(LightPixels(Pic(PictureName::CLvBox, 0),
                        QRect((centre - QPointF(10, 10)).toPoint(), QSize(20, 20)), 200),
            20);
}

}  // namespace
}  // namespace korvu::test
