// The drawing function of each picture name, and the few painting tools they share. Every
// function returns its picture at the size pictures.h gives, in Format_RGB32.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "platform/pictures.h"

namespace korvu {

// tiles.cpp
QImage DrawColourBox(int colour);
QImage DrawTargetImg(int colour);
QImage DrawGlowBox(int frame);
// masks.cpp
QImage DrawPerfBox(int frame);
QImage DrawLvUpMask(int frame);
// streaks.cpp: any of the eight streak names.
QImage DrawStreak(PictureName name);
// icons.cpp
QImage DrawLvArrow();
QImage DrawLVScorePic(int rating);
// digits.cpp
QImage DrawTBox();
// backgrounds.cpp
QImage DrawMyBKrnd();
QImage DrawMyBkrnd2();
QImage DrawMarble();
QImage DrawStone();
// panel.cpp
QImage DrawTargetPanel();
QImage DrawEchoBar();
QImage DrawTotalScoreBar();
QImage DrawHandsMadeBar();
QImage DrawLvBoxBack();
// buttons.cpp
QImage DrawMainMenuButton();
QImage DrawPanelButton(int index);

// A picture of the size of `picture`, filled with `fill`.
QImage BlankPicture(PictureRef picture, QColor fill);
// A painter with antialiasing switched on.
void BeginSmooth(QPainter& painter, QImage& image);
// The captions' face (Liberation Sans) at a pixel size, whatever the screen's resolution.
QFont SansFont(int pixelSize, bool bold);
// a + (b - a) * t, channel by channel.
QColor Mix(QColor a, QColor b, double t);
// Text with a soft dark shadow below it, aligned in `box`.
void DrawEngraved(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                  QColor colour, int flags);

}  // namespace korvu
