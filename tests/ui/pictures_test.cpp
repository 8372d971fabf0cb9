// The game's pictures as drawn by code: their sizes, the exact values of the masks that are ANDed
// and XORed, and the colours and layout a player relies on.
#include <gtest/gtest.h>

#include <QColor>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "assets/qt_pictures.h"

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
      {PictureName::ColourBox, 5, 34, 34},       {PictureName::GlowBox, 5, 33, 33},
      {PictureName::MyBKrnd, 1, 211, 215},       {PictureName::MyBkrnd2, 1, 211, 215},
      {PictureName::PerfBox, 5, 125, 46},        {PictureName::LvUpMask, 5, 191, 177},
      {PictureName::XMoveSlash, 1, 1, 41},       {PictureName::LVSlashUD, 1, 1, 41},
      {PictureName::LvArrow, 1, 101, 75},        {PictureName::LVScorePic, 5, 20, 20},
      {PictureName::TBox, 1, 83, 199},           {PictureName::TargetImg, 6, 34, 34},
      {PictureName::LvBoxBack, 1, 226, 57},      {PictureName::Marble, 1, 778, 579},
      {PictureName::MainMenuButton, 1, 172, 35}, {PictureName::PanelButton, 3, 206, 33},
  };
  for (const auto& s : sizes) {
    ASSERT_EQ(PictureCount(s.name), s.count) << PictureText({s.name, 0});
    for (int i = 0; i < s.count; ++i) {
      EXPECT_EQ(Pic(s.name, i).size(), QSize(s.w, s.h)) << PictureText({s.name, i});
    }
  }
}

// A mask frame is ANDed onto the board and XORed onto white: one grey everywhere but for a white
// triangle in the top-left and bottom-right corners, whose legs are the box's corner cuts.
struct MaskCase {
  PictureName name;
  int topLeftLeg, bottomRightLeg;
};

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

}  // namespace
}  // namespace korvu::test
