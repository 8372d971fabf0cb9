/*
 * Draws the game's canvas into a QImage: coordinates arrive in twips and Px turns them into
 * pixels, while shapes and text go through a QPainter that Begin scales by m_scale, so they land
 * in the image's device pixels. Pictures and other canvases go through Combine, which paints
 * unscaled, so their rectangles first pass through DeviceRect. Combine maps the game's raster
 * operations to Qt modes and resamples by nearest neighbour when sizes differ. The free functions
 * paint canvases on widgets and prepare fonts.
 */
#include "platform/qt_canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace korvu {

namespace {

// Every coordinate except Blit's pixel rectangles is divided by this; TextWidth multiplies by it
// to answer in twips.
constexpr double kTwipsPerPixel = 15;

// Half-way values round up, so a shape moved by whole pixels keeps its shape.
int RoundPx(double pixels) {
  // Example: 22.5 gives 23 and -22.5 gives -22, where std::round would give -23.
  return static_cast<int>(std::floor(pixels + 0.5));
}

int Px(double twips) {
  // Example: 457 twips are 30.47 pixels, so 30.
  return RoundPx(twips / kTwipsPerPixel);
}

QColor ToQColor(Rgb colour) {
  return QColor(std::clamp(colour.r, 0, 255), std::clamp(colour.g, 0, 255),
                std::clamp(colour.b, 0, 255));
}

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QPainter::CompositionMode ModeOf(RasterOp op) {
  switch (op) {
    case RasterOp::And:
      return QPainter::RasterOp_SourceAndDestination;
    case RasterOp::Or:
      return QPainter::RasterOp_SourceOrDestination;
    case RasterOp::Xor:
      return QPainter::RasterOp_SourceXorDestination;
    case RasterOp::Lighten:
      return QPainter::CompositionMode_Screen;
    case RasterOp::Copy:
      break;
  }
  // Copy, and any unlisted value, replaces the destination pixel; Lighten blends instead of
  // combining bits.
  return QPainter::CompositionMode_Source;
}

// Each destination pixel takes the source pixel under its centre (nearest neighbour): a stretch
// never invents colours, so masks keep their exact bits. The source rectangle may be fractional.
QImage Resample(const QImage& source, const QRectF& from, QSize size) {
  QImage out(size, QImage::Format_RGB32);
  // Source pixels per output pixel: a 34-wide source stretched to 68 gives 0.5, so output columns
  // 0 and 1 sample 0.25 and 0.75, both source column 0.
  const double stepX = from.width() / size.width();
  const double stepY = from.height() / size.height();
  std::vector<int> columns(static_cast<std::size_t>(size.width()));
  for (int i = 0; i < size.width(); ++i) {
    const int c = static_cast<int>(std::floor(from.x() + (i + 0.5) * stepX));
    columns[static_cast<std::size_t>(i)] = std::clamp(c, 0, source.width() - 1);
  }
  for (int j = 0; j < size.height(); ++j) {
    const int r = static_cast<int>(std::floor(from.y() + (j + 0.5) * stepY));
    const auto* in =
        reinterpret_cast<const QRgb*>(source.constScanLine(std::clamp(r, 0, source.height() - 1)));
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(j));
    for (int i = 0; i < size.width(); ++i)
      row[i] = in[columns[static_cast<std::size_t>(i)]];
  }
  return out;
}

// Combines the source rectangle `from` (pixels) of `source` into `to` of `target` with a raster
// operation. The raster modes act on the bits only when nothing is scaled, so a stretched source
// is resampled first.
void Combine(QImage& target, const QRect& to, const QImage& source, const QRectF& from,
             RasterOp op) {
  if (to.width() <= 0 || to.height() <= 0 || from.width() <= 0 || from.height() <= 0) return;
  if (source.isNull()) return;
  // Pictures drawn with transparency are laid down opaque, as the game's bitmaps are.
  const QImage rgb = source.format() == QImage::Format_RGB32
                         ? source
                         : source.convertToFormat(QImage::Format_RGB32);
  // This painter has no scale, so `to` must already be in device pixels, which is why every caller
  // passes it through DeviceRect.
  QPainter painter(&target);
  painter.setCompositionMode(ModeOf(op));
  const QRect whole = from.toRect();
  // Only a whole-pixel source of the target's exact size is copied directly; (0,0,34,34) into 68 x
  // 68, or a fractional source, goes through Resample.
  if (QRectF(whole) == from && whole.size() == to.size()) {
    // A picture drawn for a dense screen is copied pixel for pixel, whatever scale it tells.
    if (rgb.devicePixelRatio() == 1) {
      painter.drawImage(to.topLeft(), rgb, whole);
    } else {
      // With both rectangles given, the painter lays the source exactly over the target, so the
      // ratio cannot shrink it.
      painter.drawImage(QRectF(to), rgb, QRectF(whole));
    }
  } else {
    // Resample's output has the target's size and a ratio of 1, so the raster mode meets
    // destination pixels one to one.
    painter.drawImage(to.topLeft(), Resample(rgb, from, to.size()));
  }
}

}  // namespace

QtCanvas::QtCanvas(int widthPx, int heightPx, Rgb background, const PictureSource* pictures)
    : m_image(widthPx, heightPx, QImage::Format_RGB32),
      m_width(widthPx),
      m_height(heightPx),
      m_back(background),
      m_pictures(pictures),
      m_font(ToQFont({"MS Sans Serif", 8.25, false})) {
  m_image.fill(ToQColor(m_back));
}

void QtCanvas::Resize(int widthPx, int heightPx) {
  m_width = widthPx;
  m_height = heightPx;
  // The image is the logical size times the scale, 100 x 50 at 2 being 200 x 100; old pixels are
  // copied unstretched at the top-left, so growing shows background and shrinking crops.
  QImage resized(RoundPx(widthPx * m_scale), RoundPx(heightPx * m_scale), QImage::Format_RGB32);
  resized.fill(ToQColor(m_back));
  QPainter painter(&resized);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(0, 0, m_image);
  painter.end();
  m_image = std::move(resized);
}

void QtCanvas::SetScale(double scale) {
  if (!(scale > 0) || scale == m_scale) return;
  QImage scaled(RoundPx(m_width * scale), RoundPx(m_height * scale), QImage::Format_RGB32);
  scaled.fill(ToQColor(m_back));
  QPainter painter(&scaled);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRectF(scaled.rect()), m_image);
  painter.end();
  m_image = std::move(scaled);
  m_scale = scale;
}

void QtCanvas::Begin(QPainter& painter) {
  painter.begin(&m_image);
  if (m_scale != 1) painter.scale(m_scale, m_scale);
}

QRect QtCanvas::DeviceRect(const QRect& pixels) const {
  if (m_scale == 1) return pixels;
  // Edges are rounded, not sizes, so neighbours tile without gaps: at scale 1.5, x 1 width 1 gets
  // edges 2 and 3, and x 2 width 1 gets edges 3 and 5.
  const int left = RoundPx(pixels.x() * m_scale);
  const int top = RoundPx(pixels.y() * m_scale);
  return QRect(left, top, RoundPx((pixels.x() + pixels.width()) * m_scale) - left,
               RoundPx((pixels.y() + pixels.height()) * m_scale) - top);
}

void QtCanvas::SetBackColor(Rgb colour) {
  m_back = colour;
}

void QtCanvas::SetBackgroundPicture(const QImage* picture) {
  // Only the pointer is kept, so the image must stay alive while Cls may paint it; each setter
  // clears the other's choice.
  m_backgroundPicture = picture;
  m_backgroundRef.reset();
}

void QtCanvas::SetBackgroundPicture(PictureRef picture) {
  m_backgroundPicture = nullptr;
  m_backgroundRef = picture;
}

void QtCanvas::Cls() {
  m_image.fill(ToQColor(m_back));
  const QImage* back = m_backgroundRef ? Picture(*m_backgroundRef) : m_backgroundPicture;
  if (back != nullptr) {
    // The picture is laid at its natural size, its pixels divided by its ratio: 422 x 430 at ratio
    // 2 covers 211 x 215.
    const QSize natural = (QSizeF(back->size()) / back->devicePixelRatio()).toSize();
    Combine(m_image, DeviceRect(QRect(QPoint(0, 0), natural)), *back, QRectF(back->rect()),
            RasterOp::Copy);
  }
  m_x = 0;
  m_y = 0;
}

void QtCanvas::SetCurrent(double x, double y) {
  m_x = x;
  m_y = y;
}

void QtCanvas::SetForeColor(Rgb colour) {
  m_fore = colour;
}

void QtCanvas::SetFont(const Font& font) {
  m_font = ToQFont(font);
}

void QtCanvas::SetDrawWidth(int pixels) {
  m_drawWidth = std::max(pixels, 1);
}

void QtCanvas::Print(std::string_view text) {
  QPainter painter;
  Begin(painter);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(m_font);
  painter.setPen(ToQColor(m_fore));
  const QFontMetricsF metrics(m_font, &m_image);
  // The current position is the top of the text; the baseline is drawn an ascent below it.
  painter.drawText(QPointF(Px(m_x), Px(m_y) + metrics.ascent()), ToQString(text));
}

double QtCanvas::TextWidth(std::string_view text) {
  return QFontMetricsF(m_font, &m_image).horizontalAdvance(ToQString(text)) * kTwipsPerPixel;
}

QRect QtCanvas::PenBand(int x1, int y1, int x2, int y2) const {
  // A pen of w pixels covers w pixels across its path, centred on it (the extra pixel of an even
  // pen falls right or below).
  const int before = (m_drawWidth - 1) / 2;
  // Example: a pen of 3 covers 9..11 around 10, a pen of 2 covers 10..11; both corners of the
  // rectangle are inclusive.
  const int after = m_drawWidth / 2;
  return QRect(QPoint(std::min(x1, x2) - before, std::min(y1, y2) - before),
               QPoint(std::max(x1, x2) + after, std::max(y1, y2) + after));
}

void QtCanvas::Line(double x1, double y1, double x2, double y2, Rgb colour, LineKind kind) {
  const int left = Px(x1), top = Px(y1), right = Px(x2), bottom = Px(y2);
  QPainter painter;
  Begin(painter);
  const QColor c = ToQColor(colour);
  switch (kind) {
    case LineKind::Line: {
      QPen pen(c, m_drawWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
      painter.setPen(pen);
      painter.drawLine(QPoint(left, top), QPoint(right, bottom));
      break;
    }
    case LineKind::Box:
      // Each side is a pen-wide band and the corners overlap; with left 10, right 20 and pen 1 the
      // top band covers 11 pixels.
      painter.fillRect(PenBand(left, top, right, top), c);
      painter.fillRect(PenBand(left, bottom, right, bottom), c);
      painter.fillRect(PenBand(left, top, left, bottom), c);
      painter.fillRect(PenBand(right, top, right, bottom), c);
      break;
    case LineKind::FilledBox:
      // Both corners are inside the box, and its outline is drawn with the pen too.
      painter.fillRect(PenBand(left, top, right, bottom), c);
      break;
  }
}

void QtCanvas::Circle(double x, double y, double radius, Rgb colour, double start, double end) {
  // Centre and radius keep their fractions instead of going through Px, so a circle is not snapped
  // to whole pixels.
  const double r = radius / kTwipsPerPixel;
  const QRectF bounds(x / kTwipsPerPixel - r, y / kTwipsPerPixel - r, 2 * r, 2 * r);
  QPainter painter;
  Begin(painter);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(ToQColor(colour), m_drawWidth, Qt::SolidLine, Qt::FlatCap));
  painter.setBrush(Qt::NoBrush);
  if (start == 0 && end == 0) {
    painter.drawEllipse(bounds);
    return;
  }
  // The arc always runs counter-clockwise, through three o'clock when end is below start.
  double span = end - start;
  // Start and end both zero draw the whole circle. Example: start pi/2 and end 0 give a span of
  // 3pi/2, leaving twelve o'clock and passing nine and six to reach three.
  if (span < 0) span += 2 * std::numbers::pi;
  const auto sixteenths = [](double radians) {
    return static_cast<int>(std::lround(radians * 180 / std::numbers::pi * 16));
  };
  painter.drawArc(bounds, sixteenths(start), sixteenths(span));
}

void QtCanvas::PSet(double x, double y, Rgb colour) {
  const int px = Px(x), py = Px(y);
  QPainter painter;
  Begin(painter);
  if (m_drawWidth <= 3) {
    // Pens up to 3 pixels set a square; a pen of 3 gives the 9 pixels around the point.
    painter.fillRect(PenBand(px, py, px, py), ToQColor(colour));
    return;
  }
  // A wide pen sets a round dot of its width centred on the point.
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ToQColor(colour));
  painter.drawEllipse(QPointF(px + 0.5, py + 0.5), m_drawWidth / 2.0, m_drawWidth / 2.0);
}

void QtCanvas::Polygon(std::span<const PointTw> points, Rgb fill, Rgb edge) {
  QPolygonF shape;
  for (const PointTw& p : points)
    shape << QPointF(p.x / kTwipsPerPixel, p.y / kTwipsPerPixel);
  QPainter painter;
  Begin(painter);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(ToQColor(edge), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(ToQColor(fill));
  painter.drawPolygon(shape);
}

const QImage* QtCanvas::Picture(PictureRef picture) const {
  if (m_pictures == nullptr) return nullptr;
  // Without a source there is no picture and callers draw nothing; the returned image belongs to
  // the source.
  return m_scale == 1 ? &m_pictures->Image(picture) : &m_pictures->Image(picture, m_scale);
}

void QtCanvas::PaintPicture(PictureRef picture, double x, double y, RasterOp op) {
  const QImage* image = Picture(picture);
  if (image == nullptr) return;
  // Natural size in canvas pixels: at scale 2 a 68 x 68 picture of ratio 2 covers 34 x 34, which
  // DeviceRect brings back to 68 x 68, copied one to one.
  const QSize natural = (QSizeF(image->size()) / image->devicePixelRatio()).toSize();
  Combine(m_image, DeviceRect(QRect(QPoint(Px(x), Px(y)), natural)), *image, QRectF(image->rect()),
          op);
}

void QtCanvas::PaintPicture(PictureRef picture, double x, double y, double w, double h,
                            RasterOp op) {
  const QImage* image = Picture(picture);
  if (image == nullptr) return;
  // The whole picture is stretched into w by h twips: 510 twips are 34 pixels.
  Combine(m_image, DeviceRect(QRect(Px(x), Px(y), Px(w), Px(h))), *image, QRectF(image->rect()),
          op);
}

void QtCanvas::PaintPicture(PictureRef picture, double x, double y, double w, double h, double sx,
                            double sy, double sw, double sh, RasterOp op) {
  const QImage* image = Picture(picture);
  if (image == nullptr) return;
  // The source rectangle is in twips of the picture's natural size; this factor turns it into
  // image pixels, so at ratio 2, 150 twips are 20.
  const double from = image->devicePixelRatio() / kTwipsPerPixel;
  Combine(m_image, DeviceRect(QRect(Px(x), Px(y), Px(w), Px(h))), *image,
          QRectF(sx * from, sy * from, sw * from, sh * from), op);
}

void QtCanvas::Blit(const Canvas& source, RectPx to, RectPx from, RasterOp op) {
  const auto* canvas = dynamic_cast<const QtCanvas*>(&source);
  if (canvas == nullptr) return;
  const QRect target =
      DeviceRect(QRect(RoundPx(to.x), RoundPx(to.y), RoundPx(to.w), RoundPx(to.h)));
  QRectF origin(RoundPx(from.x), RoundPx(from.y), RoundPx(from.w), RoundPx(from.h));
  // The origin goes into the source canvas's own device pixels, whose scale may differ from this
  // one's.
  if (canvas->m_scale != 1) origin = canvas->DeviceRect(origin.toRect());
  if (canvas == this) {
    // Within one canvas the blit reads a snapshot, so overlapping rectangles see the pixels as
    // they were before the call.
    const QImage copy = m_image.copy();
    Combine(m_image, target, copy, origin, op);
  } else {
    Combine(m_image, target, canvas->m_image, origin, op);
  }
}

void DrawCanvas(QPainter& painter, QPointF at, const QtCanvas& canvas, double width) {
  const QSizeF size = canvas.LogicalSize();
  if (width < 0) width = size.width();
  const double s = canvas.scale();
  if (s == 1) {
    painter.drawImage(at, canvas.image(), QRectF(0, 0, width, size.height()));
  } else {
    // Painted for a device of the canvas's scale: 100 pixels of a scale-2 canvas take 200 image
    // pixels into 100 logical units.
    painter.drawImage(QRectF(at, QSizeF(width, size.height())), canvas.image(),
                      QRectF(0, 0, width * s, size.height() * s));
  }
}

QRect CoveringPixels(const QtCanvas& canvas, const QRect& device) {
  const double s = canvas.scale();
  if (s == 1 || device.isEmpty()) return device;
  // Starts are floored and ends ceiled, so partly covered pixels count: at scale 1.5, device x 3
  // width 2 gives pixels 2 and 3.
  const int left = static_cast<int>(std::floor(device.x() / s));
  const int top = static_cast<int>(std::floor(device.y() / s));
  const int right = static_cast<int>(std::ceil((device.x() + device.width()) / s));
  const int bottom = static_cast<int>(std::ceil((device.y() + device.height()) / s));
  return QRect(left, top, right - left, bottom - top);
}

void RegisterFontSubstitutions() {
  for (const char* face : {"Arial", "Arial Unicode MS", "MS Sans Serif"}) {
    QFont::insertSubstitution(face, "Liberation Sans");
  }
  QFont::insertSubstitution("Rockwell", "Roboto Slab");
  QFont::insertSubstitution("Terminal", "DejaVu Sans Mono");
}

QFont ToQFont(const Font& font) {
  QFont qfont(QString::fromStdString(font.face));
  // A fixed 96 pixels an inch: 12 points give 16 pixels, and never fewer than 1.
  qfont.setPixelSize(std::max(1, RoundPx(font.points * 96 / 72)));
  qfont.setBold(font.bold);
  qfont.setUnderline(font.underline);
  // The boxes' texts were laid out for a narrow system face; its substitute is drawn narrower
  // so that "Perfect Start!" and "Great Move!" stay inside their boxes.
  if (font.face == "MS Sans Serif") qfont.setStretch(88);
  // Grey-level edges only: coloured fringes would show through the boxes' masks.
  qfont.setStyleStrategy(QFont::NoSubpixelAntialias);
  return qfont;
}

QRect ChangedRect(const QImage& before, const QImage& after) {
  // Rows are compared as 32-bit words, so another depth or a mismatch in size or format reports
  // the whole image.
  if (before.size() != after.size() || before.format() != after.format() || before.depth() != 32) {
    return after.rect();
  }
  const int width = after.width();
  const auto row = [](const QImage& image, int y) {
    return reinterpret_cast<const quint32*>(image.constScanLine(y));
  };
  const auto rowsDiffer = [&](int y) {
    return std::memcmp(row(before, y), row(after, y), sizeof(quint32) * width) != 0;
  };
  int top = 0;
  while (top < after.height() && !rowsDiffer(top))
    ++top;
  if (top == after.height()) return {};
  int bottom = after.height() - 1;
  while (!rowsDiffer(bottom))
    --bottom;
  int left = width, right = -1;
  for (int y = top; y <= bottom; ++y) {
    const quint32* a = row(before, y);
    const quint32* b = row(after, y);
    // Each row searches only left of the leftmost difference so far and right of the rightmost, so
    // the scan narrows as it goes.
    for (int x = 0; x < left; ++x) {
      if (a[x] != b[x]) {
        left = x;
        break;
      }
    }
    for (int x = width - 1; x > right; --x) {
      if (a[x] != b[x]) {
        right = x;
        break;
      }
    }
  }
  // Corners are inclusive: differences at (5,2) and (9,7) give a rectangle 5 wide and 6 high.
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

QFont FitFont(QFont font, const QString& text, double widthPx) {
  // A font sized in points reports a pixel size of -1 and comes back unchanged; ToQFont's fonts
  // are sized in pixels.
  while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > widthPx)
    font.setPixelSize(font.pixelSize() - 1);
  return font;
}

}  // namespace korvu
