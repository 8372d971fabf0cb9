// The game window's side panel: where its bars, strips and labels lie, in the window's twips, and
// how a read-out's text is printed in its strip. The window, the bars' pictures and the tutorial's
// pictures of the panel all read their places from here.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <string>

#include "platform/qt_canvas.h"

namespace korvu::side_panel {

struct TwipRect {
  double left, top, width, height;
};

// The target: its frame's corner, the label's strip and the strip of the five tiles, the tiles'
// lefts in theirs, and the label's width (its left moves while a new target comes in).
inline constexpr QPointF kTargetPanelAt{120, 120};
inline constexpr TwipRect kTargetLabelStrip{1200, 210, 2055, 255};
inline constexpr TwipRect kTargetTileStrip{240, 600, 3075, 700};
inline constexpr double kTargetTileLefts[5] = {90, 690, 1290, 1890, 2490};
inline constexpr double kTargetLabelWidth = 1575;

// The read-out bars: each bar's corner, its black strip and the text's box inside the strip.
inline constexpr QPointF kEchoBarAt{120, 1560};
inline constexpr TwipRect kEchoStrip{1440, 1660, 1815, 360};
inline constexpr TwipRect kEchoText{120, -45, 1815, 435};
inline constexpr QPointF kScoreBarAt{120, 2565};
inline constexpr TwipRect kScoreStrip{1800, 2640, 1455, 375};
inline constexpr TwipRect kScoreText{-750, -30, 2160, 435};
inline constexpr QPointF kHandsBarAt{120, 3240};
inline constexpr TwipRect kHandsStrip{2160, 3320, 1095, 375};
inline constexpr TwipRect kHandsText{-1340, -30, 2400, 435};

// The one-line hint after a release that made no hand: the strip between the level gauge and the
// Main Menu button.
inline constexpr TwipRect kHintStrip{120, 4645, 3375, 190};
inline constexpr Rgb kHintColour{255, 214, 140};
inline const Font kHintFont{"Arial", 7.5, false};

inline const Font kTargetFont{"Rockwell", 12, false};
inline const Font kReadOutFont{"Arial Unicode MS", 15.75, false};

// A rectangle of the window in the pixels of a picture whose top-left corner lies at `origin`
// twips in the window (the window itself by default).
inline QRectF PxOf(const TwipRect& r, QPointF origin = {}) {
  constexpr double kTwips = 15;
  return {(r.left - origin.x()) / kTwips, (r.top - origin.y()) / kTwips, r.width / kTwips,
          r.height / kTwips};
}

// `label` is placed from the strip's top-left corner and the text centred in it vertically; the
// strip clips it.
inline void StripLabel(QPainter& painter, const QRectF& strip, const QRectF& label,
                       const std::string& text, const Font& font, Rgb colour, Qt::Alignment align) {
  painter.save();
  painter.setClipRect(strip);
  painter.setFont(ToQFont(font));
  painter.setPen(QColor(std::clamp(colour.r, 0, 255), std::clamp(colour.g, 0, 255),
                        std::clamp(colour.b, 0, 255)));
  painter.drawText(label.translated(strip.topLeft()), align | Qt::AlignVCenter,
                   QString::fromStdString(text));
  painter.restore();
}

}  // namespace korvu::side_panel
