// The menu window's and the profile windows' picture buttons: the game window's orange-rimmed
// brown bar with a white caption at the left and the round white icon at the right.
#include <QPainterPath>
#include <array>
#include <cmath>

#include "assets/picture_drawing.h"

namespace korvu {

namespace {

enum class Glyph {
  Star,
  Trophy,
  Question,
  Back,
  Play,
  Hand,
  OutlinedStar,
  Info,
  CirclingArrows,
  Plus,
  Person,
  Cross,
  Power,
  Check,
};

// An arrowhead whose tip is at `tip`, pointing along the unit direction `d`.
QPainterPath ArrowHead(QPointF tip, QPointF d, double length, double halfWidth) {
  const QPointF n(-d.y(), d.x());
  QPainterPath head;
  head.moveTo(tip);
  head.lineTo(tip - d * length + n * halfWidth);
  head.lineTo(tip - d * length - n * halfWidth);
  head.closeSubpath();
  return head;
}

// A point of the circle of radius `r` round `c`, at `degrees` counter-clockwise from the right.
QPointF OnCircle(QPointF c, double r, double degrees) {
  const double a = degrees * M_PI / 180;
  return c + QPointF(r * std::cos(a), -r * std::sin(a));
}

// Draws `glyph` on the disc of radius r round c; u is a tenth of the radius.
void DrawMenuGlyph(QPainter& p, QPointF c, double r, Glyph glyph) {
  const QColor ink = ButtonGlyphColour();
  const double u = r / 10;
  const auto at = [&](double x, double y) { return c + QPointF(x * u, y * u); };
  const auto stroke = [&](double width) {
    p.setPen(QPen(ink, width * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
  };
  const auto fill = [&]() {
    p.setPen(QPen(ink, 0.8 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ink);
  };
  switch (glyph) {
    case Glyph::Star:
      fill();
      p.drawPath(StarPath(at(0, 0.7), 7.4 * u, 3.0 * u));
      break;
    case Glyph::OutlinedStar:
      stroke(1.5);
      p.drawPath(StarPath(at(0, 0.7), 6.9 * u, 2.9 * u));
      break;
    case Glyph::Trophy: {
      // A cup with two handles on a short stem and a flat foot.
      QPainterPath cup;
      cup.moveTo(at(-5, -6.2));
      cup.lineTo(at(5, -6.2));
      cup.cubicTo(at(5, -1.5), at(3, 1.2), at(0.9, 1.6));
      cup.lineTo(at(0.9, 3.6));
      cup.lineTo(at(3.6, 3.6));
      cup.lineTo(at(3.6, 6));
      cup.lineTo(at(-3.6, 6));
      cup.lineTo(at(-3.6, 3.6));
      cup.lineTo(at(-0.9, 3.6));
      cup.lineTo(at(-0.9, 1.6));
      cup.cubicTo(at(-3, 1.2), at(-5, -1.5), at(-5, -6.2));
      cup.closeSubpath();
      fill();
      p.drawPath(cup);
      stroke(1.3);
      QPainterPath handles;
      handles.moveTo(at(-4.8, -4.8));
      handles.cubicTo(at(-8.2, -5.2), at(-7.8, -0.6), at(-3.6, -1));
      handles.moveTo(at(4.8, -4.8));
      handles.cubicTo(at(8.2, -5.2), at(7.8, -0.6), at(3.6, -1));
      p.drawPath(handles);
      break;
    }
    case Glyph::Question: {
      // A hook and a dot.
      QPainterPath hook;
      hook.moveTo(at(-3.6, -3.2));
      hook.cubicTo(at(-3.6, -7.4), at(4.2, -7.6), at(3.9, -3.4));
      hook.cubicTo(at(3.7, -0.8), at(0, -0.6), at(0, 2.0));
      stroke(2.3);
      p.drawPath(hook);
      fill();
      p.drawEllipse(at(0, 5.6), 1.5 * u, 1.5 * u);
      break;
    }
    case Glyph::Back:
      DrawButtonGlyph(p, c, r, ButtonGlyph::Back);
      break;
    case Glyph::Play: {
      QPainterPath triangle;
      triangle.moveTo(at(-3.2, -5.6));
      triangle.lineTo(at(6, 0));
      triangle.lineTo(at(-3.2, 5.6));
      triangle.closeSubpath();
      p.setPen(QPen(ink, 1.6 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.setBrush(ink);
      p.drawPath(triangle);
      break;
    }
    case Glyph::Hand: {
      // A hand pointing right: the index finger out straight, the other fingers curled under
      // it as knuckles, and a cuff at the wrist.
      QPainterPath hand;
      hand.addRoundedRect(QRectF(at(-5.4, -4.4), at(1, 5)), 2.4 * u, 2.4 * u);
      hand.addRoundedRect(QRectF(at(-2, -4.4), at(7.8, -1.5)), 1.45 * u, 1.45 * u);
      for (int k = 0; k < 3; ++k) {
        const double top = -1.1 + 2.05 * k;
        hand.addRoundedRect(QRectF(at(-1, top), at(3.2 - 0.4 * k, top + 1.95)), 0.95 * u, 0.95 * u);
      }
      fill();
      p.drawPath(hand.simplified());
      p.setPen(Qt::NoPen);
      p.drawRoundedRect(QRectF(at(-8.6, -3.4), at(-6.3, 4.4)), 0.6 * u, 0.6 * u);
      break;
    }
    case Glyph::Info: {
      // A lower-case i with a foot serif.
      fill();
      p.drawEllipse(at(0, -5.2), 1.7 * u, 1.7 * u);
      QPainterPath stem;
      stem.moveTo(at(-2.6, -1.8));
      stem.lineTo(at(1.3, -1.8));
      stem.lineTo(at(1.3, 4.6));
      stem.lineTo(at(2.8, 4.6));
      stem.lineTo(at(2.8, 6.4));
      stem.lineTo(at(-2.8, 6.4));
      stem.lineTo(at(-2.8, 4.6));
      stem.lineTo(at(-1.3, 4.6));
      stem.lineTo(at(-1.3, -0.2));
      stem.lineTo(at(-2.6, -0.2));
      stem.closeSubpath();
      p.drawPath(stem);
      break;
    }
    case Glyph::CirclingArrows: {
      // Two arcs chasing each other round the disc, each ending in a head.
      const double radius = 5.4 * u;
      const QRectF box(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
      stroke(1.7);
      for (const double start : {20.0, 200.0}) {
        QPainterPath arc;
        arc.arcMoveTo(box, start);
        arc.arcTo(box, start, 100);
        p.drawPath(arc);
        // The head's tip lies further along the circle; counter-clockwise on screen the tangent
        // at angle a is (-sin a, -cos a).
        const double end = (start + 128) * M_PI / 180;
        const QPointF d(-std::sin(end), -std::cos(end));
        p.setPen(QPen(ink, 0.6 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(ink);
        p.drawPath(ArrowHead(OnCircle(c, radius, start + 140), d, 4.6 * u, 3.4 * u));
        stroke(1.7);
      }
      break;
    }
    case Glyph::Plus:
      stroke(2.6);
      p.drawLine(at(-5, 0), at(5, 0));
      p.drawLine(at(0, -5), at(0, 5));
      break;
    case Glyph::Person: {
      // Head and shoulders.
      fill();
      p.drawEllipse(at(0, -3.4), 2.9 * u, 2.9 * u);
      QPainterPath shoulders;
      shoulders.moveTo(at(-6, 6.2));
      shoulders.cubicTo(at(-6, 0.4), at(6, 0.4), at(6, 6.2));
      shoulders.closeSubpath();
      p.drawPath(shoulders);
      break;
    }
    case Glyph::Cross:
      DrawButtonGlyph(p, c, r, ButtonGlyph::Discard);
      break;
    case Glyph::Power: {
      // A ring open at the top with a bar through the gap.
      const double radius = 5 * u;
      stroke(2.0);
      QPainterPath ring;
      const QRectF box(c.x() - radius, c.y() - radius + 0.6 * u, 2 * radius, 2 * radius);
      ring.arcMoveTo(box, 125);
      ring.arcTo(box, 125, 290);
      p.drawPath(ring);
      p.drawLine(at(0, -6.6), at(0, -0.8));
      break;
    }
    case Glyph::Check:
      DrawButtonGlyph(p, c, r, ButtonGlyph::Save);
      break;
  }
}

QImage DrawMenuButton(PictureRef ref, QColor behind, const QString& caption, Glyph glyph) {
  QImage image = BlankPicture(ref, behind);
  QPainter p;
  BeginSmooth(p, image);
  const QRectF body = DrawButtonBar(p, WidthOf(image), HeightOf(image));
  const double r = body.height() / 2 - 1.5;
  const QPointF centre(body.right() - r - 3, body.center().y());
  DrawIconDisc(p, centre, r);
  DrawMenuGlyph(p, centre, r, glyph);
  const double left = body.left() + 9;
  const QRectF text(left, body.top(), centre.x() - r - 4 - left, body.height());
  DrawEngraved(p, text.translated(0, -0.5), caption, SansFont(15, true), Qt::white,
               Qt::AlignLeft | Qt::AlignVCenter);
  p.end();
  return image;
}

// The menu's column, and the saved-game block inside it, are black.
const QColor kColumn(0, 0, 0);

}  // namespace

QImage DrawImgButton(int index) {
  struct Look {
    const char* caption;
    Glyph glyph;
  };
  static const std::array<Look, 10> kLooks = {{
      {"", Glyph::Star},
      {"Play Game", Glyph::Star},
      {"Hi-Scores", Glyph::Trophy},
      {"Tutorial", Glyph::Question},
      {"Return", Glyph::Back},
      {"New Game", Glyph::Play},
      {"Continue", Glyph::Hand},
      {"Game Basics", Glyph::Star},
      {"Advanced", Glyph::OutlinedStar},
      {"Helpfile", Glyph::Info},
  }};
  // The blank slot is a plain black bar, large enough to hide a pressed button under it.
  if (index == 0) return BlankPicture({PictureName::ImgButton, 0}, Qt::black);
  const Look& look = kLooks[static_cast<std::size_t>(index)];
  return DrawMenuButton({PictureName::ImgButton, index}, kColumn, QString::fromUtf8(look.caption),
                        look.glyph);
}

QImage DrawProfileMenuButton() {
  return DrawMenuButton({PictureName::ProfileMenuButton, 0}, kColumn,
                        QStringLiteral("Profile Menu"), Glyph::CirclingArrows);
}

QImage DrawContinueButton() {
  return DrawMenuButton({PictureName::ContinueButton, 0}, kColumn, QStringLiteral("Continue"),
                        Glyph::Hand);
}

QImage DrawProfileButton(int index) {
  static const std::array<const char*, 4> kCaptions = {"New Profile", "Load Profile",
                                                       "Delete Profile", "Quit Game"};
  static constexpr std::array<Glyph, 4> kGlyphs = {Glyph::Plus, Glyph::Person, Glyph::Cross,
                                                   Glyph::Power};
  const auto i = static_cast<std::size_t>(index);
  // Behind them lies the selection window's deep blue.
  return DrawMenuButton({PictureName::ProfileButton, index}, QColor(0, 0, 50),
                        QString::fromUtf8(kCaptions[i]), kGlyphs[i]);
}

QImage DrawNewProfileButton(int index) {
  // Behind them lies the new-profile window's dark red.
  return DrawMenuButton({PictureName::NewProfileButton, index}, QColor(64, 0, 0),
                        index == 0 ? QStringLiteral("Create!") : QStringLiteral("Cancel"),
                        index == 0 ? Glyph::Check : Glyph::Back);
}

}  // namespace korvu
