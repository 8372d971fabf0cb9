/*
 * Gives the name, count and pixel size for each picture name from one table indexed by
 * PictureName. A short list of exceptions covers individual pictures whose size differs from their
 * name's entry. PictureText formats a reference as "name(index)". The size functions consult the
 * exceptions first and fall back to the table.
 */
#include "platform/pictures.h"

#include <array>

namespace korvu {

namespace {

// count is how many indexed pictures share the name; width and height are in pixels.
struct Info {
  const char* name;
  int count;
  int width;
  int height;
};

// Entries follow the order of PictureName's values, because Of indexes by the enum value; a new
// name needs its entry at the same position.
constexpr std::array<Info, kPictureNames> kInfo = {{
    {"ColourBox", 5, 34, 34},
    {"GlowBox", 5, 33, 33},
    {"MyBKrnd", 1, 211, 215},
    {"MyBkrnd2", 1, 211, 215},
    {"PerfBox", 5, 125, 46},
    {"LvUpMask", 5, 191, 177},
    {"XMoveSlash", 1, 1, 41},
    {"XMoveSlashUD", 1, 1, 41},
    {"NMoveSlash", 1, 1, 41},
    {"NMoveSlashUD", 1, 1, 41},
    {"PerfSlash", 1, 1, 41},
    {"PerfSlashUD", 1, 1, 41},
    {"LvSlash", 1, 1, 41},
    {"LVSlashUD", 1, 1, 41},
    {"LvArrow", 1, 101, 75},
    {"LVScorePic", 5, 20, 20},
    {"TBox", 1, 83, 199},
    {"TBoxMask", 1, 126, 210},
    {"TargetImg", 6, 34, 34},
    {"TargetPanel", 1, 224, 87},
    {"EchoBar", 1, 224, 37},
    {"TotalScoreBar", 1, 226, 36},
    {"HandsMadeBar", 1, 225, 36},
    {"LvBoxBack", 1, 226, 57},
    {"Marble", 1, 778, 579},
    {"Stone", 1, 309, 576},
    {"MainMenuButton", 1, 172, 35},
    {"PanelButton", 3, 206, 33},
    {"ImgButton", 10, 168, 33},
    {"ProfileMenuButton", 1, 168, 33},
    {"ContinueButton", 1, 168, 33},
    {"AboutWheel", 1, 26, 26},
    {"MiniWheel", 1, 106, 102},
    {"ImgTotalCorner", 1, 153, 176},
    {"Tag", 5, 125, 46},
    {"ImgRecordCorner", 1, 194, 166},
    {"ImgHScoreCorner", 1, 202, 175},
    {"ImgHScoreDark", 1, 202, 175},
    {"ProfileTitle", 1, 319, 257},
    {"ProfileButton", 4, 168, 33},
    {"NewProfileButton", 2, 138, 33},
    {"ImgTutorialCorner", 1, 195, 143},
    {"CLvBox", 3, 180, 48},
    {"TargetBox", 3, 222, 85},
    {"MultPic", 5, 33, 33},
    {"EchoPic", 2, 222, 33},
    {"GridPic", 7, 200, 200},
}};

const Info& Of(PictureName name) {
  // There is no range check, so name must be one of the table's values.
  return kInfo[static_cast<std::size_t>(name)];
}

}  // namespace

std::string PictureText(PictureRef picture) {
  // Example: index 2 of the entry named "GlowBox" gives "GlowBox(2)".
  return std::string(Of(picture.name).name) + "(" + std::to_string(picture.index) + ")";
}

int PictureCount(PictureName name) {
  return Of(name).count;
}
namespace {

// The pictures of a name that differ in size from the table's: the blank pane-button slot, a
// plain black bar larger than the buttons, and the level gauges after the first.
struct SizeOf {
  PictureRef picture;
  int width;
  int height;
};
constexpr SizeOf kOtherSizes[] = {{{PictureName::ImgButton, 0}, 179, 47},
                                  {{PictureName::CLvBox, 1}, 180, 49},
                                  {{PictureName::CLvBox, 2}, 195, 62}};

// A linear search over three entries; nullptr means the table's size applies.
const SizeOf* OtherSize(PictureRef picture) {
  for (const SizeOf& size : kOtherSizes) {
    if (size.picture == picture) return &size;
  }
  return nullptr;
}

}  // namespace

int PictureWidthPx(PictureRef picture) {
  const SizeOf* other = OtherSize(picture);
  // Example: ImgButton index 0 is 179 wide; any other index gets the table's 168.
  return other ? other->width : Of(picture.name).width;
}
int PictureHeightPx(PictureRef picture) {
  const SizeOf* other = OtherSize(picture);
  // Example: CLvBox index 2 is 62 high; index 0 gets the table's 48.
  return other ? other->height : Of(picture.name).height;
}

}  // namespace korvu
