// The profile selection window's title picture: the game's logo, a white disc with the five
// colours' wedges, above the game's name.
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>

#include "assets/picture_drawing.h"

namespace korvu {

namespace {

const QColor kWindowBlue(0, 0, 50);  // the selection window's background

QFont TitleFont(int pixelSize) {
  QFont font(QStringLiteral("Roboto Slab"));
  font.setPixelSize(pixelSize);
  font.setWeight(QFont::Black);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
  return font;
}

}  // namespace

QImage DrawProfileTitle() {
  QImage image = BlankPicture({PictureName::ProfileTitle, 0}, kWindowBlue);
  QPainter p;
  BeginSmooth(p, image);
  const double w = WidthOf(image);

  // The logo, with a soft blue glow round it.
  const QPointF c(w / 2, 80);
  constexpr double kDisc = 68;
  QRadialGradient glow(c, kDisc + 22);
  glow.setColorAt(0.7, QColor(70, 90, 200, 120));
  glow.setColorAt(1, QColor(0, 0, 50, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(c, kDisc + 22, kDisc + 22);
  DrawColourWheel(p, c, kDisc);

  // The name: each letter in one of the tiles' colours, the hyphen white, with a dark outline and
  // a shadow below.
  const QString name = QStringLiteral("Kor-Vu");
  const QFont font = TitleFont(70);
  const QFontMetricsF metrics(font);
  const double baseline = 226;
  double x = (w - metrics.horizontalAdvance(name)) / 2;
  static constexpr std::array<int, 6> kColour = {0, 1, 2, -1, 3, 4};
  for (int i = 0; i < name.size(); ++i) {
    const QString letter = name.mid(i, 1);
    QPainterPath glyph;
    glyph.addText(QPointF(x, baseline), font, letter);
    const QRectF box = glyph.boundingRect();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 12, 200));
    p.drawPath(glyph.translated(3, 4));
    QLinearGradient fill(0, baseline - metrics.capHeight(), 0, baseline);
    const int k = kColour[static_cast<std::size_t>(i)];
    if (k < 0) {
      fill.setColorAt(0, Qt::white);
      fill.setColorAt(1, QColor(180, 180, 196));
    } else {
      fill.setColorAt(0, TileColour(k, 0));
      fill.setColorAt(0.5, TileColour(k, 1));
      fill.setColorAt(1, TileColour(k, 2));
    }
    p.setPen(QPen(QColor(255, 255, 255, 220), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(glyph);
    // The gloss on the letter's upper half.
    QPainterPath upper;
    upper.addRect(QRectF(box.left() - 2, box.top() - 2, box.width() + 4, box.height() * 0.45 + 2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawPath(glyph.intersected(upper));
    x += metrics.horizontalAdvance(letter);
  }
  p.end();
  return image;
}

}  // namespace korvu
