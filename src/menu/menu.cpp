/*
 * Runs the main menu. Each Tick paints the current pane into the area, sets the button pictures
 * and the saved-game frame, and then advances the curtain transition that DoPanes draws. Click and
 * OpenTutorial start a transition through StartTransition by setting SwitchPane and a positive
 * dF1Prog. F1Prog then climbs until the pane is swapped and falls back to zero, which ends the
 * transition. The mouse handlers scroll the hi-score table through Label5, which PaintHScores and
 * PaintHSSparks both read. Sparks and comets draw their positions from m_cosmetic and keep them in
 * State between ticks.
 */
#include "menu/menu.h"
#include "platform/play_options.h"

#include <cmath>

#include "platform/num_val.h"
#include "profile/storage.h"
#include "screen/box_text.h"

namespace korvu {

namespace {

struct PaneLook {
  std::array<int, 4> buttons;
  Rgb line3;
};

// Any pane without a case of its own, including kNoPane, gets no button pictures.
PaneLook LookOf(int pane) {
  switch (pane) {
    case kTotals:
      return {{1, 2, 3, 0}, {0, 255, 0}};
    case kPlay:
      return {{5, 0, 0, 4}, {255, 0, 0}};
    case kHiScores:
      return {{0, 0, 0, 4}, {180, 180, 180}};
    case kTutorial:
      return {{7, 8, 0, 4}, {0, 255, 255}};
    case kAbout:
      return {{0, 0, 0, 4}, {40, 40, 40}};
    default:
      return {{0, 0, 0, 0}, {0, 0, 0}};
  }
}

// The largest whole number shown: any stored count or time fits well below it.
constexpr std::int64_t kWholeMax = 9'000'000'000'000'000;

// Rounds to the nearest whole number, for a grey channel.
int Grey(double v) {
  return static_cast<int>(std::nearbyint(v));
}

}  // namespace

std::string FormatTime(double seconds) {
  const std::int64_t t = WholeNumber(std::nearbyint(seconds), 0, kWholeMax);
  const auto two = [](std::int64_t v) {
    const std::string text = "00" + std::to_string(v);
    return text.substr(text.size() - 2);
  };
  return two(t / 3600) + ":" + two((t % 3600) / 60) + ":" + two(t % 60);
}

Menu::Menu(Profile& profile, HiScoreList& hiScores, Game& game, Random& cosmetic)
    : m_profile(profile), m_hiScores(hiScores), m_game(game), m_cosmetic(cosmetic) {}

// The version label ends with a space.
void Menu::Load() {
  State.VLabel = "v" + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
                 std::to_string(kVersionRevision) + " ";
  m_hiScores.InitRankWords();
}

void Menu::StartTransition(int pane) {
  State.SwitchPane = pane;
  State.dF1Prog = 1;
}

// The pane is painted before this tick's transition step, so the swap made below shows on the next
// tick.
void Menu::Tick(Canvas& area, Canvas& curtain) {
  MenuState& s = State;
  switch (s.Pane) {
    case kTotals:
      PaintTotals(area);
      break;
    case kPlay:
      PaintRecords(area);
      break;
    case kHiScores:
      PaintHScores(area);
      break;
    case kAbout:
      PaintAbout(area);
      break;
    case kTutorial:
      PaintTutorial(area);
      break;
    default:
      PaintNoPane(area);
      break;
  }
  s.ButtonPicture = LookOf(s.Pane).buttons;
  // The saved-game frame shows only on the Play pane, and only while a saved game exists.
  if (s.Pane == kPlay && m_profile.Saved.SGExists) {
    s.Frame5Visible = true;
    s.Label3 = "Score: " + Commatise(WholeNumber(m_profile.Saved.SGScore, 0, kWholeMax)) +
               "  Level:" + NumText(m_profile.Saved.SGLv);
    s.Label4 = m_profile.Saved.SGDate;
  } else {
    s.Frame5Visible = false;
  }
  // TCount counts the ticks spent on the tutorial pane and restarts from zero on leaving it.
  if (s.Pane == kTutorial) {
    s.TCount += 1;
  } else {
    s.TCount = 0;
  }

  // A transition runs F1Prog 1, 2, … 9; at 9 the pane is swapped and dF1Prog turns to -1, so
  // F1Prog counts back down to 0. The grey v follows it from 250 at 0 down to 0 at 9, so the name
  // is dark exactly when the pane changes.
  s.F1Prog += s.dF1Prog;
  if (CurrentPlayOptions().calmMotion && s.dF1Prog != 0) {
    // Calm motion: no curtain and no fade of the name; the new pane is taken in the same tick.
    if (s.dF1Prog > 0) s.Pane = s.SwitchPane;
    s.F1Prog = 0;
  }
  // v is computed before the check above can set F1Prog to zero.
  const int v = Grey(250 * (1 - s.F1Prog / 9.0));
  // While heading for no pane, the name keeps its colour unless LightName is 1.
  if (s.SwitchPane == kNoPane && s.Pane != kNoPane) s.Label1Colour = {v, v, v};
  if (s.LightName == 1) s.Label1Colour = {v, v, v};
  if (s.F1Prog > 8) {
    s.dF1Prog = -1;
    s.Pane = s.SwitchPane;
  }
  // Reaching 0 clears dF1Prog, which ends the transition and lets DoPanes restore the idle frame.
  // Under calm motion this happens in the same tick the transition started.
  if (s.F1Prog > 0) {
    s.Frame4Covering = true;
  } else {
    s.F1Prog = 0;
    s.dF1Prog = 0;
    s.Frame4Covering = false;
  }
  DoPanes(curtain);
}

// While idle, the frame sits at width 450. During a transition its width w grows linearly with
// F1Prog, from 500 at 0 to kW - 1500 at 8.
void Menu::DoPanes(Canvas& curtain) {
  MenuState& s = State;
  if (s.dF1Prog == 0) {
    s.Frame3Width = 450;
    s.Line3Visible = true;
    s.LightName = 0;
    return;
  }
  const double w = s.F1Prog / 8.0 * (kW - 2000) + 500;
  s.Frame3Width = w;
  s.Line3Visible = false;
  curtain.Cls();
  curtain.SetDrawWidth(3);
  curtain.Line(w - 20, 0, w - 20, 6015, s.Line3Colour, LineKind::Line);
  // The two darker trailing lines are drawn only while a pane is showing, not while heading for no
  // pane.
  if (s.Pane != kNoPane) {
    curtain.Line(w - 120, 0, w - 120, 6015, {80, 80, 80}, LineKind::Line);
    curtain.Line(w - 220, 0, w - 220, 6015, {30, 30, 30}, LineKind::Line);
  }
}

// StartTransition does not change Pane, so on the Totals pane the later Play checks in the same
// click do not fire. PlayGame therefore has to be clicked again once the Play pane is shown.
Menu::Action Menu::Click(MenuButton button) {
  MenuState& s = State;
  switch (button) {
    case MenuButton::PlayGame:
      if (s.Pane == kTotals) StartTransition(kPlay);
      if (s.Pane == kPlay) {
        m_game.ResetGame();
        m_profile.GamesStarted += 1;
        return Action::ShowGame;
      }
      if (s.Pane == kTutorial) {
        s.TFlag = 1;
        s.TSlide = 1;
      }
      break;
    case MenuButton::HiScores:
      if (s.Pane == kTotals) {
        s.Label5 = 0;
        StartTransition(kHiScores);
      }
      if (s.Pane == kTutorial) {
        s.TFlag = 2;
        s.TSlide = 1;
      }
      break;
    case MenuButton::Tutorial:
      if (s.Pane == kTotals) {
        s.TSlide = 1;
        StartTransition(kTutorial);
      }
      break;
    case MenuButton::Return:
      if (s.Pane != kTotals) StartTransition(kTotals);
      break;
    case MenuButton::Continue:
      if (s.Pane == kPlay && m_profile.Saved.SGExists) {
        m_game.LoadGame();
        m_profile.GamesStarted += 1;
        return Action::ShowGame;
      }
      break;
    case MenuButton::ProfileMenu:
      // Ignored mid-transition. The profile is saved before the menu heads for no pane.
      if (s.F1Prog != 0) break;
      if (SaveProfile) SaveProfile();
      s.SwitchPane = kNoPane;
      s.LightName = 0;
      s.dF1Prog = 1;
      return Action::ShowProfileSelect;
    case MenuButton::About:
      // Started only from rest, unlike Return, which can redirect a transition already under way.
      if (s.Pane != kAbout && s.F1Prog == 0) StartTransition(kAbout);
      break;
  }
  return Action::None;
}

void Menu::OpenTutorial() {
  State.TFlag = 1;
  State.TSlide = 1;
  StartTransition(kTutorial);
}

void Menu::MouseDown(double y) {
  if (State.Pane != kHiScores) return;
  State.HSStartL = State.Label5;
  State.HSStartY = y;
}

// HSStartY of zero stands for no drag in progress. Dragging upwards scrolls down. The limit allows
// 400 per row beyond ten; with 8 rows the limit is -800, so the second clamp pins the scroll at 0.
void Menu::MouseMove(double y) {
  MenuState& s = State;
  if (s.HSStartY == 0) return;
  double o = s.HSStartL + (s.HSStartY - y);
  const double limit = 400.0 * (m_hiScores.HSCount - 10);
  if (o > limit) o = limit;
  if (o < 0) o = 0;
  s.Label5 = o;
}

void Menu::MouseUp() {
  State.HSStartY = 0;
}

// Scrolls the hi-score table back to the top.
void Menu::DblClick() {
  State.Label5 = 0;
}

void Menu::PaintNoPane(Canvas& area) {
  State.BackColour = {0, 0, 0};
  area.SetBackColor(State.BackColour);
  area.Cls();
  State.Line3Colour = {0, 0, 0};
  State.Label1Colour = {0, 0, 0};
}

// Each counter slot shows its own tag and count. A zero counter shows tag picture 4 with no count.
void Menu::PaintTotals(Canvas& area) {
  const Profile& p = m_profile;
  State.BackColour = {0, 65, 0};
  area.SetBackColor(State.BackColour);
  area.Cls();
  State.Line3Colour = {0, 255, 0};
  SetSansFont(area, 26);
  area.PaintPicture({PictureName::ImgTotalCorner, 0}, kColumnWidth, 0, RasterOp::Copy);
  area.SetForeColor({250, 250, 200});
  PrintAt(area, 3000, 150, "Game Totals");
  SetSansFont(area, 12);
  area.SetForeColor({250, 250, 250});
  const auto whole = [](double v) { return Commatise(WholeNumber(v, 0, kWholeMax)); };
  const std::string lines[5] = {"Total Points Scored:   " + whole(p.TotalPoints),
                                "Total Hands Made:     " + whole(p.TotalHands),
                                "Total Time Played:      " + FormatTime(p.TotalTime),
                                "Total Echo-Ups:         " + NumText(p.TotalEchoUps),
                                "Total Level-Ups:         " + NumText(p.TotalLevelUps)};
  for (int k = 0; k < 5; ++k)
    PrintAt(area, 3000, 1000 + 450 * k, lines[k]);
  PrintAt(area, 3000, kH - 900,
          "Total Games Finished / Started:  " + NumText(p.GamesFinished) + " / " +
              NumText(p.GamesStarted));
  const double targets[4] = {p.TotalTargets2, p.TotalTargets3, p.TotalTargets4, p.TotalTargets5};
  for (int k = 0; k < 4; ++k) {
    PrintAt(area, 3200, 3390 + 450 * k,
            "Total " + std::to_string(k + 2) + "-piece Targets Made: " + NumText(targets[k]));
  }
  SetSansFont(area, 8);
  area.SetForeColor({0, 120, 0});
  PrintAt(area, kW - 900, kH - 700, NumText(p.ProfileId));
  area.SetForeColor({250, 250, 250});
  SetSansFont(area, 10);
  const double counters[4] = {p.TotalGreatMoves, p.TotalPerfectStarts, p.TotalExcellents,
                              p.TotalKorVus};
  for (int slot = 0; slot < 4; ++slot) {
    const double y = 1000 + 1100 * slot;
    if (counters[slot] == 0) {
      area.PaintPicture({PictureName::Tag, 4}, 7600, y, RasterOp::Copy);
    } else {
      area.PaintPicture({PictureName::Tag, slot}, 7600, y, RasterOp::Copy);
      PrintAt(area, 9500, y + 500, "x " + NumText(counters[slot]));
    }
  }
}

void Menu::PaintRecords(Canvas& area) {
  const Profile& p = m_profile;
  State.BackColour = {65, 0, 0};
  area.SetBackColor(State.BackColour);
  area.Cls();
  State.Line3Colour = {255, 0, 0};
  SetSansFont(area, 26);
  area.SetForeColor({250, 250, 200});
  area.PaintPicture({PictureName::ImgRecordCorner, 0}, kColumnWidth, 0, RasterOp::Copy);
  PrintAt(area, 3000, 150, "Game Records");
  SetSansFont(area, 16, true);
  area.SetForeColor({250, 250, 150});
  PrintAt(area, 3000, 1400,
          "Highest Score: " + Commatise(WholeNumber(p.BestScore, 0, kWholeMax)) +
              "    Local Ranking: " + m_hiScores.RankWord(m_hiScores.ProfileRank(p.ProfileId)));
  SetSansFont(area, 14);
  area.SetForeColor({250, 250, 250});
  PrintAt(area, 3760, 2000, "Most Hands Made:                    " + NumText(p.MostHands));
  // HighestTarget is read as a 1-based row. For example, 3 shows TList()[2].bonus, "500 pts", and
  // anything below 1 shows "0 pts".
  const auto target = WholeNumber(p.HighestTarget, 0, kTargetRows);
  const std::string targetText =
      target >= 1 ? Commatise(TList()[static_cast<std::size_t>(target - 1)].bonus) + " pts"
                  : "0 pts";
  const std::string lines[5] = {
      "Largest Echo Multiplier:            " + NumText(p.LargestEcho),
      "Highest Level Reached:           " + NumText(p.HighestLevel),
      "Highest Target Reached:         " + targetText,
      "Longest Game:                         " + FormatTime(p.LongestGame),
      "Highest Scoring Single Hand: " + Commatise(WholeNumber(p.BestHandScore, 0, kWholeMax)) +
          " pts"};
  for (int k = 0; k < 5; ++k)
    PrintAt(area, 3800, 2430 + 430 * k, lines[k]);
  // A stored "0" means no best hand. A 5-tile hand of 10 characters starts at x = 4450, with its
  // first tile at 4950.
  const std::string hand = p.BestHand == "0" ? std::string() : p.BestHand;
  PaintHand(area, hand, 5100 - 65.0 * static_cast<double>(hand.size()), 4650);
}

// Reads two characters per tile: a colour digit (anything outside 0 to 4 uses picture 0) and the
// number to print. An odd last character is ignored. The font is set back to size 10 afterwards.
void Menu::PaintHand(Canvas& area, const std::string& htd, double xs, double ys) {
  if (htd.empty()) return;
  const std::size_t n = htd.size() / 2;
  area.SetFont({"MS Sans Serif", 18, false});
  for (std::size_t k = 1; k <= n; ++k) {
    const char c = htd[2 * k - 2];
    const char d = htd[2 * k - 1];
    double x = xs + 500.0 * static_cast<double>(k);
    const int colour = c >= '0' && c <= '4' ? c - '0' : 0;
    area.PaintPicture({PictureName::ColourBox, colour}, x, ys, RasterOp::Copy);
    if (d == '1') x += 30;
    PrintAt(area, x + 130, ys + 30, std::string(1, d));
  }
  area.SetFont({"MS Sans Serif", 10, false});
}

void Menu::PaintHScores(Canvas& area) {
  MenuState& s = State;
  // HSPulse cycles 0 to 100 and wraps, and PaintScore uses it to pulse the player's own row.
  s.HSPulse = s.HSPulse + 1 > 100 ? 0 : s.HSPulse + 1;
  s.BackColour = {60, 60, 60};
  area.SetBackColor(s.BackColour);
  area.Cls();
  s.Line3Colour = {180, 180, 180};
  area.PaintPicture({PictureName::ImgHScoreCorner, 0}, kColumnWidth, 0, RasterOp::Copy);
  const int n = m_hiScores.HSCount;
  const double h = 400.0 * n + 100;
  if (n != 0) {
    area.Line(3000, 1550, 10000, 1550 + h, {12, 12, 12}, LineKind::FilledBox);
    area.PaintPicture({PictureName::ImgHScoreDark, 0}, kColumnWidth, 1550, 3030, h, 0, 1550, 3030,
                      h, RasterOp::Copy);
    PaintHSSparks(area, h);
    SetSansFont(area, 14);
    area.SetForeColor({250, 250, 250});
    const HiScoreList& list = m_hiScores;
    // Row r is drawn at 1620 + 400r, less the scroll, so rows can land above or below the window.
    for (int r = 0; r < n && r < kHiScoreRows; ++r) {
      PaintScore(area, r + 1, list.HSNames[r], list.HSLevels[r], list.HSScores[r], list.HSHands[r],
                 1620 + 400.0 * r - s.Label5, list.HSIds[r], s.HSPulse);
    }
  }
  // The margins are filled with the background after the rows are drawn, hiding any row scrolled
  // outside the window. The header is then drawn over them.
  const Rgb back = s.BackColour;
  area.Line(0, 1550, 3000, kH, back, LineKind::FilledBox);
  area.Line(10000, 1550, 11000, kH, back, LineKind::FilledBox);
  area.Line(3000, kH - 600, 10000, kH, back, LineKind::FilledBox);
  area.Line(0, 0, kW, 1550, back, LineKind::FilledBox);
  area.SetForeColor({250, 250, 200});
  area.PaintPicture({PictureName::ImgHScoreCorner, 0}, kColumnWidth, 0, 3030, 1550, 0, 0, 3030,
                    1550, RasterOp::Copy);
  SetSansFont(area, 26);
  PrintAt(area, 3000, 150, "Local Hi-Scores");
  area.SetDrawWidth(2);
  area.Line(3000, 1550, 10000, 1550, {150, 150, 150}, LineKind::Line);
  SetSansFont(area, 14);
  area.SetForeColor({200, 200, 150});
  PrintAt(area, 3100, 1200, "Rank");
  PrintAt(area, 4000, 1200, "Name");
  PrintAt(area, 6600, 1200, "Lv");
  PrintAt(area, 7100, 1200, "Hands");
  PrintAt(area, 8100, 1200, "Score");
}

// The player's own row pulses in blue from 150 to 250 with incr. The rank, level and hands columns
// are centred on their x.
void Menu::PaintScore(Canvas& area, int pRank, const std::string& pName, const std::string& pLv,
                      const std::string& pScore, const std::string& pHands, double tableTop,
                      const std::string& pId, int incr) {
  SetSansFont(area, 14);
  const bool mine = FieldNumber(pId) == m_profile.ProfileId;
  area.SetForeColor(mine ? Rgb{255, 255, incr + 150} : Rgb{255, 255, 255});
  const auto centred = [&](double x, const std::string& text) {
    PrintAt(area, x - area.TextWidth(text) / 2, tableTop, text);
  };
  centred(3340, std::to_string(pRank));
  PrintAt(area, 4080, tableTop, pName);
  // A row of a damaged list shows the nearest whole numbers in range.
  centred(6670, std::to_string(WholeNumber(FieldNumber(pLv), 0, kMaxLevel)));
  centred(7420, std::to_string(WholeNumber(FieldNumber(pHands), 0, kWholeMax)));
  PrintAt(area, 8200, tableTop, Commatise(WholeNumber(FieldNumber(pScore), 0, kWholeMax)));
}

// Each spark starts at a random x between 0 and 7000. Even sparks move right 30 per tick and wrap
// to between -1000 and 0 past 8000; odd sparks move left and wrap to between 7000 and 8000.
void Menu::PaintHSSparks(Canvas& area, double hsHeight) {
  MenuState& s = State;
  for (int i = 0; i <= 100; ++i) {
    auto& x = s.SparkX[i];
    if (!x) x = m_cosmetic.Uniform() * 7000;
    if (i % 2 == 0) {
      *x += 30;
      if (*x > 8000) x = std::floor(m_cosmetic.Uniform() * -1000);
    } else {
      *x -= 30;
      if (*x < -1000) x = std::floor(m_cosmetic.Uniform() * 1000) + 7000;
    }
  }
  area.SetDrawWidth(3);
  // The number of sparks drawn follows the table height. A height of 4100 or more draws all 101;
  // three rows (h = 1300) give m = 31.
  const int m = std::min(100, static_cast<int>(std::floor(100 * hsHeight / 4100)));
  // Sparks sit 40 apart over 101 rows, a span of 4040, so they scroll with the table and wrap
  // within that span.
  const auto offset = static_cast<std::int64_t>(std::nearbyint(s.Label5)) % 4040;
  for (int i = 0; i <= m; ++i) {
    double d = 40.0 * i - static_cast<double>(offset);
    if (d < 0) d += 4040;
    const double y = 1550 + d;
    const double x = *s.SparkX[i];
    if (3100 + x > 11000) continue;
    const double step = i % 2 == 0 ? 30 : -30;
    // The trail is brightest two steps ahead in the spark's direction of travel and dims toward
    // its current x.
    area.PSet(3100 + x + 2 * step, y, {34, 34, 34});
    area.PSet(3100 + x + step, y, {27, 27, 27});
    area.PSet(3100 + x, y, {20, 20, 20});
  }
}

// The area is cleared only on entering the pane, so the comets' trails stay from tick to tick. The
// black segment further back along each path erases the tail.
void Menu::PaintAbout(Canvas& area) {
  MenuState& s = State;
  area.SetDrawWidth(3);
  s.Line3Colour = {40, 40, 40};
  if (s.BackColour != Rgb{0, 0, 0}) {
    // Changing the background to black clears the area once, on entering the pane.
    s.BackColour = {0, 0, 0};
    area.SetBackColor(s.BackColour);
    area.Cls();
  }
  area.PaintPicture({PictureName::MiniWheel, 0}, kColumnWidth + 200, 400, RasterOp::Copy);
  const auto point = [](int i, double a) {
    // Each comet has its own orbit radius, from 1562.5 for i = 0 upwards. Its angle advances 0.015
    // per tick, and past 3 it restarts at a random negative angle.
    const double r = 1000.0 * (i + 25) / 16;
    return std::pair<double, double>{3600 + r * std::sin(a), 600 + r * std::cos(a)};
  };
  for (int i = 0; i <= 100; ++i) {
    double& angle = s.CometAngle[i];
    if (angle == 0) angle = m_cosmetic.Uniform() * 4 - 1.5;
    if (angle > 3) angle = -0.6 - (m_cosmetic.Uniform() * 19) / (100 + i);
    angle += 0.015;
    const double a = angle;
    const auto p = point(i, a);
    const double offsets[6] = {1, 2, 3, 4, 13, 14};
    std::pair<double, double> q[6];
    for (int k = 0; k < 6; ++k)
      q[k] = point(i, a - 0.01 - 0.05 * offsets[k]);
    // The colour cycles with five times the angle, with each channel between 0 and 120. The
    // segments behind the head dim to 0.75, 0.5 and 0.25.
    const int red = static_cast<int>(std::floor(60 * std::cos(5 * a + 1.5))) + 60;
    const int green = static_cast<int>(std::floor(60 * std::cos(5 * a))) + 60;
    const int blue = static_cast<int>(std::floor(60 * std::sin(5 * a))) + 60;
    const auto scaled = [&](double f) {
      return Rgb{static_cast<int>(std::nearbyint(red * f)),
                 static_cast<int>(std::nearbyint(green * f)),
                 static_cast<int>(std::nearbyint(blue * f))};
    };
    area.Line(p.first, p.second, q[0].first, q[0].second, {red, green, blue}, LineKind::Line);
    area.Line(q[0].first, q[0].second, q[1].first, q[1].second, scaled(0.75), LineKind::Line);
    area.Line(q[1].first, q[1].second, q[2].first, q[2].second, scaled(0.5), LineKind::Line);
    area.Line(q[2].first, q[2].second, q[3].first, q[3].second, scaled(0.25), LineKind::Line);
    area.Line(q[4].first, q[4].second, q[5].first, q[5].second, {0, 0, 0}, LineKind::Line);
  }
  struct Line {
    const char* text;
    double x, y;
    Rgb colour;
    double points;
    bool underline;
  };
  const std::string title =
      "Kor-Vu Version " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor);
  const std::string build =
      "Build Version " + std::to_string(kVersionRevision) + " : 25th April 2008";
  const Line lines[] = {
      {title.c_str(), 4800, 750, {250, 250, 200}, 26, false},
      {build.c_str(), 4500, 1500, {150, 150, 150}, 16, false},
      {"Version History:", 3000, 2200, {150, 150, 250}, 16, true},
      {"Build 35:", 3400, 2900, {250, 250, 250}, 16, true},
      {"   - Some score fixes", 3400, 3250, {250, 250, 200}, 16, false},
      {"  ", 3400, 3650, {250, 250, 200}, 16, false},
      {"Email Comments / Bestfiles to", 3000, 5350, {200, 200, 200}, 16, false},
      {kContactAddress, 6800, 5350, {200, 250, 250}, 16, false},
  };
  // Each line sets its own size and underline before printing.
  for (const Line& line : lines) {
    area.SetFont({"MS Sans Serif", line.points, false, line.underline});
    area.SetForeColor(line.colour);
    PrintAt(area, line.x, line.y, line.text);
  }
}

}  // namespace korvu
