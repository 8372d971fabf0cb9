// The digit sheet of the floating score. Row d (1 to 9, then 0 as the tenth row, then a row of
// commas) and column k hold one glyph in a cell of 173 x 220.4 twips starting at
// x = 20 + 173k, y = 220.4(d - 1) + 19d twips. The columns fade from white to nearly black, and
// the sheet is black elsewhere because it is ORed onto the board.
#include <QFontMetricsF>
#include <QLinearGradient>
#include <array>
#include <cmath>

#include "assets/picture_drawing.h"

namespace korvu {

namespace {

constexpr double kTwips = 15;
constexpr std::array<int, 7> kColumnLevel = {255, 214, 174, 136, 98, 62, 30};

}  // namespace

QImage DrawTBox() {
  QImage image = BlankPicture({PictureName::TBox, 0}, Qt::black);
  QPainter p;
  BeginSmooth(p, image);
  const QFont digits = SansFont(17, true);
  const QFont commas = SansFont(22, true);
  // Every digit stands on one baseline, its ink centred in the cell's height.
  const double inkHeight = QFontMetricsF(digits).tightBoundingRect(QStringLiteral("0")).height();
  for (int d = 1; d <= 11; ++d) {
    const bool comma = d == 11;
    const QString glyph = comma ? QStringLiteral(",") : QString::number(d % 10);
    const QFontMetricsF metrics(comma ? commas : digits);
    for (int k = 0; k < 7; ++k) {
      const QRectF cell((20 + 173.0 * k) / kTwips, (220.4 * (d - 1) + 19.0 * d) / kTwips,
                        173 / kTwips, 220.4 / kTwips);
      // A pixel's margin inside the cell, so a stretched copy of one cell never picks up its
      // neighbour's ink.
      const QRectF inside = cell.adjusted(1, 1, -1, -1);
      const double baseline = std::round(cell.center().y() + inkHeight / 2);
      const QRectF ink = metrics.tightBoundingRect(glyph);
      const double left = cell.center().x() - ink.center().x();
      const int level = kColumnLevel[static_cast<std::size_t>(k)];
      QLinearGradient shade(0, baseline - inkHeight, 0, baseline);
      shade.setColorAt(0, QColor(level, level, level));
      shade.setColorAt(1, Mix(QColor(level, level, level), Qt::black, 0.18));
      p.save();
      p.setClipRect(inside);
      p.setFont(comma ? commas : digits);
      p.setPen(QPen(QBrush(shade), 1));
      p.drawText(QPointF(left, comma ? baseline - 3 : baseline), glyph);
      p.restore();
    }
  }
  p.end();
  return image;
}

}  // namespace korvu
