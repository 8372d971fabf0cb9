// The side panel's bars: a brown bar with an amber rim and a caption, with a recessed well
// wherever the game window lays a black read-out strip over it.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "assets/picture_drawing.h"
#include "assets/side_panel.h"

namespace korvu {

namespace {

constexpr double kTwips = 15;
const QColor kPanelGrey(68, 68, 68);  // the side panel behind the bars

void DrawBarBody(QPainter& p, const QPainterPath& shape) {
  const QRectF box = shape.boundingRect();
  QLinearGradient fill(0, box.top(), 0, box.bottom());
  fill.setColorAt(0.0, QColor(122, 70, 30));
  fill.setColorAt(0.5, QColor(80, 42, 15));
  fill.setColorAt(1.0, QColor(50, 25, 7));
  QLinearGradient rim(0, box.top(), 0, box.bottom());
  rim.setColorAt(0.0, QColor(255, 186, 80));
  rim.setColorAt(1.0, QColor(168, 80, 12));
  p.setPen(QPen(QBrush(rim), 1.5));
  p.setBrush(fill);
  p.drawPath(shape);
  // A soft sheen over the upper part.
  QPainterPath upper;
  upper.addRect(QRectF(box.left(), box.top(), box.width(), box.height() * 0.48));
  QLinearGradient sheen(0, box.top(), 0, box.top() + box.height() * 0.48);
  sheen.setColorAt(0, QColor(255, 235, 200, 70));
  sheen.setColorAt(1, QColor(255, 235, 200, 8));
  p.setPen(Qt::NoPen);
  p.setBrush(sheen);
  p.drawPath(shape.intersected(upper));
  // A thin inner highlight just under the rim along the top.
  p.save();
  p.setClipPath(upper);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 220, 170, 60), 1));
  p.drawPath(shape.translated(0, 1));
  p.restore();
}

// A recessed well two pixels around a read-out strip: darker inside, shadowed at the top left,
// lit at the bottom right.
void DrawWell(QPainter& p, const QRectF& strip) {
  const QRectF well = strip.adjusted(-2.5, -2.5, 2.5, 2.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(24, 12, 4));
  p.drawRoundedRect(well, 3.5, 3.5);
  QLinearGradient edge(well.topLeft(), well.bottomRight());
  edge.setColorAt(0, QColor(0, 0, 0, 200));
  edge.setColorAt(0.5, QColor(0, 0, 0, 40));
  edge.setColorAt(1, QColor(255, 200, 140, 130));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QBrush(edge), 1));
  p.drawRoundedRect(well.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
  p.fillRect(strip, Qt::black);
}

QPainterPath Rounded(const QRectF& r, double radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

const QColor kCaption(255, 244, 222);

}  // namespace

QImage DrawReadOutBar(QImage image, const QString& caption, const QRectF& strip) {
  QPainter p;
  BeginSmooth(p, image);
  const QRectF bar(0.75, 0.75, WidthOf(image) - 1.5, HeightOf(image) - 1.5);
  DrawBarBody(p, Rounded(bar, 8));
  DrawWell(p, strip);
  DrawEngraved(p, QRectF(10, 0, strip.left() - 12, HeightOf(image) - 1), caption,
               SansFont(15, true), kCaption, Qt::AlignLeft | Qt::AlignVCenter);
  p.end();
  return image;
}

QImage DrawTargetFrame(QImage image, double left, double top) {
  QPainter p;
  BeginSmooth(p, image);
  DrawBarBody(p, Rounded(QRectF(0.75, 0.75, WidthOf(image) - 1.5, HeightOf(image) - 1.5), 9));
  const QRectF label = side_panel::PxOf(side_panel::kTargetLabelStrip, {left, top});
  const QRectF tiles = side_panel::PxOf(side_panel::kTargetTileStrip, {left, top});
  DrawWell(p, label);
  // The target label's own strip is brown; the window paints it, the well frames it.
  p.fillRect(label, QColor(60, 30, 0));
  DrawWell(p, tiles);
  DrawEngraved(p, QRectF(9, 1, label.left() - 11, tiles.top() - 3), QStringLiteral("Target"),
               SansFont(17, true), kCaption, Qt::AlignLeft | Qt::AlignVCenter);
  p.end();
  return image;
}

QImage DrawTargetPanel() {
  const QPointF at = side_panel::kTargetPanelAt;
  return DrawTargetFrame(BlankPicture({PictureName::TargetPanel, 0}, kPanelGrey), at.x(), at.y());
}

QImage DrawEchoBar() {
  return DrawReadOutBar(BlankPicture({PictureName::EchoBar, 0}, kPanelGrey), QStringLiteral("Echo"),
                        side_panel::PxOf(side_panel::kEchoStrip, side_panel::kEchoBarAt));
}

QImage DrawTotalScoreBar() {
  return DrawReadOutBar(BlankPicture({PictureName::TotalScoreBar, 0}, kPanelGrey),
                        QStringLiteral("Total Score"),
                        side_panel::PxOf(side_panel::kScoreStrip, side_panel::kScoreBarAt));
}

QImage DrawHandsMadeBar() {
  return DrawReadOutBar(BlankPicture({PictureName::HandsMadeBar, 0}, kPanelGrey),
                        QStringLiteral("Hands Made"),
                        side_panel::PxOf(side_panel::kHandsStrip, side_panel::kHandsBarAt));
}

QImage DrawLevelBar(QImage image, double left, double radius) {
  QPainter p;
  BeginSmooth(p, image);
  // The gauge's ring (radius 320 twips, pen 4 pixels) is centred at (2995, 385) twips.
  const QPointF centre(2995 / kTwips, 385 / kTwips);
  // The box shows 53 pixels of the picture's height: the bar keeps within them.
  QPainterPath shape = Rounded(QRectF(left + 0.75, 6.5, centre.x() - left, 40), 8);
  shape.addEllipse(centre, radius, radius);
  DrawBarBody(p, shape.simplified());

  // The dark socket the ring and the level's number sit in.
  QRadialGradient socket(centre + QPointF(0, -5), radius * 1.2);
  socket.setColorAt(0, QColor(28, 26, 25));
  socket.setColorAt(1, QColor(6, 5, 4));
  p.setPen(Qt::NoPen);
  p.setBrush(socket);
  p.drawEllipse(centre, radius - 1.2, radius - 1.2);
  QLinearGradient lip(centre + QPointF(-radius, -radius), centre + QPointF(radius, radius));
  lip.setColorAt(0, QColor(0, 0, 0, 210));
  lip.setColorAt(0.55, QColor(0, 0, 0, 40));
  lip.setColorAt(1, QColor(255, 200, 140, 150));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QBrush(lip), 1.2));
  p.drawEllipse(centre, radius - 1.2, radius - 1.2);

  DrawEngraved(p, QRectF(left + 11, 6, 150, 40), QStringLiteral("Current Level"),
               SansFont(15, true), kCaption, Qt::AlignLeft | Qt::AlignVCenter);
  p.end();
  return image;
}

QImage DrawLvBoxBack() {
  return DrawLevelBar(BlankPicture({PictureName::LvBoxBack, 0}, kPanelGrey), 0, 25);
}

}  // namespace korvu
