// Every picture of the game, drawn by code with QPainter once, when the object is made.
#pragma once

#include <QImage>
#include <array>
#include <vector>

#include "platform/qt_canvas.h"

namespace korvu {

class QtPictures final : public PictureSource {
 public:
  QtPictures();
  const QImage& Image(PictureRef picture) const override;
  // Every picture by name and index, in the order of the names.
  static std::vector<PictureRef> All();

 private:
  std::array<std::vector<QImage>, kPictureNames> m_images;
};

// One drawing function per picture name; each returns the picture at its size.
QImage DrawPicture(PictureRef picture);

}  // namespace korvu
