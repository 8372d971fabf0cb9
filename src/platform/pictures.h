// Names of the game's pictures. The engine refers to a picture by name and index
// (ColourBox(3), PerfBox(2)); a Pictures implementation supplies the pixels.
#pragma once

#include <string>

namespace korvu {

enum class PictureName {
  ColourBox,   // 0..4, tile per colour, 34 x 34
  GlowBox,     // 0..4, multiplier glow frames, 33 x 33
  MyBKrnd,     // board background star, 211 x 215
  MyBkrnd2,    // its darker twin
  PerfBox,     // 0..4, box masks, 125 x 46
  LvUpMask,    // 0..4, level-up box masks, 191 x 177
  XMoveSlash,  // streaks, 1 x 41; the UD names are the downward versions
  XMoveSlashUD,
  NMoveSlash,
  NMoveSlashUD,
  PerfSlash,
  PerfSlashUD,
  LvSlash,
  LVSlashUD,
  LvArrow,     // 101 x 75
  LVScorePic,  // 0..4, rating icons
  TBox,        // digit sheet, 83 x 199
  TargetImg,   // 0..5, target tiles; 5 is the empty slot
};

struct PictureRef {
  PictureName name;
  int index = 0;
  friend bool operator==(const PictureRef&, const PictureRef&) = default;
};

std::string PictureText(PictureRef picture);

// Supplies picture sizes and pixels; the engine itself only needs the names.
class Pictures {
 public:
  virtual ~Pictures() = default;
  virtual int WidthPx(PictureRef picture) const = 0;
  virtual int HeightPx(PictureRef picture) const = 0;
};

}  // namespace korvu
