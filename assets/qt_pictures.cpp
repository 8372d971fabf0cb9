#include "assets/qt_pictures.h"

namespace korvu {

QtPictures::QtPictures() {
  for (int n = 0; n < kPictureNames; ++n) {
    const auto name = static_cast<PictureName>(n);
    for (int i = 0; i < PictureCount(name); ++i) m_images[n].push_back(DrawPicture({name, i}));
  }
}

const QImage& QtPictures::Image(PictureRef picture) const {
  return m_images[static_cast<std::size_t>(picture.name)][static_cast<std::size_t>(picture.index)];
}

std::vector<PictureRef> QtPictures::All() {
  std::vector<PictureRef> all;
  for (int n = 0; n < kPictureNames; ++n) {
    const auto name = static_cast<PictureName>(n);
    for (int i = 0; i < PictureCount(name); ++i) all.push_back({name, i});
  }
  return all;
}

QImage DrawPicture(PictureRef picture) {
  QImage image(PictureWidthPx(picture), PictureHeightPx(picture), QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

}  // namespace korvu
