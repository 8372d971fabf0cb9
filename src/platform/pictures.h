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
  TBoxMask,    // the floating score's outline: each digit of TBox widened, dark on white, in
               // cells of 270 x 315 twips (digit d in row d - 1, 0 as 10; column k); 126 x 210
  TargetImg,   // 0..5, target tiles; 5 is the empty slot
  // The game window's own pictures.
  TargetPanel,     // frame reading Target, 224 x 87
  EchoBar,         // bar reading Echo, 224 x 37
  TotalScoreBar,   // bar reading Total Score, 226 x 36
  HandsMadeBar,    // bar reading Hands Made, 225 x 36
  LvBoxBack,       // bar reading Current Level with a dark circle at its right end, 226 x 57
  Marble,          // blue marble window background, 778 x 579
  Stone,           // grey stone lower panel, 309 x 576
  MainMenuButton,  // 172 x 35
  PanelButton,     // 0 Save & Quit, 1 Quit, Don't Save, 2 Cancel; 206 x 33
  // The menu window's pictures.
  ImgButton,          // 0..9 pane buttons, 168 x 33 (0, the blank slot, is 179 x 47)
  ProfileMenuButton,  // Profile Menu, 168 x 33
  ContinueButton,     // Continue, 168 x 33
  AboutWheel,         // the About button, a small five-colour wheel, 26 x 26
  MiniWheel,          // the About pane's wheel, 106 x 102
  ImgTotalCorner,     // 153 x 176
  Tag,                // 0 Great Move, 1 Perfect Start, 2 Excellent, 3 Kor-Vu, 4 empty; 125 x 46
  ImgRecordCorner,    // 194 x 166
  ImgHScoreCorner,    // 202 x 175
  ImgHScoreDark,      // 202 x 175
  // The profile windows' pictures.
  ProfileTitle,      // 319 x 257
  ProfileButton,     // 0 New Profile, 1 Load Profile, 2 Delete Profile, 3 Quit Game; 168 x 33
  NewProfileButton,  // 0 Create!, 1 Cancel; 138 x 33
  // The menu's tutorial pane.
  ImgTutorialCorner,  // 195 x 143
  // The tutorial's demonstrations.
  CLvBox,  // the level gauge, ring filled a little, more, more again: 180 x 48, 180 x 49, 195 x 62
  TargetBox,  // targets for 800, 2,000 and 10,000 pts; 222 x 85
  MultPic,    // a blue 2 multiplier block: 0 plain, 1..4 a flare passing over it; 33 x 33
  EchoPic,    // the echo read-out: 0 Echo 0 (x1.0), 1 Echo 1 (x1.15); 222 x 33
  GridPic,    // seven states of a 6 x 6 grid between the echo example's hands; 200 x 200
};

inline constexpr int kPictureNames = static_cast<int>(PictureName::GridPic) + 1;

struct PictureRef {
  PictureName name;
  int index = 0;
  friend bool operator==(const PictureRef&, const PictureRef&) = default;
};

std::string PictureText(PictureRef picture);

// How many pictures a name has (ColourBox 5, TargetImg 6, MyBKrnd 1, ...).
int PictureCount(PictureName name);
// Every picture's size in pixels, as the game's screens lay them out.
int PictureWidthPx(PictureRef picture);
int PictureHeightPx(PictureRef picture);

}  // namespace korvu
