/*
 * Makes blank pictures at the current density and gives the drawing functions their shared tools:
 * a smooth painter, caption fonts, colour mixing and engraved text. PictureScale sets a
 * thread-local density that BlankPicture reads, and restores the previous one when it ends.
 */
#include "assets/picture_drawing.h"

#include <algorithm>
#include <cmath>

namespace korvu {

namespace {
// Thread-local, so a PictureScale on one thread leaves other threads' pictures at their own
// density.
thread_local double g_pictureScale = 1;
}  // namespace

QImage BlankPicture(PictureRef picture, QColor fill) {
  const double s = g_pictureScale;
  if (s == 1) {
    QImage image(PictureWidthPx(picture), PictureHeightPx(picture), QImage::Format_RGB32);
    image.fill(fill);
    return image;
  }
  // Rounds up without counting float noise: 10 x 1.1 gives 11.000000000000002, which would make 12
  // without the 1e-9 but makes 11 with it.
  QImage image(static_cast<int>(std::ceil(PictureWidthPx(picture) * s - 1e-9)),
               static_cast<int>(std::ceil(PictureHeightPx(picture) * s - 1e-9)),
               QImage::Format_RGB32);
  image.fill(fill);
  // With the ratio set, painters keep drawing in the picture's own pixels.
  image.setDevicePixelRatio(s);
  return image;
}

// Saving the old value lets nested scales unwind in reverse order.
PictureScale::PictureScale(double scale) : m_before(g_pictureScale) {
  g_pictureScale = scale;
}

PictureScale::~PictureScale() {
  g_pictureScale = m_before;
}

double CurrentPictureScale() {
  return g_pictureScale;
}

double WidthOf(const QImage& image) {
  // A 60-pixel-wide image at ratio 1.5 gives 40.
  return image.width() / image.devicePixelRatio();
}

double HeightOf(const QImage& image) {
  return image.height() / image.devicePixelRatio();
}

void BeginSmooth(QPainter& painter, QImage& image) {
  painter.begin(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

namespace {

QFont FaceAt(const char* family, int pixelSize, bool bold) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  // Whole-pixel glyph placement keeps small captions crisp in every picture.
  font.setHintingPreference(QFont::PreferFullHinting);
  // Grey edges only: coloured fringes would show wherever a picture is masked or ORed.
  font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
  return font;
}

}  // namespace

QFont SansFont(int pixelSize, bool bold) {
  return FaceAt("Liberation Sans", pixelSize, bold);
}

QColor Mix(QColor a, QColor b, double t) {
  const auto lerp = [t](int x, int y) {
    // The +0.5 rounds to nearest, so channels 0 and 65 at t = 0.5 give 33.
    return std::clamp(static_cast<int>(x + (y - x) * t + 0.5), 0, 255);
  };
  return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                lerp(a.alpha(), b.alpha()));
}

void DrawEngraved(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                  QColor colour, int flags) {
  // Two fading shadow passes go down first, then the text; save and restore keep the caller's font
  // and pen.
  painter.save();
  painter.setFont(font);
  painter.setPen(QColor(0, 0, 0, 110));
  painter.drawText(box.translated(0, 1.5), flags, text);
  painter.setPen(QColor(0, 0, 0, 60));
  painter.drawText(box.translated(1, 2), flags, text);
  painter.setPen(colour);
  painter.drawText(box, flags, text);
  painter.restore();
}

}  // namespace korvu
