#include "platform/qt_canvas.h"

namespace korvu {

QtCanvas::QtCanvas(int widthPx, int heightPx, Rgb background, const PictureSource* pictures)
    : m_image(widthPx, heightPx, QImage::Format_RGB32), m_back(background), m_pictures(pictures) {}
void QtCanvas::Resize(int widthPx, int heightPx) { m_image = QImage(widthPx, heightPx, QImage::Format_RGB32); }
void QtCanvas::SetBackColor(Rgb colour) { m_back = colour; }
void QtCanvas::SetBackgroundPicture(const QImage* picture) { m_backgroundPicture = picture; }
void QtCanvas::Cls() {}
void QtCanvas::SetCurrent(double x, double y) { m_x = x; m_y = y; }
void QtCanvas::SetForeColor(Rgb colour) { m_fore = colour; }
void QtCanvas::SetFont(const Font& font) { m_font = ToQFont(font); }
void QtCanvas::SetDrawWidth(int pixels) { m_drawWidth = pixels; }
void QtCanvas::Print(std::string_view) {}
double QtCanvas::TextWidth(std::string_view) { return 0; }
void QtCanvas::Line(double, double, double, double, Rgb, LineKind) {}
void QtCanvas::Circle(double, double, double, Rgb, double, double) {}
void QtCanvas::PSet(double, double, Rgb) {}
void QtCanvas::PaintPicture(PictureRef, double, double, RasterOp) {}
void QtCanvas::PaintPicture(PictureRef, double, double, double, double, RasterOp) {}
void QtCanvas::PaintPicture(PictureRef, double, double, double, double, double, double, double, double, RasterOp) {}
void QtCanvas::Blit(const Canvas&, RectPx, RectPx, RasterOp) {}
void RegisterFontSubstitutions() {}
QFont ToQFont(const Font&) { return QFont(); }

}  // namespace korvu
