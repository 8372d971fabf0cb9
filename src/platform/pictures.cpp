#include "platform/pictures.h"

#include <array>

namespace korvu {

std::string PictureText(PictureRef picture) {
  static constexpr std::array<const char*, 18> kNames = {
      "ColourBox",  "GlowBox",      "MyBKrnd",    "MyBkrnd2",     "PerfBox",   "LvUpMask",
      "XMoveSlash", "XMoveSlashUD", "NMoveSlash", "NMoveSlashUD", "PerfSlash", "PerfSlashUD",
      "LvSlash",    "LVSlashUD",    "LvArrow",    "LVScorePic",   "TBox",      "TargetImg"};
  return std::string(kNames[static_cast<std::size_t>(picture.name)]) + "(" +
         std::to_string(picture.index) + ")";
}

}  // namespace korvu
