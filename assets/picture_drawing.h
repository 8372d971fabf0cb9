// The drawing function of each picture name, and the few painting tools they share. Every
// function returns its picture at the size pictures.h gives, in Format_RGB32.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include "platform/pictures.h"

namespace korvu {

// tiles.cpp
QImage DrawColourBox(int colour);
// The same tile for a screen of `scale` device pixels a pixel, devicePixelRatio set.
QImage DrawColourBox(int colour, double scale);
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
// A five-pointed star pointing up.
QPainterPath StarPath(QPointF centre, double outer, double inner);
// digits.cpp
QImage DrawTBox();
QImage DrawTBoxMask();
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
// The same looks on any ground and at any size, for pictures that show them elsewhere. Each fills
// `image` (blank, of the ground's colour): a read-out bar with its caption and the well of `strip`;
// the target frame of a picture whose top-left corner is at (left, top) in the game window's
// twips; the level bar from `left` pixels to a socket of `radius` round the gauge's centre.
QImage DrawReadOutBar(QImage image, const QString& caption, const QRectF& strip);
QImage DrawTargetFrame(QImage image, double left, double top);
QImage DrawLevelBar(QImage image, double left, double radius);
// buttons.cpp
QImage DrawMainMenuButton();
QImage DrawPanelButton(int index);
// The parts every picture button shares: the bar (a soft shadow, the orange rim, the brown body
// and its gloss) filling a w x h picture, returning the body's rectangle; the round white icon
// disc; the glyphs of the game window's buttons, printed in the bar's brown on a disc of radius r.
enum class ButtonGlyph { Menu, Save, Discard, Back };
QRectF DrawButtonBar(QPainter& painter, double w, double h);
void DrawIconDisc(QPainter& painter, QPointF centre, double r);
void DrawButtonGlyph(QPainter& painter, QPointF centre, double r, ButtonGlyph glyph);
QColor ButtonGlyphColour();
// menu_buttons.cpp
QImage DrawImgButton(int index);
QImage DrawProfileMenuButton();
QImage DrawContinueButton();
QImage DrawProfileButton(int index);
QImage DrawNewProfileButton(int index);
// menu_pictures.cpp
QImage DrawAboutWheel();
QImage DrawMiniWheel();
QImage DrawImgTotalCorner();
QImage DrawTag(int index);
QImage DrawImgRecordCorner();
QImage DrawHScoreCorner(bool dark);
QImage DrawImgTutorialCorner();
// The five-colour wheel: red, orange, green, blue and purple wedges on a white disc of radius r.
// Small icons ask for whole-pixel gaps between the wedges and a one-pixel rim, and leave out the
// gloss, which would wash out a few pixels of colour.
struct WheelLook {
  double gap = 0;  // the white gaps' width in pixels; 0 for r x 0.07, at least 1
  double rim = 0;  // the rim's width; 0 for r / 40, at least 0.8
  bool gloss = true;
};
void DrawColourWheel(QPainter& painter, QPointF centre, double r, const WheelLook& look = {});
// The tiles' five colours, light, pure and deep: colour 0 red .. 4 purple, tone 0 .. 2.
QColor TileColour(int colour, int tone);
// profile_pictures.cpp
QImage DrawProfileTitle();
// tutorial_pictures.cpp: the tutorial's demonstrations, built from the game's own look.
QImage DrawCLvBox(int fill);
QImage DrawTargetBox(int index);
QImage DrawMultPic(int frame);
QImage DrawEchoPic(int index);
QImage DrawGridPic(int state);

// A picture of the size of `picture`, filled with `fill`. While a PictureScale is alive it has
// that many device pixels a pixel (its devicePixelRatio set), and painters on it draw in its
// pixels all the same.
QImage BlankPicture(PictureRef picture, QColor fill);
class PictureScale {
 public:
  explicit PictureScale(double scale);
  ~PictureScale();
  PictureScale(const PictureScale&) = delete;
  PictureScale& operator=(const PictureScale&) = delete;

 private:
  double m_before;
};
// The density pictures are being drawn at: the live PictureScale's, or 1.
double CurrentPictureScale();
// A picture's size in its own pixels, whatever its density.
double WidthOf(const QImage& image);
double HeightOf(const QImage& image);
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
