// Comparing pictures drawn at a screen's density: the mean difference of two pictures, a picture
// taken as plain device pixels, and a one-times picture stretched as a 200 % screen would show it.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>

namespace korvu::test {

// The mean difference per channel of two pictures of one size (0..255).
inline double MeanDifference(const QImage& a, const QImage& b) {
  EXPECT_EQ(a.size(), b.size());
  if (a.size() != b.size()) return 255;
  double sum = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
             std::abs(qBlue(p) - qBlue(q));
    }
  }
  return sum / (3.0 * a.width() * a.height());
}

// The picture's device pixels, with no density of its own.
inline QImage Plain(QImage image) {
  image.setDevicePixelRatio(1);
  return image.convertToFormat(QImage::Format_RGB32);
}

// Each pixel doubled: how a one-times picture looks stretched onto a 200 % screen.
inline QImage Doubled(const QImage& image) {
  return Plain(image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

}  // namespace korvu::test
