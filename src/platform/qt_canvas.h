// The canvas over Qt: a QImage drawn with QPainter. Coordinates arrive in twips and are divided
// by 15 into pixels; Blit rectangles are pixels already. Copy, AND, OR and XOR are raster
// operations on the pixels' bits, as the boxes' masks need.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <optional>

#include "platform/canvas.h"

namespace korvu {

// Where a canvas finds the pixels of a named picture.
class PictureSource {
 public:
  virtual ~PictureSource() = default;
  virtual const QImage& Image(PictureRef picture) const = 0;
  // The picture drawn for a canvas of `scale` device pixels a pixel, its devicePixelRatio telling
  // the scale it was drawn at; a source that draws only at one scale gives the plain picture.
  virtual const QImage& Image(PictureRef picture, double scale) const {
    (void)scale;
    return Image(picture);
  }
};

class QtCanvas final : public Canvas {
 public:
  // A canvas of the given pixel size and background colour; pictures may be null when the canvas
  // never paints one.
  QtCanvas(int widthPx, int heightPx, Rgb background, const PictureSource* pictures);

  // The pixels, in device pixels: scale() of them to a pixel of the canvas's coordinates.
  const QImage& image() const { return m_image; }
  QImage& image() { return m_image; }
  void Resize(int widthPx, int heightPx);
  // Draws at `scale` device pixels a pixel from now on (a high-density screen, an enlarged
  // board): the canvas keeps its size in pixels, the image grows, and what it held is kept,
  // stretched, until drawn again. Texts, lines and shapes are drawn at the device's resolution,
  // and pictures at theirs.
  void SetScale(double scale);
  double scale() const { return m_scale; }
  // The canvas's size in its own pixels.
  QSizeF LogicalSize() const { return QSizeF(m_width, m_height); }
  void SetBackColor(Rgb colour) override;
  // A picture Cls paints after filling with the background colour (a picture box's picture).
  void SetBackgroundPicture(const QImage* picture);
  // The same with a picture of the canvas's source, fetched when Cls first needs it.
  void SetBackgroundPicture(PictureRef picture);

  void Cls() override;
  void SetCurrent(double x, double y) override;
  void SetForeColor(Rgb colour) override;
  void SetFont(const Font& font) override;
  void SetDrawWidth(int pixels) override;
  void Print(std::string_view text) override;
  double TextWidth(std::string_view text) override;
  void Line(double x1, double y1, double x2, double y2, Rgb colour, LineKind kind) override;
  void Circle(double x, double y, double radius, Rgb colour, double start = 0,
              double end = 0) override;
  void PSet(double x, double y, Rgb colour) override;
  void Polygon(std::span<const PointTw> points, Rgb fill, Rgb edge) override;
  void PaintPicture(PictureRef picture, double x, double y, RasterOp op) override;
  void PaintPicture(PictureRef picture, double x, double y, double w, double h,
                    RasterOp op) override;
  void PaintPicture(PictureRef picture, double x, double y, double w, double h, double sx,
                    double sy, double sw, double sh, RasterOp op) override;
  void Blit(const Canvas& source, RectPx to, RectPx from, RasterOp op) override;

 private:
  // The pixels a pen of the current draw width covers along a horizontal or vertical path, or the
  // whole rectangle spanned by two corners widened by the pen.
  QRect PenBand(int x1, int y1, int x2, int y2) const;
  const QImage* Picture(PictureRef picture) const;

  // A painter on the image, scaled to draw in the canvas's pixels.
  void Begin(QPainter& painter);
  // A rectangle of the canvas's pixels in device pixels.
  QRect DeviceRect(const QRect& pixels) const;

  QImage m_image;
  int m_width;
  int m_height;
  double m_scale = 1;
  Rgb m_back;
  const PictureSource* m_pictures;
  const QImage* m_backgroundPicture = nullptr;
  std::optional<PictureRef> m_backgroundRef;
  double m_x = 0, m_y = 0;
  Rgb m_fore{0, 0, 0};
  QFont m_font;
  int m_drawWidth = 1;
};

// Paints a canvas at its size in its own pixels, its device pixels one to one on a device of its
// scale: `width` of its pixels from the left, or all of it.
void DrawCanvas(QPainter& painter, QPointF at, const QtCanvas& canvas, double width = -1);
// A rectangle of a canvas's device pixels as the canvas's own pixels that cover it.
QRect CoveringPixels(const QtCanvas& canvas, const QRect& device);

// The smallest rectangle holding every pixel in which two pictures differ: empty when they are the
// same, the whole of `after` when their sizes or formats differ.
QRect ChangedRect(const QImage& before, const QImage& after);

// Registers the substitutes of the game's font names (Arial, Arial Unicode MS and MS Sans Serif
// by Liberation Sans, Rockwell by Roboto Slab, Terminal by DejaVu Sans Mono). Call once after
// the application object exists.
void RegisterFontSubstitutions();
// A font of the game sized so that a point is 96/72 pixels, whatever the screen's resolution.
QFont ToQFont(const Font& font);
// The font made smaller, a pixel at a time, until the text is no wider than `widthPx`; a name of
// wide letters is shown whole instead of clipped. Never below 6 pixels.
QFont FitFont(QFont font, const QString& text, double widthPx);

}  // namespace korvu
