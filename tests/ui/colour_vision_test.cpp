// The five tiles with their colour shapes, as eyes with a colour-vision deficiency and a grey
// screen see them: every pair must stay apart by its shape or by its brightness.
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "assets/qt_pictures.h"
#include "core/tile_drawing.h"
#include "platform/play_options.h"
#include "platform/qt_canvas.h"
#include "platform/random.h"

namespace korvu::test {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

struct Vision {
  const char* name;
  Matrix m;
};

// Machado, Oliveira and Fernandes (2009), severity 1.0, acting on linear RGB; the identity for
// normal sight, whose grey screen is the luminance below.
// clang-format off
const Vision kVisions[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia", {{{0.152286, 1.052583, -0.204868},
                     {0.114503, 0.786281, 0.099216},
                     {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia", {{{0.367322, 0.860646, -0.227968},
                       {0.280085, 0.672501, 0.047413},
                       {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia", {{{1.255528, -0.076749, -0.178779},
                     {-0.078411, 0.930809, 0.147602},
                     {0.004733, 0.691367, 0.303900}}}},
};
// clang-format on

double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// A tile as one of the visions sees it: the relative luminance (0..1) of every pixel, after the
// simulation, clamped to the displayable range.
std::vector<double> Luminance(const QImage& tile, const Matrix& m) {
  std::vector<double> out;
  for (int y = 0; y < tile.height(); ++y) {
    for (int x = 0; x < tile.width(); ++x) {
      const QRgb p = tile.pixel(x, y);
      const double rgb[3] = {Linear(qRed(p)), Linear(qGreen(p)), Linear(qBlue(p))};
      double seen[3];
      for (int i = 0; i < 3; ++i)
        seen[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
      out.push_back(0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2]);
    }
  }
  return out;
}

// A pixel belongs to the shape where the tile is brighter than any part of a bare tile's corner.
constexpr double kShapeLevel = 0.75;
// Two shapes differ where at least this many pixels are in one and not the other: a sixth of the
// smallest shape's pixels, well above the few an edge's smoothing moves.
constexpr int kMinShapeDifference = 10;
// Two tiles differ by brightness alone when their mean luminance differs by at least this much.
constexpr double kMinLuminanceDifference = 0.1;

struct Seen {
  std::vector<bool> shape;
  double mean = 0;
};

Seen See(const QImage& tile, const Matrix& m) {
  const std::vector<double> y = Luminance(tile, m);
  Seen seen;
  for (double v : y) {
    seen.shape.push_back(v > kShapeLevel);
    seen.mean += v / static_cast<double>(y.size());
  }
  return seen;
}

int ShapeDifference(const Seen& a, const Seen& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.shape.size(); ++i)
    n += a.shape[i] != b.shape[i];
  return n;
}

class ColourVisionTest : public ::testing::Test {
 protected:
  ~ColourVisionTest() override { SetPlayOptions({}); }

  // The five board tiles of one number, each on a canvas of its own, with or without shapes.
  std::array<QImage, 5> Tiles(bool shapes) {
    SetPlayOptions({.colourShapes = shapes});
    std::array<QImage, 5> tiles;
    for (int colour = 0; colour < 5; ++colour) {
      QtCanvas canvas(34, 34, {0, 0, 0}, &m_pictures);
      DrawTile(canvas, m_shake, kBoardLettering, 0, 0, colour, 3);
      tiles[static_cast<std::size_t>(colour)] = canvas.image();
    }
    return tiles;
  }

  // The pairs of colours that a vision cannot tell apart.
  std::vector<std::string> Confused(const std::array<QImage, 5>& tiles, const Vision& vision) {
    std::vector<std::string> confused;
    std::array<Seen, 5> seen;
    for (std::size_t c = 0; c < 5; ++c)
      seen[c] = See(tiles[c], vision.m);
    for (std::size_t a = 0; a < 5; ++a) {
      for (std::size_t b = a + 1; b < 5; ++b) {
        const int shape = ShapeDifference(seen[a], seen[b]);
        const double light = std::abs(seen[a].mean - seen[b].mean);
        if (shape < kMinShapeDifference && light < kMinLuminanceDifference) {
          confused.push_back(std::to_string(a) + "-" + std::to_string(b) + " (shape " +
                             std::to_string(shape) + " px, luminance " + std::to_string(light) +
                             ")");
        }
      }
    }
    return confused;
  }

  QtPictures m_pictures;
  Random m_shake{1};
};

// The check has teeth: without the shapes, the hues alone leave some pairs alike to each
// deficient vision.
TEST_F(ColourVisionTest, WithoutShapesSomePairsLookAlike) {
  const std::array<QImage, 5> tiles = Tiles(false);
  for (const Vision& vision : kVisions) {
    if (std::string(vision.name) == "normal") continue;
    EXPECT_FALSE(Confused(tiles, vision).empty()) << vision.name;
  }
}

// With them, every pair stays apart for every vision and on a grey screen (the luminance is what
// a grey screenshot keeps).
TEST_F(ColourVisionTest, WithShapesEveryPairStaysApart) {
  const std::array<QImage, 5> tiles = Tiles(true);
  for (const Vision& vision : kVisions) {
    std::string pairs;
    for (const std::string& pair : Confused(tiles, vision))
      pairs += " " + pair;
    EXPECT_TRUE(pairs.empty()) << vision.name << ":" << pairs;
  }
}

// Each shape stands out of its tile for every vision: enough bright pixels to read as a shape
// (a shape lost in a light tile would leave the mask empty, and every pair alike by shape).
TEST_F(ColourVisionTest, EveryShapeShowsForEveryVision) {
  const std::array<QImage, 5> bare = Tiles(false);
  const std::array<QImage, 5> shaped = Tiles(true);
  for (const Vision& vision : kVisions) {
    for (std::size_t c = 0; c < 5; ++c) {
      const Seen without = See(bare[c], vision.m);
      const Seen with = See(shaped[c], vision.m);
      EXPECT_GE(ShapeDifference(without, with), 25) << vision.name << " colour " << c;
    }
  }
}

}  // namespace
}  // namespace korvu::test
