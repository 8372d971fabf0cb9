// The tutorial's demonstration pictures, built from the game's own look: the game's painter puts
// the tiles, the target tiles, the gauge and the echo read-out's text on Qt canvases exactly
// as the game's screen shows them, over the side panel's bars laid on the tutorial pane's teal.
#include <QPainter>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "assets/picture_drawing.h"
#include "assets/qt_pictures.h"
#include "assets/side_panel.h"
#include "core/game_painter.h"
#include "core/game_state.h"
#include "core/grid.h"
#include "core/tile_drawing.h"
#include "platform/play_options.h"
#include "platform/qt_canvas.h"
#include "platform/random.h"
#include "screen/box_text.h"

namespace korvu {

namespace {

using namespace side_panel;

constexpr double kTwips = 15;
// The tutorial pane's ground, on which the pictures are shown.
const QColor kPane(0, 65, 65);
const Rgb kPaneRgb{0, 65, 65};

// The game's pictures these are built from, each drawn once, when a canvas first asks for it.
class OnDemandPictures final : public PictureSource {
 public:
  const QImage& Image(PictureRef picture) const override {
    const auto [at, added] = m_images.try_emplace({picture.name, picture.index, 1.0});
    if (added) {
      // Drawn at one pixel a pixel even while a dense tutorial picture is being drawn.
      const PictureScale plain(1);
      at->second = DrawPicture(picture);
    }
    return at->second;
  }
  const QImage& Image(PictureRef picture, double scale) const override {
    if (scale == 1) return Image(picture);
    const auto [at, added] = m_images.try_emplace({picture.name, picture.index, scale});
    if (added) at->second = DrawScaledPicture(picture, scale);
    return at->second.isNull() ? Image(picture) : at->second;
  }

 private:
  mutable std::map<std::tuple<PictureName, int, double>, QImage> m_images;
};

// A canvas's pixels as a picture that tells the density it was drawn at.
QImage Dense(const QtCanvas& canvas) {
  QImage image = canvas.image();
  if (canvas.scale() != 1) image.setDevicePixelRatio(canvas.scale());
  return image;
}

const PictureSource& GamePictures() {
  static const OnDemandPictures pictures;
  return pictures;
}

// The game's painter on the canvases it is given, with a game's state at its start to draw.
struct Painting {
  explicit Painting(const GameCanvases& canvases) { painter.SetCanvases(canvases); }
  Random cosmetic;
  GamePainter painter{cosmetic};
  Play play;
  Show& show = painter.show();
};

// The number of a multiplier block on a blue tile.
constexpr Rgb kMultiplierBlue{128, 255, 255};

// Six rows of six cells, top to bottom: the echo demonstration's grid before its first hand, as
// that pair of orange 4s falls, after it, after the identical pair, after the three purples, as
// the pair of blue 4s falls and after it.
using GridRows = std::array<const char*, 6>;
constexpr std::array<GridRows, 7> kGrids = {{
    {"G2 R5 B1 G1 P3 R2", "B3 O2 G5 P5 R1 P4", "R5 P1 P3 O1 G2 B4", "P2 G4 R2 O4 O4 B4",
     "O4 B5 O3 R3 B2 G5", "O4 R1 G1 B1 P5 O2"},
    {"G3 R5 B1 G1 P3 R2", "G2 O2 G5 P5 R1 P4", "B3 P1 P3 O1 G2 B4", "R5 G4 R2 O4 O4 B4",
     "P2 B5 O3 R3 B2 G5", "-- R1 G1 B1 P5 O2"},
    {"R4 R5 B1 G1 P3 R2", "G3 O2 G5 P5 R1 P4", "G2 P1 P3 O1 G2 B4", "B3 G4 R2 O4 O4 B4",
     "R5 B5 O3 R3 B2 G5", "P2 R1 G1 B1 P5 O2"},
    {"R4 R5 B1 B2 O5 R2", "G3 O2 G5 G1 P3 P4", "G2 P1 P3 P5 R1 B4", "B3 G4 R2 O1 G2 B4",
     "R5 B5 O3 R3 B2 G5", "P2 R1 G1 B1 P5 O2"},
    {"R4 G4 P2 R3 O5 R2", "G3 R5 B1 B2 P3 P4", "G2 O2 G5 G1 R1 B4", "B3 G4 R2 O1 G2 B4",
     "R5 B5 O3 R3 B2 G5", "P2 R1 G1 B1 P5 O2"},
    {"R4 G4 P2 R3 O5 O3", "G3 R5 B1 B2 P3 R2", "G2 O2 G5 G1 R1 P4", "B3 G4 R2 O1 G2 --",
     "R5 B5 O3 R3 B2 G5", "P2 R1 G1 B1 P5 O2"},
    {"R4 G4 P2 R3 O5 G1", "G3 R5 B1 B2 P3 O3", "G2 O2 G5 G1 R1 R2", "B3 G4 R2 O1 G2 P4",
     "R5 B5 O3 R3 B2 G5", "P2 R1 G1 B1 P5 O2"},
}};

}  // namespace

QImage DrawCLvBox(int fill) {
  // The gauge is the right-hand 180 x 48 pixels of a level box the game's size, from (45, 2):
  // the ring and the level where the game draws them, the bar shortened to the picture and the
  // socket narrowed to its height. The larger pictures add the pane's teal below and right.
  constexpr int kLeft = 45, kTop = 2, kWidth = 180, kHeight = 48;
  constexpr double kFills[3] = {0.25, 0.45, 0.65};
  const double s = CurrentPictureScale();
  QImage blank(static_cast<int>(std::ceil(225 * s - 1e-9)),
               static_cast<int>(std::ceil(53 * s - 1e-9)), QImage::Format_RGB32);
  blank.fill(kPane);
  if (s != 1) blank.setDevicePixelRatio(s);
  const QImage back = DrawLevelBar(std::move(blank), kLeft, 23.5);
  QtCanvas box(225, 53, kPaneRgb, nullptr);
  box.SetScale(s);
  box.SetBackgroundPicture(&back);
  GameCanvases canvases;
  canvases.LvBox = &box;
  Painting painting(canvases);
  painting.play.Lv = 3;
  painting.show.GaugeNLv = 20;
  painting.show.GaugeExp = painting.play.Exp = painting.show.GaugeNLv * kFills[fill];
  painting.painter.PaintLvBox(painting.play);

  QImage image = BlankPicture({PictureName::CLvBox, fill}, kPane);
  QPainter p(&image);
  if (s == 1) {
    p.drawImage(QPoint(0, 0), box.image(), QRect(kLeft, kTop, kWidth, kHeight));
  } else {
    p.drawImage(QRectF(0, 0, kWidth, kHeight), box.image(),
                QRectF(kLeft * s, kTop * s, kWidth * s, kHeight * s));
  }
  return image;
}

QImage DrawTargetBox(int index) {
  struct Example {
    std::int64_t bonus;
    std::string_view tiles;
  };
  static constexpr Example kExamples[3] = {
      {800, "O4 R5"}, {2000, "G2 P1 P1"}, {10000, "O5 P3 G3 O5"}};
  const Example& example = kExamples[index];
  // The frame where the game window has it, two pixels smaller.
  const QPointF origin = kTargetPanelAt;
  QImage image =
      DrawTargetFrame(BlankPicture({PictureName::TargetBox, index}, kPane), origin.x(), origin.y());

  std::vector<QtCanvas> tiles;
  tiles.reserve(5);
  GameCanvases canvases;
  for (std::size_t i = 0; i < 5; ++i) {
    tiles.emplace_back(34, 34, Rgb{0, 0, 0}, &GamePictures());
    tiles.back().SetScale(CurrentPictureScale());
    canvases.TargetTile[i] = &tiles[i];
  }
  Painting painting(canvases);  // the strip at rest
  painting.play.TString = {};
  for (std::size_t at = 0; at < example.tiles.size(); at += 3)
    painting.play.TString.tiles.push_back(LetteredTile(example.tiles.substr(at, 2)));
  painting.painter.PaintTarget(painting.play);

  QPainter p(&image);
  const QRectF labelStrip = PxOf(kTargetLabelStrip, origin);
  p.fillRect(labelStrip, QColor(60, 30, 0));
  StripLabel(p, labelStrip,
             PxOf({painting.show.TLabelLeft, 0, kTargetLabelWidth, kTargetLabelStrip.height}),
             "for " + Commatise(example.bonus) + " pts", kTargetFont, painting.show.TLabelColour,
             Qt::AlignHCenter);
  const QRectF tileStrip = PxOf(kTargetTileStrip, origin);
  p.fillRect(tileStrip, Qt::black);
  p.setClipRect(tileStrip);
  for (std::size_t i = 0; i < 5; ++i) {
    p.drawImage(tileStrip.topLeft() +
                    QPointF(kTargetTileLefts[i] / kTwips, painting.show.TargetTileTop[i] / kTwips),
                Dense(tiles[i]));
  }
  return image;
}

QImage DrawMultPic(int frame) {
  // The tutorial's blue tile scaled as its tile painter scales it, the board's glow lightening it
  // as over a multiplier block, and the number in the block's tint where the tile painter prints
  // it.
  QtCanvas tile(PictureWidthPx({PictureName::MultPic, frame}),
                PictureHeightPx({PictureName::MultPic, frame}), Rgb{0, 0, 0}, &GamePictures());
  tile.SetScale(CurrentPictureScale());
  tile.PaintPicture({PictureName::ColourBox, 3}, 0, 0, 510, 510, 0, 0, 500, 500, RasterOp::Copy);
  if (frame > 0) {
    tile.PaintPicture({PictureName::GlowBox, frame}, 0, 0, 510, 510, 0, 0, 500, 500,
                      RasterOp::Lighten);
  }
  tile.SetForeColor(kMultiplierBlue);
  SetSansFont(tile, 24);
  PrintAt(tile, -30, -20, "2");
  if (CurrentPlayOptions().colourShapes) DrawColourShape(tile, 3, 0, 0, 510);
  return Dense(tile);
}

QImage DrawEchoPic(int index) {
  // The Echo bar less a pixel at either end and two rows at its top and bottom: the picture's
  // top-left corner lies at (135, 1590) twips in the game window.
  const QPointF origin = kEchoBarAt + QPointF(15, 30);
  const QRectF strip = PxOf(kEchoStrip, origin);
  QImage image = DrawReadOutBar(BlankPicture({PictureName::EchoPic, index}, kPane),
                                QStringLiteral("Echo"), strip);
  // The read-out of a game at level 3 after `index` echoes, white as it rests.
  Painting painting({});
  painting.play.Lv = 3;
  for (int k = 0; k < index; ++k)
    RaiseEcho(painting.play);
  painting.painter.RefreshEcho(painting.play);

  QPainter p(&image);
  p.fillRect(strip, Qt::black);
  StripLabel(p, strip, PxOf(kEchoText), painting.show.EchoLabel, kReadOutFont, kWhite,
             Qt::AlignLeft);
  return image;
}

QImage DrawGridPic(int state) {
  QtCanvas board(PictureWidthPx({PictureName::GridPic, state}),
                 PictureHeightPx({PictureName::GridPic, state}), Rgb{0, 0, 0}, &GamePictures());
  board.SetScale(CurrentPictureScale());
  Random cosmetic;
  // From the bottom-right cell, as the board is drawn, so that neighbours overlap alike.
  const GridRows& rows = kGrids[static_cast<std::size_t>(state)];
  for (int c = 5; c >= 0; --c) {
    for (int r = 5; r >= 0; --r) {
      const Tile tile = LetteredTile(std::string_view(rows[r]).substr(3 * c, 2));
      if (!tile.Empty()) DrawTile(board, cosmetic, kBoardLettering, c, r, tile.colour, tile.number);
    }
  }
  return Dense(board);
}

}  // namespace korvu
