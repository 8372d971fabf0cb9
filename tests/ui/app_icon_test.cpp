// The program's icon, drawn at each installed size, and the desktop identity the windows carry.
#include <gtest/gtest.h>

#include <QColor>
#include <QGuiApplication>
#include <QWidget>
#include <cmath>

#include "app/desktop.h"
#include "assets/app_icon.h"
#include "platform/build_info.h"

namespace korvu::test {
namespace {

// The hue range of each tile colour, red to purple.
bool HasTileHue(QColor c, int colour) {
  const std::pair<int, int> hues[5] = {{-15, 12}, {18, 45}, {90, 150}, {200, 245}, {265, 310}};
  if (c.hsvSaturation() < 120 || c.value() < 90) return false;
  int hue = c.hue();
  if (hue > 340) hue -= 360;
  return hue >= hues[colour].first && hue <= hues[colour].second;
}

TEST(AppIcon, EverySizeIsTheWheelOnATransparentGround) {
  for (const int size : kAppIconSizes) {
    const QImage icon = DrawAppIcon(size);
    ASSERT_EQ(icon.size(), QSize(size, size));
    ASSERT_TRUE(icon.hasAlphaChannel());
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
      EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << size;
    // Red at the top, then orange, green, blue and purple clockwise, halfway out along each
    // wedge; the wheel fills the picture to within a sixth of its size.
    const double r = size / 2.0 * 0.84 * (size >= 48 ? 0.875 : 1);
    for (int k = 0; k < 5; ++k) {
      const double a = (90 - 72.0 * k) * M_PI / 180;
      const QPoint at(static_cast<int>(size / 2.0 + 0.6 * r * std::cos(a)),
                      static_cast<int>(size / 2.0 - 0.6 * r * std::sin(a)));
      EXPECT_TRUE(HasTileHue(QColor(icon.pixel(at)), k))
          << size << " colour " << k << " at " << at.x() << "," << at.y();
    }
    int opaque = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        opaque += qAlpha(icon.pixel(x, y)) == 255;
    EXPECT_GT(opaque, size * size / 2) << size;
  }
}

// Drawn at each size, not scaled: on the small icons the upright white gap below the hub covers
// exactly two whole pixel columns, with the blue and green wedges' full colour right beside it.
TEST(AppIcon, SmallSizesKeepTheGapOnWholePixels) {
  for (const int size : kAppIconSizes) {
    if (size >= 64) continue;
    const QImage icon = DrawAppIcon(size);
    const int c = size / 2;
    for (int y = c + size / 8 + 1; y < c + size * 3 / 8 - 1; ++y) {
      for (const int x : {c - 1, c}) {
        const QColor p = QColor::fromRgba(icon.pixel(x, y));
        EXPECT_TRUE(p.alpha() == 255 && p.lightness() >= 235)
            << size << ": gap pixel " << x << "," << y << " is "
            << p.name(QColor::HexArgb).toStdString();
      }
      EXPECT_TRUE(HasTileHue(QColor(icon.pixel(c - 2, y)), 3)) << size << " blue at row " << y;
      EXPECT_TRUE(HasTileHue(QColor(icon.pixel(c + 1, y)), 2)) << size << " green at row " << y;
    }
  }
}

TEST(AppIcon, WindowsCarryTheLaunchersNameAndTheWheel) {
  SetDesktopIdentity();
  EXPECT_EQ(QGuiApplication::desktopFileName().toStdString(), kAppId);
  QWidget window;
  const QIcon icon = window.windowIcon();
  for (const int size : {16, 24, 32, 48, 64})
    EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
  for (const int size : {32, 48, 128}) {
    const QImage shown = icon.pixmap(QSize(size, size)).toImage();
    EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32),
              DrawAppIcon(size).convertToFormat(QImage::Format_ARGB32))
        << size;
  }
}

}  // namespace
}  // namespace korvu::test
