// The streaks that rise and fall through the pop-up boxes: one pixel wide, a bright head fading
// into the box's own background colour along its tail, so a streak copied onto the box has no
// visible ends. The upward streak leads with its head at the top, the downward one at the bottom.
#include <algorithm>
#include <cmath>

#include "assets/picture_drawing.h"

namespace korvu {

namespace {

struct StreakColours {
  QColor background;  // the box the streak runs through
  QColor colour;
  bool downward;
};

StreakColours ColoursOf(PictureName name) {
  const QColor yellow(255, 250, 70), green(70, 255, 80), cyan(60, 245, 255), red(255, 52, 40);
  switch (name) {
    case PictureName::XMoveSlash:
      return {QColor(180, 180, 0), yellow, false};
    case PictureName::XMoveSlashUD:
      return {QColor(180, 180, 0), yellow, true};
    case PictureName::NMoveSlash:
      return {QColor(0, 100, 0), green, false};
    case PictureName::NMoveSlashUD:
      return {QColor(0, 100, 0), green, true};
    case PictureName::PerfSlash:
      return {QColor(0, 100, 100), cyan, false};
    case PictureName::PerfSlashUD:
      return {QColor(0, 100, 100), cyan, true};
    case PictureName::LvSlash:
      return {QColor(100, 0, 0), red, false};
    default:
      return {QColor(100, 0, 0), red, true};
  }
}

}  // namespace

QImage DrawStreak(PictureName name) {
  const StreakColours c = ColoursOf(name);
  QImage image = BlankPicture({name, 0}, c.background);
  const int h = image.height();
  for (int i = 0; i < h; ++i) {
    // s runs from the head (0) to the end of the tail (1).
    const double s = (i + 0.5) / h;
    const double head = std::clamp(s / 0.08, 0.45, 1.0);
    const double body = std::pow(1.0 - s, 1.7);
    const double core = std::max(0.0, 1.0 - s / 0.2) * 0.75;
    const QColor lit = Mix(c.colour, Qt::white, core);
    const QColor pixel = Mix(c.background, lit, head * body);
    // A dense picture's streak is as many of its pixels wide.
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, c.downward ? h - 1 - i : i, pixel.rgb());
  }
  return image;
}

}  // namespace korvu
