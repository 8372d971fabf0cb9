// The Qt canvas: twips into pixels, lines and boxes by the pen's width, text, arcs, pictures and
// blits combined bit by bit.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt_canvas.h"

namespace korvu::test {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

// Pictures made by each test, looked up by name and index.
class FakePictures final : public PictureSource {
 public:
  void Set(PictureRef ref, QImage image) { m_images[Key(ref)] = std::move(image); }
  const QImage& Image(PictureRef ref) const override { return m_images.at(Key(ref)); }

 private:
  static std::pair<int, int> Key(PictureRef ref) { return {static_cast<int>(ref.name), ref.index}; }
  std::map<std::pair<int, int>, QImage> m_images;
};

QImage Solid(int w, int h, Rgb c) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(QColor(c.r, c.g, c.b));
  return image;
}

// A picture whose four quadrants are red, green, blue and white (top-left, top-right,
// bottom-left, bottom-right).
QImage Quadrants(int side) {
  QImage image(side, side, QImage::Format_RGB32);
  const int half = side / 2;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const bool right = x >= half, bottom = y >= half;
      image.setPixel(x, y,
                     !right && !bottom  ? qRgb(255, 0, 0)
                     : right && !bottom ? qRgb(0, 255, 0)
                     : !right           ? qRgb(0, 0, 255)
                                        : qRgb(255, 255, 255));
    }
  }
  return image;
}

Rgb At(const QtCanvas& canvas, int x, int y) {
  const QRgb p = canvas.image().pixel(x, y);
  return {qRed(p), qGreen(p), qBlue(p)};
}

// The stored word, alpha included: an RGB32 pixel must keep its top byte at 0xFF whatever bits
// were combined into it, or it turns transparent when the image is converted.
quint32 Raw(const QtCanvas& canvas, int x, int y) {
  return reinterpret_cast<const quint32*>(canvas.image().constScanLine(y))[x];
}

// How many pixels of the canvas (or of a rectangle of it) satisfy `test`.
int Count(const QtCanvas& canvas, const std::function<bool(int x, int y, Rgb c)>& test,
          QRect area = {}) {
  if (area.isNull()) area = canvas.image().rect();
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (test(x, y, At(canvas, x, y))) ++n;
    }
  }
  return n;
}

bool IsNot(Rgb c, Rgb other) {
  return !(c == other);
}

std::string Text(Rgb c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// ---------------------------------------------------------------------------------------------
// Raster operations: the same combination through every path that can carry one.

struct OpCase {
  const char* name;
  RasterOp op;
  Rgb below;
  Rgb picture;
  Rgb expected;
};

const OpCase kOps[] = {
    {"CopyReplaces", RasterOp::Copy, {10, 20, 30}, {200, 100, 50}, {200, 100, 50}},
    {"AndWithMidGreyKeepsTheTopBit",
     RasterOp::And,
     {255, 0xF0, 0x7F},
     {128, 128, 128},
     {128, 128, 0}},
    {"AndKeepsCommonBits",
     RasterOp::And,
     {0xF0, 0xFF, 0x0F},
     {0x3C, 0x00, 0xFF},
     {0x30, 0x00, 0x0F}},
    {"AndWithWhiteChangesNothing", RasterOp::And, {17, 99, 230}, {255, 255, 255}, {17, 99, 230}},
    {"OrWithBlackChangesNothing", RasterOp::Or, {17, 99, 230}, {0, 0, 0}, {17, 99, 230}},
    {"OrSetsBitsOfEither",
     RasterOp::Or,
     {0xF0, 0x0F, 0x00},
     {0x0F, 0x0F, 0x80},
     {0xFF, 0x0F, 0x80}},
    {"XorFlipsBits", RasterOp::Xor, {0xFF, 0xAA, 0x00}, {0x0F, 0xFF, 0x00}, {0xF0, 0x55, 0x00}},
    {"XorOfEqualColoursIsBlack", RasterOp::Xor, {77, 88, 99}, {77, 88, 99}, {0, 0, 0}},
    {"LightenWithBlackChangesNothing", RasterOp::Lighten, {17, 99, 230}, {0, 0, 0}, {17, 99, 230}},
    // A screen blend: black takes the grey, white stays white, and between them the result lies
    // above both, where an OR of 0x40 and 0x80 would give 0xC0.
    {"LightenIsAScreenBlend", RasterOp::Lighten, {0, 255, 0x40}, {128, 128, 0x80}, {128, 255, 160}},
};

enum class Path { PictureNatural, PictureScaled, PictureFromSource, Blit, BlitStretched };

struct OpPathCase {
  OpCase op;
  Path path;
};

// The case's name in test output, in place of its bytes.
void PrintTo(const OpPathCase& c, std::ostream* os) {
  *os << c.op.name << " by path " << static_cast<int>(c.path);
}

class RasterOps : public ::testing::TestWithParam<OpPathCase> {};

TEST_P(RasterOps, CombineTheBitsOnlyWhereThePictureLands) {
  const auto [c, path] = GetParam();
  FakePictures pictures;
  pictures.Set({PictureName::ColourBox, 0}, Solid(10, 10, c.picture));
  QtCanvas canvas(40, 40, c.below, &pictures);
  QtCanvas source(10, 10, c.picture, nullptr);

  // Each path puts the picture's colour over the square (5, 5)-(24, 24) pixels, or (5, 5)-(14,
  // 14) at natural size.
  int side = 20;
  switch (path) {
    case Path::PictureNatural:
      canvas.PaintPicture({PictureName::ColourBox, 0}, 75, 75, c.op);
      side = 10;
      break;
    case Path::PictureScaled:
      canvas.PaintPicture({PictureName::ColourBox, 0}, 75, 75, 300, 300, c.op);
      break;
    case Path::PictureFromSource:
      canvas.PaintPicture({PictureName::ColourBox, 0}, 75, 75, 300, 300, 30, 30, 60, 60, c.op);
      break;
    case Path::Blit:
      canvas.Blit(source, {5, 5, 10, 10}, {0, 0, 10, 10}, c.op);
      side = 10;
      break;
    case Path::BlitStretched:
      canvas.Blit(source, {5, 5, 20, 20}, {0, 0, 10, 10}, c.op);
      break;
  }

  const QRect inside(5, 5, side, side);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      const Rgb want = inside.contains(x, y) ? c.expected : c.below;
      ASSERT_EQ(At(canvas, x, y), want)
          << c.name << " at " << x << "," << y << " got " << Text(At(canvas, x, y));
      ASSERT_EQ(Raw(canvas, x, y) >> 24, 0xFFu) << c.name << " at " << x << "," << y;
    }
  }
}

std::vector<OpPathCase> AllOpPaths() {
  std::vector<OpPathCase> all;
  for (const OpCase& op : kOps) {
    for (Path p : {Path::PictureNatural, Path::PictureScaled, Path::PictureFromSource, Path::Blit,
                   Path::BlitStretched}) {
      all.push_back({op, p});
    }
  }
  return all;
}

std::string OpPathName(const ::testing::TestParamInfo<OpPathCase>& info) {
  static const char* const kPaths[] = {"PictureNatural", "PictureScaled", "PictureFromSource",
                                       "Blit", "BlitStretched"};
  return std::string(info.param.op.name) + "_" + kPaths[static_cast<int>(info.param.path)];
}

INSTANTIATE_TEST_SUITE_P(Canvas, RasterOps, ::testing::ValuesIn(AllOpPaths()), OpPathName);

TEST(QtCanvasOps, XorTwiceRestoresEveryPixel) {
  QtCanvas canvas(64, 48, kBlack, nullptr);
  QtCanvas pattern(64, 48, kBlack, nullptr);
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      canvas.image().setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
      pattern.image().setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, (x + y) * 2));
    }
  }
  const QImage before = canvas.image().copy();
  canvas.Blit(pattern, {0, 0, 64, 48}, {0, 0, 64, 48}, RasterOp::Xor);
  EXPECT_NE(canvas.image(), before);
  canvas.Blit(pattern, {0, 0, 64, 48}, {0, 0, 64, 48}, RasterOp::Xor);
  EXPECT_EQ(canvas.image(), before);
}

// A box's fade: a mask ANDed onto the board, the box drawn through the same mask's inverse, then
// ORed on. Where the mask is white the board shows through untouched; where it is black only the
// box shows.
TEST(QtCanvasOps, MaskAndThenOrShowsTheBoardOnlyUnderWhite) {
  FakePictures pictures;
  QImage mask = Solid(20, 10, kBlack);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x)
      mask.setPixel(x, y, qRgb(255, 255, 255));
  }
  pictures.Set({PictureName::PerfBox, 4}, mask);
  const Rgb board{30, 140, 200};
  const Rgb box{250, 250, 0};
  QtCanvas canvas(30, 20, board, &pictures);
  QtCanvas mix(20, 10, kWhite, &pictures);
  QtCanvas pic(20, 10, box, nullptr);

  canvas.PaintPicture({PictureName::PerfBox, 4}, 75, 75, RasterOp::And);
  mix.PaintPicture({PictureName::PerfBox, 4}, 0, 0, RasterOp::Xor);
  mix.Blit(pic, {0, 0, 20, 10}, {0, 0, 20, 10}, RasterOp::And);
  canvas.Blit(mix, {5, 5, 20, 10}, {0, 0, 20, 10}, RasterOp::Or);

  EXPECT_EQ(At(canvas, 7, 7), board);  // under the white part of the mask
  EXPECT_EQ(At(canvas, 20, 10), box);  // under the black part
  EXPECT_EQ(At(canvas, 2, 2), board);  // outside the box
}

// ---------------------------------------------------------------------------------------------
// Twips, points, lines and boxes.

TEST(QtCanvasGeometry, TwipsAreDividedByFifteen) {
  struct Case {
    double x, y;
    int px, py;
  };
  for (const Case c : {Case{0, 0, 0, 0}, Case{300, 450, 20, 30}, Case{15, 585, 1, 39},
                       Case{7, 7, 0, 0}, Case{8, 22, 1, 1}}) {
    QtCanvas canvas(40, 40, kBlack, nullptr);
    canvas.PSet(c.x, c.y, kWhite);
    EXPECT_EQ(At(canvas, c.px, c.py), kWhite) << c.x << "," << c.y;
    EXPECT_EQ(Count(canvas, [](int, int, Rgb p) { return p == kWhite; }), 1) << c.x << "," << c.y;
  }
}

TEST(QtCanvasGeometry, BoxOutlineIsAsWideAsThePenAndLeavesTheInsideUntouched) {
  struct Case {
    int pen;
    int before;  // pixels of the band before the corner's coordinate
  };
  for (const Case c : {Case{1, 0}, Case{3, 1}, Case{4, 1}}) {
    QtCanvas canvas(50, 50, kBlack, nullptr);
    canvas.SetDrawWidth(c.pen);
    // Corners (10, 10) and (30, 25) pixels.
    canvas.Line(150, 150, 450, 375, kWhite, LineKind::Box);
    const auto white = [](int, int, Rgb p) { return p == kWhite; };
    const int first = 10 - c.before;
    // Across the left edge, the right edge, the top and the bottom.
    EXPECT_EQ(Count(canvas, white, QRect(0, 18, 20, 1)), c.pen) << "pen " << c.pen;
    EXPECT_EQ(Count(canvas, white, QRect(21, 18, 29, 1)), c.pen) << "pen " << c.pen;
    EXPECT_EQ(Count(canvas, white, QRect(20, 0, 1, 17)), c.pen) << "pen " << c.pen;
    EXPECT_EQ(Count(canvas, white, QRect(20, 18, 1, 32)), c.pen) << "pen " << c.pen;
    EXPECT_EQ(At(canvas, first, 18), kWhite) << "pen " << c.pen;
    EXPECT_EQ(At(canvas, 20, first), kWhite) << "pen " << c.pen;
    // The band sits on the corner coordinates: nothing inside it, and it holds its corners.
    const QRect inside(QPoint(first + c.pen, first + c.pen),
                       QPoint(30 - c.before - 1, 25 - c.before - 1));
    EXPECT_EQ(Count(canvas, white, inside), 0) << "pen " << c.pen;
    const QRect outer(QPoint(first, first),
                      QPoint(30 - c.before + c.pen - 1, 25 - c.before + c.pen - 1));
    EXPECT_EQ(Count(canvas, white),
              outer.width() * outer.height() - inside.width() * inside.height())
        << "pen " << c.pen;
  }
}

TEST(QtCanvasGeometry, AWidePenSetsARoundDot) {
  QtCanvas canvas(40, 40, {0, 0, 0}, nullptr);
  canvas.SetDrawWidth(18);
  canvas.PSet(20 * 15, 20 * 15, kWhite);
  EXPECT_EQ(At(canvas, 20, 20), kWhite);
  EXPECT_EQ(At(canvas, 20 + 7, 20), kWhite) << "within the radius";
  EXPECT_EQ(At(canvas, 20 - 8, 20 - 8), (Rgb{0, 0, 0})) << "a square would cover its corners";
  EXPECT_EQ(At(canvas, 20 + 11, 20), (Rgb{0, 0, 0})) << "nothing beyond the radius";
}

TEST(QtCanvasGeometry, FilledBoxCoversBothCornersAndNothingElse) {
  struct Case {
    int pen;
    QRect covered;
  };
  // Corners (10, 20) and (30, 40) pixels; a wider pen draws the outline around it too.
  for (const Case c : {Case{1, QRect(QPoint(10, 20), QPoint(30, 40))},
                       Case{3, QRect(QPoint(9, 19), QPoint(31, 41))}}) {
    QtCanvas canvas(50, 50, kBlack, nullptr);
    canvas.SetDrawWidth(c.pen);
    canvas.Line(450, 600, 150, 300, {255, 0, 0}, LineKind::FilledBox);
    const auto red = [](int, int, Rgb p) { return p == Rgb{255, 0, 0}; };
    EXPECT_EQ(Count(canvas, red, c.covered), c.covered.width() * c.covered.height());
    EXPECT_EQ(Count(canvas, red), c.covered.width() * c.covered.height());
  }
}

TEST(QtCanvasGeometry, LineIsAsThickAsThePen) {
  QtCanvas canvas(40, 40, kBlack, nullptr);
  canvas.SetDrawWidth(3);
  canvas.Line(300, 75, 300, 525, kWhite, LineKind::Line);  // x = 20, y from 5 to 35
  const auto white = [](int, int, Rgb p) { return p == kWhite; };
  for (int y = 8; y <= 32; ++y) {
    EXPECT_EQ(Count(canvas, white, QRect(0, y, 40, 1)), 3) << "row " << y;
    EXPECT_EQ(At(canvas, 20, y), kWhite) << "row " << y;
  }
  EXPECT_EQ(Count(canvas, white, QRect(0, 0, 40, 3)), 0);
  EXPECT_EQ(Count(canvas, white, QRect(0, 38, 40, 2)), 0);
}

// ---------------------------------------------------------------------------------------------
// Clearing.

TEST(QtCanvasCls, FillsWithTheBackColourAndMovesThePointHome) {
  const Rgb back{10, 20, 30};
  QtCanvas canvas(60, 40, back, nullptr);
  EXPECT_EQ(Count(canvas, [&](int, int, Rgb p) { return IsNot(p, back); }), 0)
      << "a new canvas is its background colour";
  canvas.Line(0, 0, 900, 600, kWhite, LineKind::FilledBox);
  const Rgb later{200, 0, 100};
  canvas.SetBackColor(later);
  canvas.SetCurrent(600, 300);
  canvas.Cls();
  EXPECT_EQ(Count(canvas, [&](int, int, Rgb p) { return IsNot(p, later); }), 0);

  // The point is back at (0, 0): a text printed now starts in the top-left corner.
  canvas.SetFont({"Arial", 12, false});
  canvas.SetForeColor(kWhite);
  canvas.Print("W");
  const auto ink = [&](int, int, Rgb p) { return IsNot(p, later); };
  EXPECT_GT(Count(canvas, ink, QRect(0, 0, 20, 20)), 0);
  EXPECT_EQ(Count(canvas, ink, QRect(20, 0, 40, 40)), 0);
  EXPECT_EQ(Count(canvas, ink, QRect(0, 20, 60, 20)), 0);
}

TEST(QtCanvasCls, PutsTheBackgroundPictureBackOverTheColour) {
  const Rgb back{0, 0, 64};
  QtCanvas canvas(40, 30, back, nullptr);
  const QImage picture = Quadrants(20);
  canvas.SetBackgroundPicture(&picture);
  canvas.Line(0, 0, 600, 450, kWhite, LineKind::FilledBox);
  canvas.Cls();
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      const QRgb p = picture.rect().contains(x, y) ? picture.pixel(x, y) : qRgb(0, 0, 64);
      ASSERT_EQ(At(canvas, x, y), (Rgb{qRed(p), qGreen(p), qBlue(p)})) << x << "," << y;
    }
  }
}

TEST(QtCanvasCls, ResizeKeepsTheDrawingAndFillsTheNewPartWithTheBackground) {
  const Rgb back{64, 64, 64};
  QtCanvas canvas(10, 10, back, nullptr);
  canvas.PSet(45, 45, kWhite);
  canvas.Resize(20, 15);
  EXPECT_EQ(canvas.image().size(), QSize(20, 15));
  EXPECT_EQ(At(canvas, 3, 3), kWhite);
  EXPECT_EQ(Count(canvas, [&](int, int, Rgb p) { return IsNot(p, back); }), 1);
}

// ---------------------------------------------------------------------------------------------
// What changed between two pictures, the part a window sends to the screen.

TEST(ChangedRect, BoundsEveryChangedPixelAndNothingElse) {
  QImage before(40, 30, QImage::Format_RGB32);
  before.fill(Qt::black);
  const struct {
    const char* what;
    std::vector<QPoint> changed;
    QRect expected;
  } cases[] = {
      {"nothing", {}, QRect()},
      {"one pixel", {{7, 5}}, QRect(7, 5, 1, 1)},
      {"the corners of the picture", {{0, 0}, {39, 29}}, QRect(0, 0, 40, 30)},
      // The left edge comes from a lower row than the right edge, and rows between them are
      // unchanged.
      {"two pixels far apart", {{30, 2}, {3, 20}}, QRect(QPoint(3, 2), QPoint(30, 20))},
      {"a pixel in the last column", {{39, 12}}, QRect(39, 12, 1, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QImage after = before.copy();
    for (const QPoint p : c.changed)
      after.setPixel(p, qRgb(1, 0, 0));
    EXPECT_EQ(ChangedRect(before, after), c.expected);
  }
  EXPECT_EQ(ChangedRect(before, QImage(41, 30, QImage::Format_RGB32)), QRect(0, 0, 41, 30))
      << "a picture of another size is new everywhere";
  EXPECT_EQ(ChangedRect(QImage(), before), before.rect()) << "nothing shown yet";
}

// ---------------------------------------------------------------------------------------------
// Text.

TEST(QtCanvasText, PrintInksInsideItsBoxInTheForeColourOverWhatWasThere) {
  const Rgb blue{0, 0, 255};
  const Rgb red{255, 0, 0};
  QtCanvas canvas(220, 70, blue, nullptr);
  const Font font{"Arial", 12, false};
  canvas.SetFont(font);
  canvas.SetForeColor(red);
  canvas.SetCurrent(150, 300);  // (10, 20) pixels
  canvas.Print("Kor-Vu 28");

  const QFontMetricsF metrics(ToQFont(font));
  const double width = canvas.TextWidth("Kor-Vu 28") / 15;
  // One pixel of slack on each side for antialiased edges.
  const QRectF box(10 - 1, 20 - 1, width + 2, metrics.height() + 2);
  const auto ink = [&](int, int, Rgb p) { return IsNot(p, blue); };
  EXPECT_GT(Count(canvas, ink), 50);
  EXPECT_EQ(Count(canvas, [&](int x, int y, Rgb p) { return ink(x, y, p) && !box.contains(x, y); }),
            0);
  // The top-left of the text is the point: capitals start just below it, not above a baseline
  // placed there.
  EXPECT_GT(Count(canvas, ink, QRect(10, 20, 4, static_cast<int>(metrics.ascent()))), 0);
  EXPECT_EQ(Count(canvas, ink, QRect(0, 0, 220, 20)), 0);
  // Full ink is the fore colour; edges blend it with the blue beneath (no opaque background).
  EXPECT_GT(Count(canvas, [&](int, int, Rgb p) { return p == red; }), 10);
  EXPECT_EQ(Count(canvas, [](int, int, Rgb p) { return p.g != 0 || p.r + p.b < 200; }), 0);
}

TEST(QtCanvasText, TextWidthIsTheFontsAdvanceInTwips) {
  for (const Font& font : {Font{"Arial", 12, false}, Font{"MS Sans Serif", 24, true},
                           Font{"Rockwell", 20.25, false}, Font{"Terminal", 9, false}}) {
    QtCanvas canvas(10, 10, kBlack, nullptr);
    canvas.SetFont(font);
    const QFontMetricsF metrics(ToQFont(font));
    double previous = 0;
    for (const char* text : {"1", "12", "12,345", "Final Score:"}) {
      const double w = canvas.TextWidth(text);
      EXPECT_GT(w, previous) << font.face << " " << text;
      EXPECT_NEAR(w, metrics.horizontalAdvance(QString::fromUtf8(text)) * 15, 1e-6)
          << font.face << " " << text;
      previous = w;
    }
  }
  QtCanvas canvas(10, 10, kBlack, nullptr);
  canvas.SetFont({"MS Sans Serif", 12, false});
  const double regular = canvas.TextWidth("Level Reached:");
  canvas.SetFont({"MS Sans Serif", 12, true});
  const double bold = canvas.TextWidth("Level Reached:");
  canvas.SetFont({"MS Sans Serif", 24, false});
  const double large = canvas.TextWidth("Level Reached:");
  EXPECT_GT(bold, regular);
  EXPECT_NEAR(large, 2 * regular, 0.1 * regular);
}

TEST(QtCanvasText, FontsArePixelSizedAndResolveToTheInstalledFamilies) {
  struct Case {
    Font font;
    int pixels;
    const char* family;
  };
  const Case cases[] = {
      {{"Arial", 12, false}, 16, "Liberation Sans"},
      {{"Arial Unicode MS", 14.25, false}, 19, "Liberation Sans"},
      {{"MS Sans Serif", 8.25, false}, 11, "Liberation Sans"},
      {{"MS Sans Serif", 10, false}, 13, "Liberation Sans"},
      {{"MS Sans Serif", 24, true}, 32, "Liberation Sans"},
      {{"Rockwell", 20.25, false}, 27, "Roboto Slab"},
      {{"Terminal", 9, false}, 12, "DejaVu Sans Mono"},
      {{"MS Sans Serif", 16, false, true}, 21, "Liberation Sans"},
  };
  for (const Case& c : cases) {
    const QFont qfont = ToQFont(c.font);
    EXPECT_EQ(qfont.pixelSize(), c.pixels) << c.font.face << " " << c.font.points;
    EXPECT_EQ(qfont.bold(), c.font.bold) << c.font.face;
    const QFontInfo info(qfont);
    EXPECT_EQ(info.family().toStdString(), c.family) << c.font.face;
    EXPECT_EQ(info.pixelSize(), c.pixels) << c.font.face;
    EXPECT_EQ(info.bold(), c.font.bold) << c.font.face;
    EXPECT_EQ(info.underline(), c.font.underline) << c.font.face;
  }
}

// ---------------------------------------------------------------------------------------------
// Circles and arcs.

// Which quadrants around (cx, cy) hold ink, ignoring a margin of two pixels along the axes where
// antialiased ends may bleed.
std::string InkedQuadrants(const QtCanvas& canvas, int cx, int cy, Rgb back) {
  int upperRight = 0, upperLeft = 0, lowerLeft = 0, lowerRight = 0;
  const QImage& image = canvas.image();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (At(canvas, x, y) == back) continue;
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      if (std::abs(dx) < 2 || std::abs(dy) < 2) continue;
      (dy < 0 ? (dx > 0 ? upperRight : upperLeft) : (dx > 0 ? lowerRight : lowerLeft))++;
    }
  }
  std::string out;
  if (upperRight > 0) out += "UR ";
  if (upperLeft > 0) out += "UL ";
  if (lowerLeft > 0) out += "LL ";
  if (lowerRight > 0) out += "LR ";
  return out;
}

TEST(QtCanvasCircle, ArcsRunCounterClockwiseFromThreeOClock) {
  struct Case {
    double start, end;
    const char* quadrants;
  };
  const Case cases[] = {
      {0, 0, "UR UL LL LR "},  // a full circle
      {0, 1.57, "UR "},        // the first quarter
      {0.5, 1.57, "UR "},      // part of it, ending at twelve o'clock
      {1.57, 3.14, "UL "},     // the second quarter
      {3.2, 6.2, "LL LR "},    // the lower half
      {4.71, 6.28, "LR "},     // the last quarter
      {5.5, 0.5, "UR LR "},    // through three o'clock
  };
  for (const Case& c : cases) {
    QtCanvas canvas(60, 60, kBlack, nullptr);
    canvas.SetDrawWidth(4);
    canvas.Circle(450, 450, 300, {50, 150, 50}, c.start, c.end);  // centre (30, 30), radius 20
    EXPECT_EQ(InkedQuadrants(canvas, 30, 30, kBlack), c.quadrants) << c.start << ".." << c.end;
    // The ink lies on the radius, as wide as the pen, and its core is the colour itself.
    EXPECT_EQ(Count(canvas,
                    [](int x, int y, Rgb p) {
                      const double d = std::hypot(x + 0.5 - 30, y + 0.5 - 30);
                      return !(p == kBlack) && (d < 20 - 3 || d > 20 + 3);
                    }),
              0)
        << c.start << ".." << c.end;
    EXPECT_GT(Count(canvas, [](int, int, Rgb p) { return p == Rgb{50, 150, 50}; }), 0);
  }
}

// ---------------------------------------------------------------------------------------------
// Pictures and blits.

TEST(QtCanvasPicture, NaturalScaledAndFromASourceRectangle) {
  FakePictures pictures;
  pictures.Set({PictureName::LvArrow, 0}, Quadrants(20));
  const Rgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white{255, 255, 255};
  const Rgb back{64, 64, 64};
  struct Case {
    const char* name;
    std::function<void(QtCanvas&)> paint;
    QRect area;  // where the picture lands
    // The colour at each pixel of the area, by its place in the area (0 to 1).
    std::function<Rgb(double u, double v)> colour;
  };
  const auto quadrant = [&](double u, double v) {
    return u < 0.5 ? (v < 0.5 ? red : blue) : (v < 0.5 ? green : white);
  };
  const Case cases[] = {
      {"natural size",
       [](QtCanvas& c) {
         c.PaintPicture({PictureName::LvArrow, 0}, 75, 150, RasterOp::Copy);
       },
       QRect(5, 10, 20, 20), quadrant},
      {"scaled to twice its size",
       [](QtCanvas& c) {
         c.PaintPicture({PictureName::LvArrow, 0}, 75, 150, 600, 600, RasterOp::Copy);
       },
       QRect(5, 10, 40, 40), quadrant},
      {"its top-right quarter scaled to 30 x 20 pixels",
       [](QtCanvas& c) {
         c.PaintPicture({PictureName::LvArrow, 0}, 75, 150, 450, 300, 150, 0, 150, 150,
                        RasterOp::Copy);
       },
       QRect(5, 10, 30, 20), [&](double, double) { return green; }},
      {"its lower half squeezed to 10 x 5 pixels",
       [](QtCanvas& c) {
         c.PaintPicture({PictureName::LvArrow, 0}, 75, 150, 150, 75, 0, 150, 300, 150,
                        RasterOp::Copy);
       },
       QRect(5, 10, 10, 5), [&](double u, double) { return u < 0.5 ? blue : white; }},
  };
  for (const Case& c : cases) {
    QtCanvas canvas(60, 60, back, &pictures);
    c.paint(canvas);
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < 60; ++x) {
        const Rgb want = c.area.contains(x, y)
                             ? c.colour((x - c.area.left() + 0.5) / c.area.width(),
                                        (y - c.area.top() + 0.5) / c.area.height())
                             : back;
        ASSERT_EQ(At(canvas, x, y), want) << c.name << " at " << x << "," << y;
      }
    }
  }
}

// The visible board: the 5000-twip board (333 and a third pixels) stretched onto 500 pixels.
TEST(QtCanvasBlit, StretchFillsTheWholeTargetAndKeepsTheCorners) {
  QtCanvas board(333, 333, kBlack, nullptr);
  const Rgb corners[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
  const QPoint at[4] = {{0, 0}, {332, 0}, {0, 332}, {332, 332}};
  for (int i = 0; i < 4; ++i) {
    board.PSet(at[i].x() * 15, at[i].y() * 15, corners[i]);
  }
  const Rgb grey{64, 64, 64};
  QtCanvas visible(500, 500, grey, nullptr);
  visible.Blit(board, {0, 0, 500, 500}, {0, 0, 5000 / 15.0, 5000 / 15.0}, RasterOp::Copy);

  const QPoint stretched[4] = {{0, 0}, {499, 0}, {0, 499}, {499, 499}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(At(visible, stretched[i].x(), stretched[i].y()), corners[i]) << i;
    // One source pixel becomes one or two pixels each way.
    const QRect near(stretched[i].x() == 0 ? 0 : 497, stretched[i].y() == 0 ? 0 : 497, 3, 3);
    const int n = Count(
        visible, [&](int, int, Rgb p) { return p == corners[i]; }, near);
    EXPECT_GE(n, 1) << i;
    EXPECT_LE(n, 4) << i;
  }
  EXPECT_EQ(At(visible, 250, 250), kBlack);
  EXPECT_EQ(Count(visible, [&](int, int, Rgb p) { return p == grey; }), 0);
}

TEST(QtCanvasBlit, FractionalPlacesRoundToWholePixels) {
  // A box placed at 1562.5 twips (104 and a sixth pixels) lands on pixel 104.
  QtCanvas box(125, 46, {0, 255, 255}, nullptr);
  QtCanvas board(333, 333, kBlack, nullptr);
  board.Blit(box, {1562.5 / 15, 2155.0 / 15, 125, 46}, {0, 0, 125, 46}, RasterOp::Or);
  const auto cyan = [](int, int, Rgb p) { return p == Rgb{0, 255, 255}; };
  EXPECT_EQ(Count(board, cyan), 125 * 46);
  EXPECT_EQ(Count(board, cyan, QRect(104, 144, 125, 46)), 125 * 46);
}

}  // namespace
}  // namespace korvu::test
