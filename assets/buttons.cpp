// The picture buttons: a rounded brown bar with an orange rim and a glossy top, a round white
// icon at its left and a white caption. The bar, the disc and its glyphs serve the menu's buttons
// too.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>

#include "assets/picture_drawing.h"

namespace korvu {

namespace {

using Icon = ButtonGlyph;

void DrawIcon(QPainter& p, QPointF c, double r, Icon icon) {
  DrawIconDisc(p, c, r);
  DrawButtonGlyph(p, c, r, icon);
}

}  // namespace

QColor ButtonGlyphColour() {
  return QColor(120, 58, 14);  // the bar's brown, printed on the white disc
}

void DrawIconDisc(QPainter& p, QPointF c, double r) {
  // The disc: white with a faint shade at its bottom and a crisp edge.
  p.setPen(QPen(QColor(150, 80, 24), 1));
  QRadialGradient disc(c + QPointF(-r * 0.3, -r * 0.4), r * 1.5);
  disc.setColorAt(0, Qt::white);
  disc.setColorAt(0.6, QColor(250, 246, 240));
  disc.setColorAt(1, QColor(208, 196, 182));
  p.setBrush(disc);
  p.drawEllipse(c, r, r);
}

void DrawButtonGlyph(QPainter& p, QPointF c, double r, ButtonGlyph icon) {
  const QColor kGlyph = ButtonGlyphColour();
  const double u = r / 10;  // the glyphs are drawn on a disc of radius 10
  QPen pen(kGlyph, 2.2 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  switch (icon) {
    case Icon::Menu:
      for (int i = -1; i <= 1; ++i) {
        p.drawLine(c + QPointF(-5 * u, 4 * i * u), c + QPointF(5 * u, 4 * i * u));
      }
      break;
    case Icon::Save: {
      // A check mark.
      QPainterPath tick;
      tick.moveTo(c + QPointF(-5 * u, 0.5 * u));
      tick.lineTo(c + QPointF(-1.5 * u, 4.2 * u));
      tick.lineTo(c + QPointF(5.2 * u, -4 * u));
      p.setPen(QPen(kGlyph, 2.6 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPath(tick);
      break;
    }
    case Icon::Discard:
      p.setPen(QPen(kGlyph, 2.6 * u, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(c + QPointF(-4.2 * u, -4.2 * u), c + QPointF(4.2 * u, 4.2 * u));
      p.drawLine(c + QPointF(4.2 * u, -4.2 * u), c + QPointF(-4.2 * u, 4.2 * u));
      break;
    case Icon::Back: {
      // A curved arrow turning back to the left.
      QPainterPath arc;
      arc.moveTo(c + QPointF(-3.5 * u, -2 * u));
      arc.cubicTo(c + QPointF(3 * u, -4.5 * u), c + QPointF(7 * u, 1 * u),
                  c + QPointF(1 * u, 5 * u));
      p.drawPath(arc);
      QPainterPath head;
      head.moveTo(c + QPointF(-6 * u, -2.2 * u));
      head.lineTo(c + QPointF(-1.6 * u, -5.8 * u));
      head.lineTo(c + QPointF(-1.2 * u, 1.2 * u));
      head.closeSubpath();
      p.setPen(QPen(kGlyph, 1 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.setBrush(kGlyph);
      p.drawPath(head);
      break;
    }
  }
}

QRectF DrawButtonBar(QPainter& p, double w, double h) {
  const QRectF bar(1, 1, w - 2, h - 2);
  const double radius = (h - 2) / 2.4;

  // A soft drop shadow just under the bar.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawRoundedRect(bar.translated(0, 1), radius, radius);

  // Orange rim, then the brown body inside it.
  QLinearGradient rim(0, 0, 0, h);
  rim.setColorAt(0, QColor(255, 196, 84));
  rim.setColorAt(0.5, QColor(246, 134, 24));
  rim.setColorAt(1, QColor(196, 92, 8));
  p.setBrush(rim);
  p.drawRoundedRect(bar, radius, radius);
  const QRectF body = bar.adjusted(2, 2, -2, -2);
  QLinearGradient fill(0, body.top(), 0, body.bottom());
  fill.setColorAt(0, QColor(150, 82, 30));
  fill.setColorAt(0.5, QColor(104, 52, 16));
  fill.setColorAt(1, QColor(70, 32, 8));
  p.setBrush(fill);
  p.drawRoundedRect(body, radius - 2, radius - 2);

  // The gloss over the upper half of the body.
  QPainterPath bodyPath;
  bodyPath.addRoundedRect(body, radius - 2, radius - 2);
  QPainterPath upper;
  upper.addRoundedRect(
      QRectF(body.left() + 3, body.top() + 1, body.width() - 6, body.height() * 0.46), radius - 3,
      radius - 3);
  QLinearGradient gloss(0, body.top(), 0, body.top() + body.height() * 0.48);
  gloss.setColorAt(0, QColor(255, 240, 215, 120));
  gloss.setColorAt(1, QColor(255, 240, 215, 18));
  p.setBrush(gloss);
  p.drawPath(upper.intersected(bodyPath));
  return body;
}

namespace {

QImage DrawButton(PictureRef ref, QColor behind, const QString& caption, Icon icon) {
  QImage image = BlankPicture(ref, behind);
  QPainter p;
  BeginSmooth(p, image);
  const QRectF body = DrawButtonBar(p, WidthOf(image), HeightOf(image));
  const double r = body.height() / 2 - 1.5;
  const QPointF centre(body.left() + r + 3, body.center().y());
  DrawIcon(p, centre, r, icon);

  const QRectF text(centre.x() + r + 4, body.top(), body.right() - (centre.x() + r + 4) - 4,
                    body.height());
  DrawEngraved(p, text.translated(0, -0.5), caption, SansFont(15, true), Qt::white,
               Qt::AlignHCenter | Qt::AlignVCenter);
  p.end();
  return image;
}

}  // namespace

QImage DrawMainMenuButton() {
  // Behind it lies the side panel's grey.
  return DrawButton({PictureName::MainMenuButton, 0}, QColor(68, 68, 68),
                    QStringLiteral("Main Menu"), Icon::Menu);
}

QImage DrawPanelButton(int index) {
  static const std::array<const char*, 3> kCaptions = {"Save & Quit", "Quit, Don't Save", "Cancel"};
  static constexpr std::array<Icon, 3> kIcons = {Icon::Save, Icon::Discard, Icon::Back};
  const auto i = static_cast<std::size_t>(index);
  // Behind them lies the leave-game panel's dark green.
  return DrawButton({PictureName::PanelButton, index}, QColor(0, 64, 0),
                    QString::fromUtf8(kCaptions[i]), kIcons[i]);
}

}  // namespace korvu
