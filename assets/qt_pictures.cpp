/*
 * Keeps every picture drawn on first request, and its denser copies, for the screens that ask for
 * them. Each name gets a fixed vector of slots whose null images mark pictures not drawn yet. The
 * plain Image fills a slot through DrawPicture. The scaled Image keeps copies from
 * DrawScaledPicture in a map keyed by name, index and scale, and keeps only the three most recent
 * scales. A change in the play options' generation empties the slots of the pictures that show
 * tiles, so they are drawn again.
 */
#include "assets/qt_pictures.h"

#include <algorithm>

#include "assets/picture_drawing.h"
#include "platform/play_options.h"

namespace korvu {

QtPictures::QtPictures() : m_optionsGeneration(PlayOptionsGeneration()) {
  // Slots are sized here and never resized afterwards, so an element's address stays fixed for the
  // object's life.
  for (int n = 0; n < kPictureNames; ++n)
    m_images[n].resize(PictureCount(static_cast<PictureName>(n)));
}

const QImage& QtPictures::Image(PictureRef picture) const {
  if (m_optionsGeneration != PlayOptionsGeneration()) {
    // The tutorial's pictures of tiles carry the colour shapes when they are on: drawn again.
    m_optionsGeneration = PlayOptionsGeneration();
    // Only these three names are emptied. A reference handed out earlier for one of them now sees
    // a null image until Image is called for it again.
    for (PictureName name : {PictureName::GridPic, PictureName::MultPic, PictureName::TargetBox}) {
      for (QImage& image : m_images[static_cast<std::size_t>(name)])
        image = QImage();
    }
  }
  // The name and index must lie within kPictureNames and the name's PictureCount; neither is
  // checked here.
  QImage& image =
      m_images[static_cast<std::size_t>(picture.name)][static_cast<std::size_t>(picture.index)];
  if (image.isNull()) image = DrawPicture(picture);
  return image;
}

// Only a scale exactly equal to 1 goes to the plain slots. Any other scale, however close, gets
// its own copy.
const QImage& QtPictures::Image(PictureRef picture, double scale) const {
  if (scale == 1) return Image(picture);
  const auto recent = std::find(m_recentScales.begin(), m_recentScales.end(), scale);
  // m_recentScales is kept newest first. With {2, 1.5, 1.25}, asking for 1.75 makes it {1.75, 2,
  // 1.5, 1.25}, so 1.25 is dropped and every cached copy at 1.25 is erased.
  if (recent == m_recentScales.end()) {
    m_recentScales.insert(m_recentScales.begin(), scale);
    if (m_recentScales.size() > 3) {
      const double oldest = m_recentScales.back();
      m_recentScales.pop_back();
      std::erase_if(m_scaled,
                    [&](const auto& entry) { return std::get<2>(entry.first) == oldest; });
    }
  } else {
    // Moves a scale already known to the front without reordering the rest: asking for 1.5 in {2,
    // 1.5, 1.25} gives {1.5, 2, 1.25}.
    std::rotate(m_recentScales.begin(), recent, recent + 1);
  }
  // The scale is part of the key as an exact double, matching the list of recent scales that
  // eviction compares against.
  const auto key = std::make_tuple(static_cast<int>(picture.name), picture.index, scale);
  auto found = m_scaled.find(key);
  if (found == m_scaled.end()) {
    QImage drawn = DrawScaledPicture(picture, scale);
    // A null result means the picture has one size only. Nothing is cached for it, so
    // DrawScaledPicture runs again on each such request.
    if (drawn.isNull()) return Image(picture);
    found = m_scaled.emplace(key, std::move(drawn)).first;
  }
  return found->second;
}

bool QtPictures::Drawn(PictureRef picture) const {
  return !m_images[static_cast<std::size_t>(picture.name)][static_cast<std::size_t>(picture.index)]
              .isNull();
}

std::vector<PictureRef> QtPictures::All() {
  std::vector<PictureRef> all;
  for (int n = 0; n < kPictureNames; ++n) {
    const auto name = static_cast<PictureName>(n);
    for (int i = 0; i < PictureCount(name); ++i)
      all.push_back({name, i});
  }
  return all;
}

// Names with a single picture ignore the index. All eight streak names share one function that
// picks its colours and direction from the name itself.
QImage DrawPicture(PictureRef picture) {
  const int i = picture.index;
  switch (picture.name) {
    case PictureName::ColourBox:
      return DrawColourBox(i);
    case PictureName::GlowBox:
      return DrawGlowBox(i);
    case PictureName::MyBKrnd:
      return DrawMyBKrnd();
    case PictureName::MyBkrnd2:
      return DrawMyBkrnd2();
    case PictureName::PerfBox:
      return DrawPerfBox(i);
    case PictureName::LvUpMask:
      return DrawLvUpMask(i);
    case PictureName::XMoveSlash:
    case PictureName::XMoveSlashUD:
    case PictureName::NMoveSlash:
    case PictureName::NMoveSlashUD:
    case PictureName::PerfSlash:
    case PictureName::PerfSlashUD:
    case PictureName::LvSlash:
    case PictureName::LVSlashUD:
      return DrawStreak(picture.name);
    case PictureName::LvArrow:
      return DrawLvArrow();
    case PictureName::LVScorePic:
      return DrawLVScorePic(i);
    case PictureName::TBox:
      return DrawTBox();
    case PictureName::TBoxMask:
      return DrawTBoxMask();
    case PictureName::TargetImg:
      return DrawTargetImg(i);
    case PictureName::TargetPanel:
      return DrawTargetPanel();
    case PictureName::EchoBar:
      return DrawEchoBar();
    case PictureName::TotalScoreBar:
      return DrawTotalScoreBar();
    case PictureName::HandsMadeBar:
      return DrawHandsMadeBar();
    case PictureName::LvBoxBack:
      return DrawLvBoxBack();
    case PictureName::Marble:
      return DrawMarble();
    case PictureName::Stone:
      return DrawStone();
    case PictureName::MainMenuButton:
      return DrawMainMenuButton();
    case PictureName::PanelButton:
      return DrawPanelButton(i);
    case PictureName::ImgButton:
      return DrawImgButton(i);
    case PictureName::ProfileMenuButton:
      return DrawProfileMenuButton();
    case PictureName::ContinueButton:
      return DrawContinueButton();
    case PictureName::AboutWheel:
      return DrawAboutWheel();
    case PictureName::MiniWheel:
      return DrawMiniWheel();
    case PictureName::ImgTotalCorner:
      return DrawImgTotalCorner();
    case PictureName::Tag:
      return DrawTag(i);
    case PictureName::ImgRecordCorner:
      return DrawImgRecordCorner();
    case PictureName::ImgHScoreCorner:
      return DrawHScoreCorner(false);
    case PictureName::ImgHScoreDark:
      return DrawHScoreCorner(true);
    case PictureName::ProfileTitle:
      return DrawProfileTitle();
    case PictureName::ProfileButton:
      return DrawProfileButton(i);
    case PictureName::NewProfileButton:
      return DrawNewProfileButton(i);
    case PictureName::ImgTutorialCorner:
      return DrawImgTutorialCorner();
    case PictureName::CLvBox:
      return DrawCLvBox(i);
    case PictureName::TargetBox:
      return DrawTargetBox(i);
    case PictureName::MultPic:
      return DrawMultPic(i);
    case PictureName::EchoPic:
      return DrawEchoPic(i);
    case PictureName::GridPic:
      return DrawGridPic(i);
  }
  // Reached only for a value outside the enum's listed names; the result is a black blank of that
  // picture's size.
  return BlankPicture(picture, Qt::black);
}

QImage DrawScaledPicture(PictureRef picture, double scale) {
  switch (picture.name) {
    case PictureName::ColourBox:
      return DrawColourBox(picture.index, scale);
    case PictureName::TargetImg:
      // TargetImg indices of 5 and above are black blanks drawn at one size, so they return null
      // here.
      return picture.index < 5 ? DrawColourBox(picture.index, scale) : QImage();
    // Pictures painted on a blank picture by a painter alone draw at any density.
    case PictureName::MyBKrnd:
    case PictureName::MyBkrnd2:
    case PictureName::PerfBox:
    case PictureName::LvUpMask:
    case PictureName::XMoveSlash:
    case PictureName::XMoveSlashUD:
    case PictureName::NMoveSlash:
    case PictureName::NMoveSlashUD:
    case PictureName::PerfSlash:
    case PictureName::PerfSlashUD:
    case PictureName::LvSlash:
    case PictureName::LVSlashUD:
    case PictureName::LVScorePic:
    case PictureName::TBox:
    case PictureName::TBoxMask:
    case PictureName::CLvBox:
    case PictureName::TargetBox:
    case PictureName::MultPic:
    case PictureName::EchoPic:
    case PictureName::GridPic:
    case PictureName::TargetPanel:
    case PictureName::EchoBar:
    case PictureName::TotalScoreBar:
    case PictureName::HandsMadeBar:
    case PictureName::LvBoxBack:
    case PictureName::MainMenuButton:
    case PictureName::PanelButton:
    case PictureName::ImgButton:
    case PictureName::ProfileMenuButton:
    case PictureName::ContinueButton:
    case PictureName::AboutWheel:
    case PictureName::MiniWheel:
    case PictureName::ImgTotalCorner:
    case PictureName::Tag:
    case PictureName::ImgRecordCorner:
    case PictureName::ImgHScoreCorner:
    case PictureName::ImgHScoreDark:
    case PictureName::ImgTutorialCorner:
    case PictureName::ProfileTitle:
    case PictureName::ProfileButton:
    case PictureName::NewProfileButton: {
      // While `at` lives, the drawing functions read `scale` as the current picture scale and draw
      // the ordinary picture at that density.
      const PictureScale at(scale);
      return DrawPicture(picture);
    }
    // Covers GlowBox, LvArrow, Marble and Stone, which have no dense form; the caller falls back
    // to their one-size picture.
    default:
      return QImage();
  }
}

}  // namespace korvu
