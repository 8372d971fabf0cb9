// The board's star, the game window's blue marble and the side panel's stone.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "assets/picture_drawing.h"

namespace korvu {

namespace {

// Smooth value noise on a lattice, from a fixed hash so every run draws the same texture.
double Lattice(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                    static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
}

double Noise(double x, double y, std::uint32_t seed) {
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  const double fx = x - x0, fy = y - y0;
  const double u = fx * fx * fx * (fx * (fx * 6 - 15) + 10);
  const double v = fy * fy * fy * (fy * (fy * 6 - 15) + 10);
  const double a = Lattice(x0, y0, seed), b = Lattice(x0 + 1, y0, seed);
  const double c = Lattice(x0, y0 + 1, seed), d = Lattice(x0 + 1, y0 + 1, seed);
  return (a + (b - a) * u) * (1 - v) + (c + (d - c) * u) * v;
}

// Fractal noise in [0, 1): octaves of halving size and weight, each turned a little against
// the last so the lattice never lines up into visible rows and columns.
double Fractal(double x, double y, int octaves, std::uint32_t seed) {
  double sum = 0, weight = 0.5, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += weight * Noise(x, y, seed + static_cast<std::uint32_t>(i) * 101u);
    total += weight;
    const double tx = 0.8 * x - 0.6 * y, ty = 0.6 * x + 0.8 * y;
    x = tx * 2.03 + 17.1;
    y = ty * 2.03 + 5.3;
    weight *= 0.5;
  }
  return sum / total;
}

QColor Ramp(double t, const QColor* stops, int count) {
  t = std::clamp(t, 0.0, 1.0) * (count - 1);
  const int i = std::min(static_cast<int>(t), count - 2);
  return Mix(stops[i], stops[i + 1], t - i);
}

// A five-armed star whose arms are two facets each, lit from the top left, on black.
QImage DrawStar(double brightness) {
  QImage image = BlankPicture({PictureName::MyBKrnd, 0}, Qt::black);
  QPainter p;
  BeginSmooth(p, image);
  constexpr double kOuter = 105, kInner = 42;
  // Centred on the board when the picture is placed at (930, 780) twips.
  const QPointF centre(105.5, 112);
  QPointF points[10];
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double r = i % 2 == 0 ? kOuter : kInner;
    points[i] = centre + QPointF(r * std::cos(a), r * std::sin(a));
  }
  const auto grey = [brightness](double level) {
    const int v = std::clamp(static_cast<int>(std::lround(level * brightness)), 0, 255);
    return QColor(v, v, v);
  };
  const QPointF light(-0.6, -0.8);
  for (int i = 0; i < 10; ++i) {
    const QPointF a = points[i], b = points[(i + 1) % 10];
    // The facet faces away from the star's centre, toward the middle of its outer edge.
    QPointF out = (a + b) / 2 - centre;
    out /= std::hypot(out.x(), out.y());
    const double lit = out.x() * light.x() + out.y() * light.y();
    const double level = 98 + 56 * lit;
    QLinearGradient shade(centre, (a + b) / 2);
    shade.setColorAt(0, grey(level + 24));
    shade.setColorAt(1, grey(level - 14));
    QPainterPath facet;
    facet.moveTo(centre);
    facet.lineTo(a);
    facet.lineTo(b);
    facet.closeSubpath();
    p.setPen(QPen(QBrush(shade), 0.6));
    p.setBrush(shade);
    p.drawPath(facet);
  }
  // Ridges from the centre to the tips catch a little extra light.
  for (int i = 0; i < 10; i += 2) {
    QLinearGradient ridge(centre, points[i]);
    ridge.setColorAt(0, grey(190));
    ridge.setColorAt(1, grey(80));
    p.setPen(QPen(QBrush(ridge), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, points[i]);
  }
  // A thin rim around the outline.
  QPainterPath outline;
  outline.addPolygon(QPolygonF(QList<QPointF>(points, points + 10)));
  outline.closeSubpath();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(grey(104), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(outline);
  p.end();
  return image;
}

}  // namespace

QImage DrawMyBKrnd() {
  return DrawStar(1.0);
}

QImage DrawMyBkrnd2() {
  return DrawStar(0.5);
}

QImage DrawMarble() {
  QImage image = BlankPicture({PictureName::Marble, 0}, Qt::black);
  const QColor stops[] = {QColor(3, 8, 38),    QColor(10, 24, 78),   QColor(20, 46, 122),
                          QColor(38, 78, 162), QColor(96, 138, 212), QColor(170, 200, 245)};
  const int w = image.width(), h = image.height();
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      // Marble: bands running across the slab, bent by turbulence; where a band's wave crosses
      // zero a vein shows, broad and soft for the main veins, thin for the hairlines.
      const double turb = Fractal(x / 170.0, y / 170.0, 6, 7);
      const double wave = std::sin((x * 0.8 + y * 0.6) / 46.0 + turb * 5.5);
      const double vein = std::pow(1.0 - std::abs(wave), 5.0);
      const double strength = 0.35 + 0.65 * Fractal(x / 120.0, y / 120.0, 3, 11);
      const double hairTurb = Fractal(x / 70.0, y / 70.0, 5, 19);
      const double hair =
          std::pow(1.0 - std::abs(std::sin((x * 0.3 - y * 0.95) / 31.0 + hairTurb * 6.0)), 24.0);
      const double cloud = Fractal(x / 260.0, y / 260.0, 5, 31);
      const double t = 0.1 + 0.44 * cloud + 0.38 * vein * strength + 0.14 * hair;
      line[x] = Ramp(t, stops, 6).rgb();
    }
  }
  // A faint polish: a broad sheen from the top left.
  QPainter p;
  BeginSmooth(p, image);
  QRadialGradient sheen(QPointF(w * 0.2, h * 0.1), w * 0.9);
  sheen.setColorAt(0, QColor(190, 210, 255, 26));
  sheen.setColorAt(1, QColor(190, 210, 255, 0));
  p.fillRect(image.rect(), sheen);
  p.end();
  return image;
}

QImage DrawStone() {
  QImage image = BlankPicture({PictureName::Stone, 0}, Qt::black);
  const int w = image.width(), h = image.height();
  // Courses of dressed stone blocks, each course shifted against the one above, with sunken
  // mortar joints and edges worn a little irregular.
  constexpr double kCourse = 46;
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const int course = static_cast<int>(y / kCourse);
    const double blockWidth = 74 + 34 * Lattice(course, 0, 3);
    const double shift = blockWidth * (0.3 + 0.5 * Lattice(course, 1, 3));
    for (int x = 0; x < w; ++x) {
      const double bx = std::fmod(x + shift, blockWidth);
      const int block = static_cast<int>((x + shift) / blockWidth);
      const double by = y - course * kCourse;
      const double wear = 1.6 * (Fractal(x / 9.0, y / 9.0, 2, 41) - 0.5);
      const double left = bx + wear, top = by + wear;
      const double right = blockWidth - bx - wear, bottom = kCourse - by - wear;
      const double edge = std::min(std::min(left, right), std::min(top, bottom));

      const double tint = 86 + 26 * (Lattice(block, course, 5) - 0.5);
      const double mottle = Fractal(x / 26.0, y / 26.0, 4, 53) - 0.5;
      const double grain = Lattice(x, y, 77);
      double v = tint + 46 * mottle + 14 * (grain - 0.5);
      if (grain > 0.985) v += 28;  // light flecks
      if (grain < 0.015) v -= 26;  // dark flecks
      if (edge < 1.6) {
        v = 34 + 10 * mottle;  // the mortar
      } else if (edge < 4.5) {
        // The bevel: light falls on the top and left faces, the bottom and right are in shade.
        const double lift = (4.5 - edge) / 2.9;
        const bool lit = edge == std::min(left, top);
        v += lit ? 26 * lift : -30 * lift;
      }
      const int g = std::clamp(static_cast<int>(v), 0, 255);
      line[x] = qRgb(std::min(255, g + 3), g + 1, std::max(0, g - 3));
    }
  }
  QPainter p;
  BeginSmooth(p, image);
  // Light falls from above: a soft shade toward the bottom, a bevelled top edge.
  QLinearGradient shade(0, 0, 0, h);
  shade.setColorAt(0, QColor(255, 255, 255, 16));
  shade.setColorAt(0.45, QColor(0, 0, 0, 0));
  shade.setColorAt(1, QColor(0, 0, 0, 96));
  p.fillRect(image.rect(), shade);
  p.fillRect(QRectF(0, 0, w, 1), QColor(255, 255, 255, 90));
  p.fillRect(QRectF(0, 1, w, 1), QColor(255, 255, 255, 40));
  p.fillRect(QRectF(0, 2, w, 2), QColor(0, 0, 0, 50));
  p.end();
  return image;
}

}  // namespace korvu
