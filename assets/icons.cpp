// The level-up box's arrow and the five rating icons.
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <array>
#include <cmath>

#include "assets/picture_drawing.h"

namespace korvu {

namespace {

QPainterPath UpArrow(const QRectF& r, double shaftShare, double headShare) {
  const double cx = r.center().x();
  const double shaftHalf = r.width() * shaftShare / 2;
  const double neck = r.top() + r.height() * headShare;
  QPainterPath path;
  path.moveTo(cx, r.top());
  path.lineTo(r.right(), neck);
  path.lineTo(cx + shaftHalf, neck);
  path.lineTo(cx + shaftHalf, r.bottom());
  path.lineTo(cx - shaftHalf, r.bottom());
  path.lineTo(cx - shaftHalf, neck);
  path.lineTo(r.left(), neck);
  path.closeSubpath();
  return path;
}

}  // namespace

QPainterPath StarPath(QPointF centre, double outer, double inner) {
  QPainterPath path;
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double r = i % 2 == 0 ? outer : inner;
    const QPointF p(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
    if (i == 0) {
      path.moveTo(p);
    } else {
      path.lineTo(p);
    }
  }
  path.closeSubpath();
  return path;
}

namespace {

// A glossy glyph on black: a gradient from `light` to `deep`, a thin dark edge and a soft
// highlight across its upper half.
void DrawGlyph(QImage& image, const QPainterPath& shape, QColor light, QColor deep) {
  QPainter p;
  BeginSmooth(p, image);
  const QRectF box = shape.boundingRect();
  QLinearGradient fill(0, box.top(), 0, box.bottom());
  fill.setColorAt(0, light);
  fill.setColorAt(1, deep);
  p.setPen(QPen(Mix(deep, Qt::black, 0.45), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
  p.drawPath(shape);
  p.setPen(Qt::NoPen);
  QPainterPath upper;
  upper.addRect(QRectF(box.left(), box.top(), box.width(), box.height() * 0.45));
  p.setBrush(QColor(255, 255, 255, 70));
  p.drawPath(shape.intersected(upper));
}

}  // namespace

QImage DrawLvArrow() {
  constexpr int kW = 101, kH = 75;
  // What share of each pixel the arrow covers, and which side of its ridge the pixel lies on.
  QImage cover(kW, kH, QImage::Format_RGB32);
  cover.fill(Qt::black);
  const QPainterPath arrow = UpArrow(QRectF(3, 2, 95, 71), 0.42, 0.52);
  {
    QPainter p;
    BeginSmooth(p, cover);
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
  }
  // The arrow is ANDed onto the box, so its greys are masks of low bits, each holding the next
  // darker one's bits: a pixel can only darken what it covers, never lift a channel that a darker
  // neighbour clears, and the antialiased rim stays between the arrow and the white around it.
  // The left face of the ridge is lit (0x3F), the right face in shadow (0x1F); a bevel two pixels
  // wide catches the light along the upper-left edges (0x7F) and falls dark along the lower
  // right (0x0F).
  const auto inside = [&cover](int x, int y) {
    return cover.valid(x, y) && qRed(cover.pixel(x, y)) > 128;
  };
  QImage image(kW, kH, QImage::Format_RGB32);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const int c = qRed(cover.pixel(x, y));
      int v = 0xFF;
      if (c > 170) {
        if (!inside(x - 2, y - 2) || !inside(x - 2, y) || !inside(x, y - 2)) {
          v = 0x7F;
        } else if (!inside(x + 2, y + 2) || !inside(x + 2, y) || !inside(x, y + 2)) {
          v = 0x0F;
        } else {
          v = x + 0.5 < kW / 2.0 ? 0x3F : 0x1F;
        }
      } else if (c > 60) {
        v = 0x7F;
      }
      image.setPixel(x, y, qRgb(v, v, v));
    }
  }
  return image;
}

QImage DrawLVScorePic(int rating) {
  QImage image = BlankPicture({PictureName::LVScorePic, rating}, Qt::black);
  switch (rating) {
    case 0:
      DrawGlyph(image, UpArrow(QRectF(2.5, 1.5, 15, 17), 0.4, 0.5), QColor(170, 255, 160),
                QColor(0, 165, 20));
      break;
    case 1: {
      QTransform flip;
      flip.translate(0, 20);
      flip.scale(1, -1);
      DrawGlyph(image, flip.map(UpArrow(QRectF(2.5, 1.5, 15, 17), 0.4, 0.5)), QColor(255, 190, 230),
                QColor(225, 70, 150));
      break;
    }
    case 2: {
      QPainterPath bars;
      bars.addRoundedRect(QRectF(2.5, 4.5, 15, 4.5), 1.5, 1.5);
      bars.addRoundedRect(QRectF(2.5, 11, 15, 4.5), 1.5, 1.5);
      DrawGlyph(image, bars, QColor(190, 255, 255), QColor(0, 185, 210));
      break;
    }
    case 3:
      DrawGlyph(image, StarPath(QPointF(10, 10.8), 9.2, 3.9), QColor(255, 255, 190),
                QColor(235, 175, 0));
      break;
    default:
      break;  // no comparison: a blank patch
  }
  return image;
}

}  // namespace korvu
