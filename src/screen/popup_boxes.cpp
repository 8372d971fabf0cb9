// The pop-up boxes: each fades in over five ticks while its code is current and out over five
// after it is dismissed, drawn on LVPic, blended through LVMix and ORed onto the board.
#include <algorithm>
#include <cmath>
#include <functional>

#include "core/game.h"
#include "platform/play_options.h"
#include "screen/box_text.h"

namespace korvu {

namespace {

// Box sizes in twips; PaintBox divides them by 15 for the pixel rectangles it blits, so 1875 by
// 690 becomes 125 by 46 pixels.
constexpr double kPerfW = 1875, kPerfH = 690;
constexpr double kLvUpW = 2865, kLvUpH = 2655;

}  // namespace

// A box's look; the defaults are the small boxes' (the level-up box sets every field).
struct GamePainter::BoxLook {
  // A picture with one frame per phase; PaintBox draws frame p - 1, so it needs frames 0 to 4.
  PictureName mask = PictureName::PerfBox;
  double w = kPerfW, h = kPerfH;
  Rgb background;
  int streaks = 0;  // count; spacing, speed and re-entry base follow
  double spacing = 0;
  int speed = 0;
  // Added to the box's height when an upward streak that has passed -1000 restarts below the box.
  int reentry = 0;
  PictureName up = PictureName::PerfSlash, down = PictureName::PerfSlashUD;
  Rgb border;
  int pen = 3;
  // Where the diagonal cuts cross the top-left and bottom-right corners, measured along each edge.
  double cutA = 240, cutB = 230;
  std::function<void(Canvas&)> content;
};

// Keeps the box's fade phase in m_show.BoxPhase[code - 1], so box codes count from 1. The phase
// rises by one each tick while its code is current and falls otherwise, clamped to 0..5. For
// example, a box shown for three ticks sits at 3; once dismissed it draws at 2 and then 1, and at
// 0 it stops painting.
void GamePainter::PaintBox(int code, const BoxLook& look, const Play& play) {
  int& p = m_show.BoxPhase[code - 1];
  // With no box current and this one fully gone there is nothing to draw. Any other box being
  // current still drives this phase down, and it clamps at 0.
  if (play.ShowMsg == 0 && p == 0) return;
  p += play.ShowMsg == code ? 1 : -1;
  // Calm motion: a box is there or gone at once, without its fade.
  if (CurrentPlayOptions().calmMotion) p = play.ShowMsg == code ? 5 : 0;
  if (p >= 5) p = 5;
  if (p <= 0) {
    p = 0;
    // Forgetting the shown figures lets the next level-up box take the queue's front afresh
    // instead of the last one it showed.
    if (code == kMsgLevelUp) m_show.LvUpShown.reset();
    return;
  }
  if (code == kMsgKorVu) {
    // Only the Kor-Vu box ORs a board background behind itself: one picture for phases 1 to 3 and
    // another for phases 4 and 5.
    m_pBox->PaintPicture({p <= 3 ? PictureName::MyBKrnd : PictureName::MyBkrnd2, 0}, 880, 780,
                         RasterOp::Or);
  }
  const double w = look.w;
  const double h = look.h;
  const double bx = kBoardTwips / 2 - w / 2;
  const double by = kBoardTwips / 2 - h / 2;
  // The same mask frame cuts the box's shape out of the board and goes into LVMix. LVMix is later
  // ANDed with the picture, so only the masked shape is ORed back.
  m_pBox->PaintPicture({look.mask, p - 1}, bx, by, RasterOp::And);
  m_lvMix->PaintPicture({look.mask, p - 1}, 0, 0, RasterOp::Xor);

  Canvas& pic = *m_lvPic;
  pic.Line(0, 0, w, h, look.background, LineKind::FilledBox);
  auto& ys = m_show.Streaks[code - 1];
  // Streak positions persist per box between ticks. A changed count resets them all to unset.
  if (static_cast<int>(ys.size()) != look.streaks) ys.assign(look.streaks, std::nullopt);
  for (int i = 0; i < look.streaks; ++i) {
    // An unset streak starts at a random y from -300 up to h + 300. For the 690-high box that is
    // floor(1290 * u) - 300, which gives -300 to 989.
    if (!ys[i]) ys[i] = static_cast<int>(std::floor((600 + h) * m_cosmetic.Uniform())) - 300;
    int& y = *ys[i];
    // Even streaks use the up picture and rise; odd ones use the down picture and fall. Each sits
    // spacing * i across.
    pic.PaintPicture({i % 2 == 0 ? look.up : look.down, 0}, look.spacing * i, y, 15, 615,
                     RasterOp::Copy);
    y += i % 2 == 0 ? -look.speed : look.speed;
    if (y < -1000) {
      // In the level-up box this gives 100 + 2655 + 0..399, which is 2755 to 3154.
      y = look.reentry + static_cast<int>(h) +
          static_cast<int>(std::floor(400 * m_cosmetic.Uniform()));
    }
    if (y > h + 1000) y = -500 - static_cast<int>(std::floor(600 * m_cosmetic.Uniform()));
  }
  // Content is drawn after the streaks so its text lies over them, and before the border so the
  // border stays on top.
  look.content(pic);
  pic.SetDrawWidth(look.pen);
  // The border is inset by 15 twips, one pixel, so its right and bottom edges fall inside the box.
  pic.Line(0, 0, w - 15, h - 15, look.border, LineKind::Box);
  pic.Line(0, look.cutA, look.cutA, 0, look.border, LineKind::Line);
  pic.Line(w, h - look.cutB, w - look.cutB, h, look.border, LineKind::Line);

  const RectPx whole{0, 0, w / 15, h / 15};
  m_lvMix->Blit(pic, whole, whole, RasterOp::And);
  m_pBox->Blit(*m_lvMix, {bx / 15, by / 15, w / 15, h / 15}, whole, RasterOp::Or);
  // LVPic and LVMix are shared by every box, so both are cleared for the next one.
  pic.Cls();
  m_lvMix->Cls();
}

void GamePainter::PaintLvUpBox(const Play& play) {
  const BoxLook look{
      .mask = PictureName::LvUpMask,
      .w = kLvUpW,
      .h = kLvUpH,
      .background = {100, 0, 0},
      .streaks = 30,
      .spacing = 120,
      .speed = 13,
      .reentry = 100,
      .up = PictureName::LvSlash,
      .down = PictureName::LVSlashUD,
      .border = {255, 0, 0},
      .pen = 3,
      .cutA = 530,
      .cutB = 540,
      .content = [&play, this](Canvas& pic) {
        // The box on screen shows the oldest level-up not dismissed; a fading box keeps what it
        // showed last.
        if (play.ShowMsg == kMsgLevelUp && !play.LvUpQueue.empty())
          m_show.LvUpShown = play.LvUpQueue.front();
        pic.PaintPicture({PictureName::LvArrow, 0}, 850, 200, RasterOp::And);
        Text(pic, "Level Up!", 500, 200, kYellow, 24);
        Text(pic, "Level Score:", 100, 1200, kYellow, 12);
        // A box raised without a level gained (a scripted state) shows the running level's
        // figures and no rating.
        const LevelUpFigures running{play.LvScore, play.LvBestScore, play.LvBestHand, -1};
        // The running figures carry rating -1, so no rating icon is drawn for them.
        const LevelUpFigures& shown = m_show.LvUpShown ? *m_show.LvUpShown : running;
        Text(pic, Commatise(shown.LvScore), 1750, 1200, kWhite, 12);
        if (shown.Rating >= 0 && shown.Rating <= 4) {
          // Clear of the score that follows it, which starts at 1750.
          pic.PaintPicture({PictureName::LVScorePic, shown.Rating}, 1380, 1250, RasterOp::Or);
        }
        Text(pic, "Top Hand:", 100, 1700, kYellow, 12);
        for (std::size_t i = 1; i <= 5; ++i) {
          // LvBestHand holds two characters per tile. At most five tiles are drawn, stopping at
          // the first incomplete pair, at x = 1300, 1600 and so on up to 2500.
          if (shown.LvBestHand.size() < 2 * i) break;
          PaintMiniTile(1000 + 300.0 * static_cast<double>(i), 1680,
                        shown.LvBestHand.substr(2 * i - 2, 2));
        }
        Text(pic, "for " + Commatise(shown.LvBestScore) + " pts", 1400, 2040, {200, 255, 200}, 10);
        // As large as the box's other small text, so the way on can be read.
        Text(pic, "Click to continue", 100, kLvUpH - 290, {250, 150, 150}, 10);
      }};
  PaintBox(kMsgLevelUp, look, play);
}

void GamePainter::PaintPerfLvUpBox(const Play& play) {
  // The default mask and size apply here.
  PaintBox(kMsgPerfectStart,
           {.background = {0, 100, 100},
            .streaks = 10,
            .spacing = 200,
            .speed = 18,
            .reentry = 50,
            .border = {0, 255, 255},
            .content = [](Canvas& pic) { Text(pic, "Perfect Start!", 150, 180, kWhite, 16); }},
           play);
}

void GamePainter::PaintNoMovesBox(const Play& play) {
  // With no streaks, this box is only its background, text and border.
  PaintBox(kMsgNoMoves,
           {.background = {0, 0, 100},
            .border = {0, 150, 255},
            .content =
                [](Canvas& pic) {
                  Text(pic, "No Moves!", 280, 50, kWhite, 16);
                  Text(pic, "Click to continue", 100, kPerfH - 260, {150, 150, 250}, 8);
                }},
           play);
}

void GamePainter::PaintKorVuBox(const Play& play) {
  PaintBox(kMsgKorVu,
           {.background = {0, 0, 0},
            .border = {255, 255, 255},
            .content = [](Canvas& pic) { Text(pic, "Kor-Vu", 220, 80, kWhite, 24); }},
           play);
}

void GamePainter::PaintNMoveBox(const Play& play) {
  PaintBox(kMsgGreatMove,
           {.background = {0, 100, 0},
            .streaks = 10,
            .spacing = 200,
            .speed = 35,
            .reentry = 100,
            .up = PictureName::NMoveSlash,
            .down = PictureName::NMoveSlashUD,
            .border = {0, 255, 0},
            .content = [](Canvas& pic) { Text(pic, "Great Move!", 170, 180, kWhite, 16); }},
           play);
}

void GamePainter::PaintExBox(const Play& play) {
  PaintBox(kMsgExcellent,
           {.background = {180, 180, 0},
            .streaks = 10,
            .spacing = 200,
            .speed = 35,
            .reentry = 100,
            .up = PictureName::XMoveSlash,
            .down = PictureName::XMoveSlashUD,
            .border = {255, 255, 0},
            .content = [](Canvas& pic) { Text(pic, "Excellent", 260, 180, kWhite, 16, true); }},
           play);
}

void GamePainter::PaintPairKing(const Play& play) {
  PaintBox(kMsgPairKing,
           {.background = {255, 255, 0},
            .border = {180, 180, 0},
            .pen = 8,
            .content =
                [](Canvas& pic) {
                  Text(pic, "Pair King!", 320, 180, {0, 0, 0}, 16);
                }},
           play);
}

void GamePainter::PaintMiniTile(double x, double y, const std::string& tile) {
  // A missing or non-digit character reads as 0.
  const auto digit = [&](std::size_t at) {
    return at < tile.size() && tile[at] >= '0' && tile[at] <= '9' ? tile[at] - '0' : 0;
  };
  // The colour is capped at 4: "37" draws colour 3 with number 7, and "9" draws colour 4 with
  // number 0.
  const int colour = std::min(digit(0), 4);
  const int number = digit(1);
  // The 500-square source frame is scaled down into 306 twips.
  m_lvPic->PaintPicture({PictureName::ColourBox, colour}, x, y, 306, 306, 0, 0, 500, 500,
                        RasterOp::Copy);
  // A "1" is set further right, 30 twips in against 18.
  Text(*m_lvPic, std::to_string(number), x + (number == 1 ? 30 : 18), y + 12, kWhite, 12);
}

}  // namespace korvu
