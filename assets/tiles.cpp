// The board's tiles, the target strip's tiles and the glow that sweeps over multiplier blocks.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>

#include "assets/picture_drawing.h"

namespace korvu {

namespace {

struct TileColours {
  QColor light, mid, dark;
};

// Red, orange, green, blue, purple: the colour digit is the index.
constexpr std::array<std::array<int, 9>, 5> kTileColours = {{
    {255, 120, 105, 225, 32, 32, 140, 8, 12},
    {255, 205, 95, 246, 138, 18, 180, 78, 0},
    {135, 238, 110, 38, 172, 50, 12, 102, 22},
    {125, 175, 255, 38, 94, 226, 14, 40, 142},
    {228, 140, 248, 158, 52, 200, 86, 16, 122},
}};

TileColours ColoursOf(int colour) {
  const auto& c = kTileColours[static_cast<std::size_t>(std::clamp(colour, 0, 4))];
  return {QColor(c[0], c[1], c[2]), QColor(c[3], c[4], c[5]), QColor(c[6], c[7], c[8])};
}

// The tile's face and its rim: the glow follows the same outline so that it never lights the
// black corners around a tile.
const QRectF kRim(0.5, 0.5, 33, 33);
const QRectF kFace(1.5, 1.5, 31, 31);
constexpr double kRimRadius = 5.5;
constexpr double kFaceRadius = 4.5;

QImage DrawTile(int colour, double scale = 1) {
  const int side = static_cast<int>(std::ceil(34 * scale - 1e-9));
  QImage image(side, side, QImage::Format_RGB32);
  image.fill(Qt::black);
  // The painter draws in the tile's 34 pixels, at the image's density.
  if (scale != 1) image.setDevicePixelRatio(scale);
  const TileColours c = ColoursOf(colour);
  QPainter p;
  BeginSmooth(p, image);
  p.setPen(Qt::NoPen);

  // A dark rim of the tile's own colour, lighter along the top where the light falls.
  QLinearGradient rim(0, 0, 0, 34);
  rim.setColorAt(0, Mix(c.mid, Qt::black, 0.35));
  rim.setColorAt(1, Mix(c.dark, Qt::black, 0.6));
  p.setBrush(rim);
  p.drawRoundedRect(kRim, kRimRadius, kRimRadius);

  // The face: light at the top, the pure colour in the middle, deep at the bottom.
  QLinearGradient face(0, kFace.top(), 0, kFace.bottom());
  face.setColorAt(0.0, c.light);
  face.setColorAt(0.42, c.mid);
  face.setColorAt(1.0, c.dark);
  p.setBrush(face);
  p.drawRoundedRect(kFace, kFaceRadius, kFaceRadius);

  // Reflected light pooling at the bottom of the face.
  QRadialGradient pool(17, 36, 17);
  pool.setColorAt(0, QColor(c.light.red(), c.light.green(), c.light.blue(), 110));
  pool.setColorAt(1, QColor(c.light.red(), c.light.green(), c.light.blue(), 0));
  p.setBrush(pool);
  p.drawRoundedRect(kFace, kFaceRadius, kFaceRadius);

  // The bevel: a bright edge along the top and left, a shadowed one along the bottom and right.
  const QRectF bevel = kFace.adjusted(0.75, 0.75, -0.75, -0.75);
  QLinearGradient edge(bevel.topLeft(), bevel.bottomRight());
  edge.setColorAt(0.0, QColor(255, 255, 255, 200));
  edge.setColorAt(0.45, QColor(255, 255, 255, 40));
  edge.setColorAt(0.55, QColor(0, 0, 0, 30));
  edge.setColorAt(1.0, QColor(0, 0, 0, 150));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QBrush(edge), 1.5));
  p.drawRoundedRect(bevel, kFaceRadius - 0.75, kFaceRadius - 0.75);
  p.setPen(Qt::NoPen);

  // The gloss: a soft lens of light over the upper half, its lower edge curving down.
  QPainterPath faceClip;
  faceClip.addRoundedRect(kFace.adjusted(1.5, 1.5, -1.5, -1.5), kFaceRadius - 1.5,
                          kFaceRadius - 1.5);
  QPainterPath lens;
  lens.addEllipse(QRectF(-6, -17, 46, 33));
  QLinearGradient gloss(0, 2, 0, 16);
  gloss.setColorAt(0, QColor(255, 255, 255, 175));
  gloss.setColorAt(0.6, QColor(255, 255, 255, 70));
  gloss.setColorAt(1, QColor(255, 255, 255, 25));
  p.setBrush(gloss);
  p.drawPath(lens.intersected(faceClip));
  // A small bright glint in the top-left corner of the gloss.
  QRadialGradient glint(8.5, 6.5, 5.5);
  glint.setColorAt(0, QColor(255, 255, 255, 150));
  glint.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(glint);
  p.drawEllipse(QRectF(2, 1, 13, 11));
  p.end();
  return image;
}

}  // namespace

QColor TileColour(int colour, int tone) {
  const TileColours c = ColoursOf(colour);
  return tone <= 0 ? c.light : tone == 1 ? c.mid : c.dark;
}

QImage DrawColourBox(int colour) {
  return DrawTile(colour);
}

QImage DrawColourBox(int colour, double scale) {
  return DrawTile(colour, scale);
}

QImage DrawTargetImg(int colour) {
  if (colour >= 5) return BlankPicture({PictureName::TargetImg, colour}, Qt::black);
  return DrawTile(colour);
}

QImage DrawGlowBox(int frame) {
  constexpr int kSide = 33;
  // How much of the tile each pixel covers, so the glow keeps to the tile's rounded outline.
  QImage coverage(kSide, kSide, QImage::Format_RGB32);
  coverage.fill(Qt::black);
  {
    QPainter p;
    BeginSmooth(p, coverage);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(0.5, 0.5, 32, 32), kRimRadius, kRimRadius);
  }

  // The light sweeps down the tile: its front reaches a fifth, three fifths, then the whole
  // height, always brightest at the front; then the whole tile dims twice. The glow lightens the
  // tile by a screen blend, so every grey may be used: a smooth gradient, no dither.
  const double front = frame == 0 ? kSide / 5.0 : frame == 1 ? kSide * 3 / 5.0 : kSide;
  const double peak = frame <= 2 ? 7 : frame == 3 ? 6 : 5;  // in bits: about 127, 63, 31
  QImage image(kSide, kSide, QImage::Format_RGB32);
  image.fill(Qt::black);
  for (int y = 0; y < kSide; ++y) {
    const double centre = y + 0.5;
    if (centre >= front) continue;
    const double t = centre / front;
    // Brightness in bits: about three bits less at the tail than at the front, and a soft front
    // edge while the sweep is under way.
    double bits = peak - 3.2 * (1 - t) * (1 - t);
    if (front < kSide) bits -= 3 * std::clamp(1 - (front - centre) / 1.5, 0.0, 1.0);
    const double level = std::max(0.0, std::exp2(bits) - 1);
    for (int x = 0; x < kSide; ++x) {
      const double cover = qRed(coverage.pixel(x, y)) / 255.0;
      const int v = static_cast<int>(std::lround(std::clamp(level * cover, 0.0, 255.0)));
      image.setPixel(x, y, qRgb(v, v, v));
    }
  }
  return image;
}

}  // namespace korvu
