// The digit sheet of the floating score. Row d (1 to 9, then 0 as the tenth row, then a row of
// commas) and column k hold one glyph in a cell of 173 x 220.4 twips starting at
// x = 20 + 173k, y = 220.4(d - 1) + 19d twips. The columns fade from white to nearly black, and
// the sheet is black elsewhere because it is ORed onto the board.
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <array>
#include <cmath>

#include "assets/picture_drawing.h"

namespace korvu {

namespace {

constexpr double kTwips = 15;
constexpr std::array<int, 7> kColumnLevel = {255, 214, 174, 136, 98, 62, 30};

QRectF DigitCell(int d, int k) {
  return {(20 + 173.0 * k) / kTwips, (220.4 * (d - 1) + 19.0 * d) / kTwips, 173 / kTwips,
          220.4 / kTwips};
}

// Where a digit's glyph stands in its cell: its left edge and baseline, from the cell's centre.
QPointF GlyphOffset(const QFont& font, const QString& glyph, const QRectF& cell) {
  const QFontMetricsF metrics(font);
  const double inkHeight = metrics.tightBoundingRect(QStringLiteral("0")).height();
  const double baseline = std::round(cell.center().y() + inkHeight / 2);
  const QRectF ink = metrics.tightBoundingRect(glyph);
  return {-ink.center().x(), baseline - cell.center().y()};
}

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
      const QRectF cell = DigitCell(d, k);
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

// The outline under the floating score: the board beneath each digit is ANDed with this before
// the digit is ORed over it, so the white digits stand out on the tiles' white numbers. Each
// digit's glyph, placed as in TBox around its cell's centre, is widened by a pixel and a half all
// round, black in column 0 and lighter in the columns where the digit fades.
QImage DrawTBoxMask() {
  QImage image = BlankPicture({PictureName::TBoxMask, 0}, Qt::white);
  QPainter p;
  BeginSmooth(p, image);
  const QFont digits = SansFont(17, true);
  constexpr double kCellW = 270 / kTwips, kCellH = 315 / kTwips;
  for (int d = 1; d <= 10; ++d) {
    const QString glyph = QString::number(d % 10);
    for (int k = 0; k < 7; ++k) {
      const QRectF sheetCell = DigitCell(d, k);
      const QPointF at = GlyphOffset(digits, glyph, sheetCell);
      const QRectF cell(kCellW * k, kCellH * (d - 1), kCellW, kCellH);
      QPainterPath path;
      path.addText(cell.center() + at, digits, glyph);
      const int level = 255 - kColumnLevel[static_cast<std::size_t>(k)];
      const QColor ink(level, level, level);
      p.save();
      p.setClipRect(cell);
      p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.setBrush(ink);
      p.drawPath(path);
      p.restore();
    }
  }
  p.end();
  return image;
}

}  // namespace korvu
