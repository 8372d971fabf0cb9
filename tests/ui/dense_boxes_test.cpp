// What is laid over the enlarged or dense board: a pop-up box drawn on its own canvas and copied
// onto the board, and the floating score's digits; and the tutorial's demonstration pictures. At
// two device pixels a pixel they must match a drawing made directly at that density, not the
// one-times drawing blown up.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "assets/qt_pictures.h"
#include "platform/qt_canvas.h"
#include "support/dense_images.h"
namespace korvu::test {
namespace {

// A picture drawn at four device pixels a pixel, averaged down to two: the drawing at the finer
// density, independent of how a canvas copies the two-times picture.
QImage Halved(const QImage& image) {
  return Plain(image.scaled(image.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

class DenseBoxesTest : public ::testing::Test {
 protected:
  QtPictures m_pictures;
};

// A box's text is printed on the box's canvas and ORed onto the board. With the box's canvas at
// the board's density the copy is pixel for pixel, as if the text had been printed on the board.
TEST_F(DenseBoxesTest, BoxCopiedOntoTheBoardMatchesTextPrintedOnIt) {
  const Font face{"Arial", 16, false};
  const auto print = [&](QtCanvas& canvas, double x, double y) {
    canvas.SetFont(face);
    canvas.SetForeColor({255, 255, 0});
    canvas.SetCurrent(x, y);
    canvas.Print("Level Up!");
  };
  const auto boxOnBoard = [&](double boxScale) {
    QtCanvas board(160, 50, {0, 0, 0}, nullptr);
    board.SetScale(2);
    board.Cls();
    QtCanvas box(120, 30, {0, 0, 0}, nullptr);
    box.SetScale(boxScale);
    box.Cls();
    print(box, 60, 15);
    board.Blit(box, {10, 10, 120, 30}, {0, 0, 120, 30}, RasterOp::Or);
    return Plain(board.image());
  };
  QtCanvas direct(160, 50, {0, 0, 0}, nullptr);
  direct.SetScale(2);
  direct.Cls();
  print(direct, 150 + 60, 150 + 15);

  const QImage shown = boxOnBoard(2);
  const double toDirect = MeanDifference(shown, Plain(direct.image()));
  const double toStretched = MeanDifference(shown, boxOnBoard(1));
  EXPECT_LT(toDirect, 0.2);
  EXPECT_GT(toStretched, 4 * toDirect + 1.0);
}

// The box's fade mask keeps its exact greys at any density, and its cut corner is as long in the
// dense picture's pixels: a diagonal stair of single device pixels, not of doubled ones.
TEST_F(DenseBoxesTest, FadeMaskCornerIsCutAtTheDensity) {
  const QImage once = Plain(m_pictures.Image({PictureName::PerfBox, 0}));
  const QImage twice = Plain(m_pictures.Image({PictureName::PerfBox, 0}, 2));
  ASSERT_EQ(twice.size(), once.size() * 2);
  const QRgb white = qRgb(255, 255, 255), grey = qRgb(0xBF, 0xBF, 0xBF);
  // clang-format off
  const struct { int x, y; QRgb pixel; } cases[] = {
    {0, 0, white}, {31, 0, white}, {32, 0, grey}, {0, 31, white}, {0, 32, grey},
    {16, 15, white}, {16, 16, grey}, {17, 14, white},
    // The doubled one-times mask leaves (1, 31) and (31, 1) white.
    {1, 30, white}, {1, 31, grey}, {31, 1, grey},
    {twice.width() - 1, twice.height() - 1, white}, {twice.width() / 2, twice.height() / 2, grey},
  };
  // clang-format on
  for (const auto& c : cases)
    EXPECT_EQ(twice.pixel(c.x, c.y), c.pixel) << c.x << ", " << c.y;
  EXPECT_NE(twice, Doubled(once));
}

// The floating score's digits painted from the digit sheet and its outline, as the board paints a
// "250": at two device pixels a pixel they match the same drawing at four halved.
TEST_F(DenseBoxesTest, FloatingScoreMatchesADenserDrawing) {
  const auto paint = [&](double scale) {
    QtCanvas board(60, 30, {40, 90, 200}, &m_pictures);
    board.SetScale(scale);
    board.Cls();
    const int digits[] = {2, 5, 10};
    for (int i = 0; i < 3; ++i) {
      const double x = 30 + 190.3 * i;
      board.PaintPicture({PictureName::TBoxMask, 0}, x + 86.5 - 135, 110.2 + 30 - 157.5, 270, 315,
                         0, 315.0 * (digits[i] - 1), 270, 315, RasterOp::And);
    }
    for (int i = 0; i < 3; ++i) {
      board.PaintPicture({PictureName::TBox, 0}, 30 + 190.3 * i, 30, 173, 220.4, 20,
                         220.4 * (digits[i] - 1) + 19.0 * digits[i], 173, 220.4, RasterOp::Or);
    }
    return Plain(board.image());
  };
  const QImage shown = paint(2);
  const QImage finer = Halved(paint(4));
  const double toFiner = MeanDifference(shown, finer);
  const double toDoubled = MeanDifference(Doubled(paint(1)), finer);
  std::cout << "floating score: to the finer drawing " << toFiner << ", doubled " << toDoubled
            << "\n";
  EXPECT_LT(toFiner, 6.0);
  EXPECT_GT(toDoubled, 1.5 * toFiner + 1.0);
}

// The tutorial's pictures of tiles and read-outs drawn for a dense screen: closer to the same
// picture drawn at four and halved than the one-times picture doubled is.
TEST_F(DenseBoxesTest, TutorialPicturesMatchADenserDrawing) {
  for (const PictureRef picture :
       {PictureRef{PictureName::GridPic, 0}, PictureRef{PictureName::MultPic, 2},
        PictureRef{PictureName::EchoPic, 1}, PictureRef{PictureName::CLvBox, 1},
        PictureRef{PictureName::TargetBox, 2}}) {
    const QImage& once = m_pictures.Image(picture);
    const QImage shown = Plain(m_pictures.Image(picture, 2));
    ASSERT_EQ(shown.size(), once.size() * 2) << static_cast<int>(picture.name);
    const QImage finer = Halved(m_pictures.Image(picture, 4));
    const double toFiner = MeanDifference(shown, finer);
    const double toDoubled = MeanDifference(Doubled(once), finer);
    std::cout << "picture " << static_cast<int>(picture.name) << ": to the finer drawing "
              << toFiner << ", doubled " << toDoubled << "\n";
    EXPECT_LT(toFiner, 6.0) << static_cast<int>(picture.name);
    EXPECT_GT(toDoubled, 1.5 * toFiner + 1.0) << static_cast<int>(picture.name);
  }
}

}  // namespace
}  // namespace korvu::test
