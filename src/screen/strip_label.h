// A read-out's text in its strip, as the game window prints its labels; the tutorial's pictures
// of the side panel print theirs with it too.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <string>

#include "platform/qt_canvas.h"

namespace korvu {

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

}  // namespace korvu
