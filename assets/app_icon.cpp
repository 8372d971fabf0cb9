#include "assets/app_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <map>

#include "assets/picture_drawing.h"

namespace korvu {

QImage DrawAppIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  if (size <= 0) return image;
  QPainter p;
  BeginSmooth(p, image);
  // The disc's centre on the pixel grid's middle and its rim on the outermost pixels, so that a
  // small icon has a sharp edge all round. Large icons leave a margin and cast a soft shadow, as
  // desktop icons of that size do.
  const double half = size / 2.0;
  double r = half - 0.5;
  QPointF c(half, half);
  if (size >= 48) {
    const double margin = size / 16.0;
    r = half - margin;
    c = QPointF(half, half - margin * 0.25);
    const QPointF shadowAt = c + QPointF(0, margin * 0.5);
    QRadialGradient shadow(shadowAt, r + margin);
    shadow.setColorAt(r / (r + margin), QColor(0, 0, 0, 90));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(shadowAt, r + margin, r + margin);
  }
  // Below 64 pixels the gaps would fall between pixels: two whole pixels keep the upright gap
  // on the grid (the centre is on a pixel corner), and a one-pixel rim fills the outermost ring.
  WheelLook look;
  if (size < 64) {
    look.gap = 2;
    look.rim = 1;
    look.gloss = size > 24;
  }
  DrawColourWheel(p, c, r, look);
  p.end();
  return image;
}

namespace {

class WheelIconEngine final : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const int side = std::min(rect.width(), rect.height());
    const QPixmap drawn = pixmap(QSize(side, side), mode, state);
    painter->drawPixmap(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2,
                        drawn);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::max(1, std::min(size.width(), size.height()));
    QPixmap& drawn = m_drawn[side];
    if (drawn.isNull()) drawn = QPixmap::fromImage(DrawAppIcon(side));
    return drawn;
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
  }
  QIconEngine* clone() const override { return new WheelIconEngine(*this); }
  QString key() const override { return QStringLiteral("KorVuWheel"); }

 private:
  std::map<int, QPixmap> m_drawn;
};

}  // namespace

QIcon AppIcon() {
  // QIcon takes the engine over.
  return QIcon(new WheelIconEngine);
}

}  // namespace korvu
