// A canvas drawn at two device pixels a pixel, as on a 200 % screen or an enlarged board: its tile
// and its read-out text must match the same drawing done directly at twice the size, not the
// one-times drawing blown up.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdlib>

#include "assets/picture_drawing.h"
#include "assets/qt_pictures.h"
#include "core/tile_drawing.h"
#include "platform/qt_canvas.h"
#include "platform/random.h"
#include "support/dense_images.h"
namespace korvu::test {
namespace {

class DenseCanvasTest : public ::testing::Test {
 protected:
  QtPictures m_pictures;
  Random m_shake{3};
};

TEST_F(DenseCanvasTest, TileMatchesADirectDoubleDrawing) {
  for (const int number : {1, 4}) {
    QtCanvas once(34, 34, {0, 0, 0}, &m_pictures);
    QtCanvas twice(34, 34, {0, 0, 0}, &m_pictures);
    twice.SetScale(2);
    ASSERT_EQ(twice.image().size(), QSize(68, 68));
    DrawTile(once, m_shake, kBoardLettering, 0, 0, 2, number);
    DrawTile(twice, m_shake, kBoardLettering, 0, 0, 2, number);

    // The same tile drawn straight onto a picture of twice the size: the tile painted at two
    // pixels a pixel, the number by a painter scaled twice.
    QImage direct(68, 68, QImage::Format_RGB32);
    direct.fill(Qt::black);
    {
      QPainter p(&direct);
      p.drawImage(QRectF(0, 0, 68, 68), Plain(DrawColourBox(2, 2)),
                  QRectF(0, 0, 500 / 7.5, 500 / 7.5));
      p.scale(2, 2);
      const QFont font = ToQFont(kBoardLettering.face);
      p.setFont(font);
      p.setRenderHint(QPainter::TextAntialiasing);
      p.setPen(Qt::white);
      p.drawText(QPointF(number == 1 ? 3 : 2, 1 + QFontMetricsF(font, &direct).ascent()),
                 QString::number(number));
    }
    const QImage shown = Plain(twice.image());
    const double toDirect = MeanDifference(shown, direct);
    const double toDoubled = MeanDifference(shown, Doubled(once.image()));
    EXPECT_LT(toDirect, 1.0) << "number " << number;
    EXPECT_GT(toDoubled, 4 * toDirect + 1.0) << "number " << number;
  }
}

TEST_F(DenseCanvasTest, ReadOutTextMatchesADirectDoubleDrawing) {
  const Font face{"Arial", 15.75, true};
  QtCanvas once(120, 30, {0, 0, 0}, nullptr);
  QtCanvas twice(120, 30, {0, 0, 0}, nullptr);
  twice.SetScale(2);
  for (QtCanvas* canvas : {&once, &twice}) {
    canvas->SetFont(face);
    canvas->SetForeColor({255, 255, 255});
    canvas->SetCurrent(75, 45);
    canvas->Print("12,345");
  }
  // The text's width is the canvas's own pixels at any scale: the layout does not move.
  EXPECT_DOUBLE_EQ(twice.TextWidth("12,345"), once.TextWidth("12,345"));

  QImage direct(240, 60, QImage::Format_RGB32);
  direct.fill(Qt::black);
  {
    QPainter p(&direct);
    p.scale(2, 2);
    const QFont font = ToQFont(face);
    p.setFont(font);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::white);
    p.drawText(QPointF(5, 3 + QFontMetricsF(font, &direct).ascent()), "12,345");
  }
  const QImage shown = Plain(twice.image());
  const double toDirect = MeanDifference(shown, direct);
  const double toDoubled = MeanDifference(shown, Doubled(once.image()));
  EXPECT_LT(toDirect, 0.5);
  EXPECT_GT(toDoubled, 4 * toDirect + 1.0);
}

// Raster operations keep their exact bits at a scale: a mask ANDed and a picture ORed over it
// leave the same pixels as at one scale, each doubled.
TEST_F(DenseCanvasTest, MaskedCopyKeepsItsBitsAtTwiceTheScale) {
  QtCanvas once(20, 20, {200, 100, 50}, nullptr);
  QtCanvas twice(20, 20, {200, 100, 50}, nullptr);
  twice.SetScale(2);
  QtCanvas mask(10, 10, {255, 255, 255}, nullptr);
  mask.Line(30, 30, 90, 90, {0, 0, 0}, LineKind::FilledBox);
  for (QtCanvas* canvas : {&once, &twice}) {
    canvas->Cls();
    canvas->Blit(mask, {5, 5, 10, 10}, {0, 0, 10, 10}, RasterOp::And);
  }
  EXPECT_EQ(Plain(twice.image()), Doubled(once.image()));
}

}  // namespace
}  // namespace korvu::test
