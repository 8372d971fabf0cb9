// Every picture of the game, drawn by code with QPainter when it is first asked for and kept
// from then on: a window shows without waiting for the pictures of the others.
#pragma once

#include <QImage>
#include <array>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "platform/qt_canvas.h"

namespace korvu {

class QtPictures final : public PictureSource {
 public:
  QtPictures();
  // The picture, drawn now if it has not been yet. The reference stays valid as long as this.
  const QImage& Image(PictureRef picture) const override;
  // The tiles and the pictures a painter draws alone are drawn again for a dense screen or an
  // enlarged board; other pictures come at their one size. Pictures of the last three scales
  // asked for are kept (a board dragged through its sizes asks for a new one every hundredth),
  // so the reference stays valid until a fourth scale is asked for.
  const QImage& Image(PictureRef picture, double scale) const override;
  // Whether the picture has been drawn.
  bool Drawn(PictureRef picture) const;
  // Every picture by name and index, in the order of the names.
  static std::vector<PictureRef> All();

 private:
  // One slot a picture, sized when the object is made so that the references stay put; a null
  // image is a picture not drawn yet (no picture is empty).
  mutable std::array<std::vector<QImage>, kPictureNames> m_images;
  // The options the pictures that show tiles were drawn with.
  mutable std::uint64_t m_optionsGeneration;
  mutable std::map<std::tuple<int, int, double>, QImage> m_scaled;
  mutable std::vector<double> m_recentScales;  // the latest first
};

// One drawing function per picture name; each returns the picture at its size.
QImage DrawPicture(PictureRef picture);
// The tile pictures at `scale` device pixels a pixel (devicePixelRatio set); null for a picture
// that is drawn at one size only.
QImage DrawScaledPicture(PictureRef picture, double scale);

}  // namespace korvu
