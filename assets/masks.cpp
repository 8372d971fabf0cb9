// The fade masks of the pop-up boxes. A frame is ANDed onto the board (darkening it) and XORed
// onto white (giving the box's brightness), so its pixel values are exact: one grey everywhere
// except two white corner triangles, where the board stays untouched and the box is left out.
#include <array>

#include "assets/picture_drawing.h"

namespace korvu {

namespace {

// Frame k's grey. The board keeps the bits a frame has set and the box gets the others, so each
// grey's bits are a subset of the previous frame's: from frame to frame the board only loses
// bits and the box only gains them, and no pixel flickers on the way in. The board first loses
// bit 6, then bit 7 and then its low bits one by one, while the box gains its high bits first.
constexpr std::array<int, 5> kFrameGrey = {0xBF, 0x3F, 0x1F, 0x0F, 0x00};

// Corner legs in pixels: the box's corner cuts (twips) over fifteen, to the nearest pixel.
QImage DrawMask(PictureName name, int frame, int topLeftLeg, int bottomRightLeg) {
  const PictureRef ref{name, frame};
  const int grey = kFrameGrey[static_cast<std::size_t>(frame)];
  QImage image = BlankPicture(ref, QColor(grey, grey, grey));
  const int w = image.width();
  const int h = image.height();
  const QRgb white = qRgb(255, 255, 255);
  // On a dense picture the legs are as long in the picture's own pixels.
  const double s = image.devicePixelRatio();
  const double topLeft = topLeftLeg * s;
  const double bottomRight = bottomRightLeg * s;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (x + y < topLeft || (w - 1 - x) + (h - 1 - y) < bottomRight) {
        image.setPixel(x, y, white);
      }
    }
  }
  return image;
}

}  // namespace

QImage DrawPerfBox(int frame) {
  return DrawMask(PictureName::PerfBox, frame, 16, 15);
}
QImage DrawLvUpMask(int frame) {
  return DrawMask(PictureName::LvUpMask, frame, 35, 36);
}

}  // namespace korvu
