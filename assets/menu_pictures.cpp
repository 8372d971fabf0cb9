// The menu window's pictures: the five-colour wheels, the corner pictures the panes lay their
// titles over, and the achievement tags of the totals pane.
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>

#include "assets/picture_drawing.h"

namespace korvu {

namespace {

// The panes' backgrounds, which the corners fade into along their right and bottom edges.
const QColor kTotalsGround(0, 65, 0);
const QColor kRecordsGround(65, 0, 0);
const QColor kHScoresGround(60, 60, 60);
const QColor kTableBox(12, 12, 12);
const QColor kTutorialGround(0, 65, 65);

// Fills `image` with `ground`, darkened towards the top-left corner down to `deep`: the far
// right and bottom edges keep the pane's own colour so the picture has no seam.
void FillCornerGround(QImage& image, QColor deep, QColor ground) {
  const double w = image.width(), h = image.height();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const double d = std::hypot((x + 0.5) / w, (y + 0.5) / h) / std::hypot(1.0, 1.0) * 1.25;
      const double t = std::clamp(d, 0.0, 1.0);
      // Ease out, so the dark part sits behind the picture's emblem.
      image.setPixel(x, y, Mix(deep, ground, 1 - (1 - t) * (1 - t)).rgb());
    }
  }
  // The last row and column are exactly the pane's colour.
  for (int x = 0; x < image.width(); ++x)
    image.setPixel(x, image.height() - 1, ground.rgb());
  for (int y = 0; y < image.height(); ++y)
    image.setPixel(image.width() - 1, y, ground.rgb());
}

// An emblem pressed into its ground: a dark shadow below right, a light edge above left, and a
// face shaded from `light` to `deep`.
void DrawEmbossed(QPainter& p, const QPainterPath& shape, QColor light, QColor deep, QColor shadow,
                  QColor edge) {
  const QRectF box = shape.boundingRect();
  p.setPen(Qt::NoPen);
  p.setBrush(shadow);
  p.drawPath(shape.translated(2.5, 3));
  p.setBrush(edge);
  p.drawPath(shape.translated(-1.2, -1.2));
  QLinearGradient face(box.topLeft(), box.bottomRight());
  face.setColorAt(0, light);
  face.setColorAt(1, deep);
  p.setBrush(face);
  p.drawPath(shape);
  // A soft sheen over the upper part of the face.
  QPainterPath upper;
  upper.addEllipse(QRectF(box.left() - box.width() * 0.3, box.top() - box.height() * 0.75,
                          box.width() * 1.3, box.height() * 1.15));
  QLinearGradient sheen(0, box.top(), 0, box.top() + box.height() * 0.45);
  sheen.setColorAt(0, QColor(255, 255, 255, 40));
  sheen.setColorAt(1, QColor(255, 255, 255, 6));
  p.setBrush(sheen);
  p.drawPath(shape.intersected(upper));
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
  QPainterPath path;
  bool first = true;
  for (const QPointF point : points) {
    if (first) {
      path.moveTo(point);
    } else {
      path.lineTo(point);
    }
    first = false;
  }
  path.closeSubpath();
  return path;
}

// The capital sigma: two bars joined by a bent stroke, the bars' right ends flared.
QPainterPath SumSign(double left, double top, double right, double bottom) {
  const double t = (bottom - top) * 0.12;  // the bars' thickness
  const double mid = (top + bottom) / 2;
  const double tip = left + (right - left) * 0.56;
  return Polygon({{left, top},
                  {right, top},
                  {right + 3, top + t * 2},
                  {right - 5, top + t * 2},
                  {right - 13, top + t},
                  {left + t * 2.3, top + t},
                  {tip, mid},
                  {left + t * 2.3, bottom - t},
                  {right - 13, bottom - t},
                  {right - 5, bottom - t * 2},
                  {right + 3, bottom - t * 2},
                  {right, bottom},
                  {left, bottom},
                  {left, bottom - t * 0.45},
                  {tip - t * 1.9, mid},
                  {left, top + t * 0.45}});
}

// A star of `arms` narrow spikes, like an asterisk; one spike points straight up.
QPainterPath SpikedStar(QPointF c, double outer, double inner, int arms) {
  QPainterPath path;
  for (int i = 0; i < 2 * arms; ++i) {
    const double a = -M_PI / 2 + i * M_PI / arms;
    const double r = i % 2 == 0 ? outer : inner;
    const QPointF point(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    if (i == 0) {
      path.moveTo(point);
    } else {
      path.lineTo(point);
    }
  }
  path.closeSubpath();
  return path;
}

// The trophy's outline in a box: a deep cup with two looping handles, a stem with a knot, and a
// stepped foot.
QPainterPath TrophyOutline(const QRectF& r) {
  const auto at = [&r](double x, double y) {
    return QPointF(r.left() + x * r.width(), r.top() + y * r.height());
  };
  const auto box = [&at](double x1, double y1, double x2, double y2, double round) {
    QPainterPath path;
    path.addRoundedRect(QRectF(at(x1, y1), at(x2, y2)), round, round);
    return path;
  };
  QPainterPath cup;
  cup.moveTo(at(0.2, 0.04));
  cup.lineTo(at(0.8, 0.04));
  cup.cubicTo(at(0.8, 0.38), at(0.7, 0.54), at(0.54, 0.6));
  cup.lineTo(at(0.46, 0.6));
  cup.cubicTo(at(0.3, 0.54), at(0.2, 0.38), at(0.2, 0.04));
  cup.closeSubpath();
  // One closed body, so only its outer edge is drawn.
  QPainterPath body = cup.united(box(0.455, 0.58, 0.545, 0.84, 0))
                          .united(box(0.4, 0.66, 0.6, 0.71, 3))
                          .united(box(0.33, 0.82, 0.67, 0.9, 2))
                          .united(box(0.26, 0.89, 0.74, 0.97, 2))
                          .simplified();
  // The rim's inner line.
  body.moveTo(at(0.24, 0.1));
  body.lineTo(at(0.76, 0.1));
  // The handles.
  body.moveTo(at(0.205, 0.12));
  body.cubicTo(at(0.02, 0.08), at(0.0, 0.36), at(0.28, 0.44));
  body.moveTo(at(0.795, 0.12));
  body.cubicTo(at(0.98, 0.08), at(1.0, 0.36), at(0.72, 0.44));
  return body;
}

// A bevelled plate with its top-left and bottom-right corners cut, as the game's message boxes.
QPainterPath TagShape(const QRectF& r, double topLeftCut, double bottomRightCut) {
  return Polygon({{r.left() + topLeftCut, r.top()},
                  {r.right(), r.top()},
                  {r.right(), r.bottom() - bottomRightCut},
                  {r.right() - bottomRightCut, r.bottom()},
                  {r.left(), r.bottom()},
                  {r.left(), r.top() + topLeftCut}});
}

// The largest size not above `largest` at which `text` fits in `width`.
QFont FittedFont(const QString& text, double width, int largest, bool bold) {
  int size = largest;
  while (size > 8 && QFontMetricsF(SansFont(size, bold)).horizontalAdvance(text) > width)
    --size;
  return SansFont(size, bold);
}

}  // namespace

void DrawColourWheel(QPainter& p, QPointF c, double r, const WheelLook& look) {
  p.save();
  // The white disc with a soft shade at its lower right and a grey rim.
  QRadialGradient disc(c + QPointF(-r * 0.35, -r * 0.4), r * 1.6);
  disc.setColorAt(0, Qt::white);
  disc.setColorAt(0.55, QColor(246, 246, 246));
  disc.setColorAt(1, QColor(196, 196, 200));
  p.setPen(QPen(QColor(150, 150, 156), look.rim > 0 ? look.rim : std::max(0.8, r / 40)));
  p.setBrush(disc);
  p.drawEllipse(c, r, r);

  // Five wedges, red at the top and the others clockwise, inside a white ring, with white gaps
  // between them and a white hub.
  const double outer = r * 0.84;
  const double hub = r * 0.16;
  const double gap = look.gap > 0 ? look.gap : std::max(1.0, r * 0.07);
  const QRectF box(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer);
  for (int k = 0; k < 5; ++k) {
    QPainterPath wedge;
    wedge.moveTo(c);
    // Qt's angles run counter-clockwise from three o'clock; the first wedge is centred on twelve.
    wedge.arcTo(box, 90 + 36 - 72.0 * k, -72);
    wedge.closeSubpath();
    QRadialGradient shade(c, outer);
    shade.setColorAt(0, Mix(TileColour(k, 0), TileColour(k, 1), 0.5));
    shade.setColorAt(0.45, TileColour(k, 1));
    shade.setColorAt(1, Mix(TileColour(k, 1), TileColour(k, 2), 0.6));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(wedge);
  }
  // The white gaps along the wedges' sides, and the hub.
  QPen spoke(QColor(250, 250, 250), gap, Qt::SolidLine, Qt::FlatCap);
  p.setPen(spoke);
  for (int k = 0; k < 5; ++k) {
    const double a = (90 + 36 - 72.0 * k) * M_PI / 180;
    p.drawLine(c, c + QPointF(outer * 1.02 * std::cos(a), -outer * 1.02 * std::sin(a)));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 250, 250));
  p.drawEllipse(c, hub, hub);
  if (!look.gloss) {
    p.restore();
    return;
  }
  // A gloss over the upper half of the wheel.
  QPainterPath wheel;
  wheel.addEllipse(c, outer, outer);
  QPainterPath lens;
  lens.addEllipse(QRectF(c.x() - outer * 1.3, c.y() - outer * 1.9, outer * 2.6, outer * 1.9));
  QLinearGradient gloss(0, c.y() - outer, 0, c.y());
  gloss.setColorAt(0, QColor(255, 255, 255, 90));
  gloss.setColorAt(1, QColor(255, 255, 255, 10));
  p.setBrush(gloss);
  p.drawPath(wheel.intersected(lens));
  p.restore();
}

QImage DrawAboutWheel() {
  // It sits on the menu column's black.
  QImage image = BlankPicture({PictureName::AboutWheel, 0}, Qt::black);
  QPainter p;
  BeginSmooth(p, image);
  DrawColourWheel(p, QPointF(13, 13), 12.2);
  p.end();
  return image;
}

QImage DrawMiniWheel() {
  QImage image = BlankPicture({PictureName::MiniWheel, 0}, Qt::black);
  QPainter p;
  BeginSmooth(p, image);
  const QPointF c(53, 51);
  // A faint halo round the disc, fading into the black.
  QRadialGradient halo(c, 51);
  halo.setColorAt(0.85, QColor(120, 120, 160, 90));
  halo.setColorAt(1, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(halo);
  p.drawEllipse(c, 51, 51);
  DrawColourWheel(p, c, 46);
  p.end();
  return image;
}

QImage DrawImgTotalCorner() {
  QImage image = BlankPicture({PictureName::ImgTotalCorner, 0}, kTotalsGround);
  FillCornerGround(image, QColor(0, 30, 0), kTotalsGround);
  QPainter p;
  BeginSmooth(p, image);
  // Muted enough that the pane's white lines printed over it stay easy to read.
  DrawEmbossed(p, SumSign(22, 18, 126, 160), QColor(24, 124, 24), QColor(0, 80, 0),
               QColor(0, 16, 0, 190), QColor(80, 180, 80, 120));
  p.end();
  return image;
}

QImage DrawImgRecordCorner() {
  QImage image = BlankPicture({PictureName::ImgRecordCorner, 0}, kRecordsGround);
  FillCornerGround(image, QColor(30, 0, 0), kRecordsGround);
  QPainter p;
  BeginSmooth(p, image);
  const QPointF c(86, 78);
  QPainterPath star = SpikedStar(c, 74, 19, 8);
  // Round the spikes' tips a little.
  QPainterPathStroker round;
  round.setWidth(5);
  round.setJoinStyle(Qt::RoundJoin);
  star = star.united(round.createStroke(star)).simplified();
  DrawEmbossed(p, star, QColor(150, 18, 18), QColor(92, 0, 0), QColor(18, 0, 0, 200),
               QColor(210, 80, 70, 130));
  // A small raised boss at the centre.
  QRadialGradient boss(c + QPointF(-4, -5), 18);
  boss.setColorAt(0, QColor(180, 40, 36));
  boss.setColorAt(1, QColor(100, 0, 0));
  p.setPen(QPen(QColor(60, 0, 0), 1.2));
  p.setBrush(boss);
  p.drawEllipse(c, 12, 12);
  p.end();
  return image;
}

QImage DrawHScoreCorner(bool dark) {
  const PictureRef ref{dark ? PictureName::ImgHScoreDark : PictureName::ImgHScoreCorner, 0};
  const QColor ground = dark ? kTableBox : kHScoresGround;
  QImage image = BlankPicture(ref, ground);
  QPainter p;
  BeginSmooth(p, image);
  const QPainterPath trophy = TrophyOutline(QRectF(18, 8, 168, 162));
  // An engraved line: its shadow just below it, then the line itself. On the table's near-black
  // the same outline is drawn dimmer, so the rows printed over it stay clear.
  const QColor shadow = dark ? QColor(0, 0, 0) : QColor(34, 34, 34);
  const QColor line = dark ? QColor(44, 44, 44) : QColor(112, 112, 112);
  const QColor glint = dark ? QColor(54, 54, 54) : QColor(140, 140, 140);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(shadow, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(trophy.translated(1.2, 1.5));
  QLinearGradient lit(0, 8, 0, 170);
  lit.setColorAt(0, glint);
  lit.setColorAt(1, line);
  p.setPen(QPen(QBrush(lit), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(trophy);
  p.end();
  return image;
}

QImage DrawImgTutorialCorner() {
  QImage image = BlankPicture({PictureName::ImgTutorialCorner, 0}, kTutorialGround);
  FillCornerGround(image, QColor(0, 30, 30), kTutorialGround);
  QPainter p;
  BeginSmooth(p, image);
  // A large slab-serif question mark, fitted into the picture's left part.
  QFont face("Roboto Slab");
  face.setPixelSize(160);
  face.setBold(true);
  QPainterPath glyph;
  glyph.addText(0, 0, face, "?");
  const QRectF box = glyph.boundingRect();
  const double scale = 124 / box.height();
  QTransform fit;
  fit.translate(70 - box.center().x() * scale, 70 - box.center().y() * scale);
  fit.scale(scale, scale);
  glyph = fit.map(glyph);
  // A ring round it, open at the bottom right.
  QPainterPath ring;
  ring.arcMoveTo(QRectF(10, 6, 120, 128), 330);
  ring.arcTo(QRectF(10, 6, 120, 128), 330, 300);
  QPainterPathStroker stroke;
  stroke.setWidth(7);
  stroke.setCapStyle(Qt::RoundCap);
  const QPainterPath emblem = glyph.united(stroke.createStroke(ring)).simplified();
  DrawEmbossed(p, emblem, QColor(24, 128, 128), QColor(0, 84, 84), QColor(0, 16, 16, 190),
               QColor(80, 180, 180, 120));
  p.end();
  return image;
}

QImage DrawTag(int index) {
  struct Look {
    const char* text;
    QColor top, bottom, edge;
    int fontSize;
  };
  static const std::array<Look, 5> kLooks = {{
      {"Great Move!", QColor(30, 150, 30), QColor(0, 78, 0), QColor(0, 255, 0), 16},
      {"Perfect Start!", QColor(20, 150, 150), QColor(0, 76, 80), QColor(0, 255, 255), 16},
      {"Excellent", QColor(200, 190, 20), QColor(120, 112, 0), QColor(255, 255, 0), 17},
      {"Kor-Vu", QColor(40, 40, 40), QColor(0, 0, 0), QColor(230, 230, 230), 28},
      {"", QColor(0, 44, 0), QColor(0, 30, 0), QColor(0, 235, 0), 16},
  }};
  const Look& look = kLooks[static_cast<std::size_t>(std::clamp(index, 0, 4))];
  // The tags are laid on the totals pane's green.
  QImage image = BlankPicture({PictureName::Tag, index}, kTotalsGround);
  QPainter p;
  BeginSmooth(p, image);
  const QRectF outer(0.5, 0.5, WidthOf(image) - 1, HeightOf(image) - 1);
  const QPainterPath shape = TagShape(outer, 15.5, 14.5);
  QLinearGradient face(0, outer.top(), 0, outer.bottom());
  face.setColorAt(0, look.top);
  face.setColorAt(1, look.bottom);
  p.setPen(Qt::NoPen);
  p.setBrush(face);
  p.drawPath(shape);
  // The bevel: lit along the top and left inside the edge, shadowed along the bottom and right.
  const QPainterPath inner = TagShape(outer.adjusted(3, 3, -3, -3), 13, 12);
  QLinearGradient bevel(outer.topLeft(), outer.bottomRight());
  bevel.setColorAt(0, QColor(255, 255, 255, 110));
  bevel.setColorAt(0.45, QColor(255, 255, 255, 20));
  bevel.setColorAt(0.55, QColor(0, 0, 0, 30));
  bevel.setColorAt(1, QColor(0, 0, 0, 130));
  p.setPen(QPen(QBrush(bevel), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawPath(inner);
  // The sheen over the upper half.
  QPainterPath upper;
  upper.addRect(QRectF(outer.left(), outer.top(), outer.width(), outer.height() * 0.45));
  QLinearGradient sheen(0, outer.top(), 0, outer.top() + outer.height() * 0.45);
  sheen.setColorAt(0, QColor(255, 255, 255, 40));
  sheen.setColorAt(1, QColor(255, 255, 255, 8));
  p.setPen(Qt::NoPen);
  p.setBrush(sheen);
  p.drawPath(shape.intersected(upper));
  // The bright edge.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(look.edge, 1.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPath(TagShape(outer.adjusted(0.5, 0.5, -0.5, -0.5), 15, 14));

  const QString text = QString::fromUtf8(look.text);
  if (!text.isEmpty()) {
    const QRectF box = outer.adjusted(6, 1, -6, -2);
    DrawEngraved(p, box, text, FittedFont(text, box.width(), look.fontSize, true), Qt::white,
                 Qt::AlignCenter);
  }
  p.end();
  return image;
}

}  // namespace korvu
