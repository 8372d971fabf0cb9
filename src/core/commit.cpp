// The selection painter and the commit of a released selection: logging, pricing with the level
// and echo factors or the target bonus, the milestones and the records.
#include <algorithm>
#include <cmath>

#include "core/game.h"

namespace korvu {

namespace {

constexpr Rgb kFlashColours[4] = {
    {255, 255, 255}, {200, 200, 200}, {155, 155, 155}, {200, 200, 200}};
constexpr Rgb kMissColour{255, 40, 40};

bool ReadCellRef(const std::string& ref, int& x, int& y) {
  if (ref.size() != 2 || ref[0] < '0' || ref[0] > '9' || ref[1] < '0' || ref[1] > '9') {
    return false;
  }
  x = ref[0] - '0';
  y = ref[1] - '0';
  return true;
}

// Keeps b within four cells of a and orders the pair.
void Normalise(int& a, int& b) {
  if (a > b) {
    if (a - b >= 4) b = a - 4;
    std::swap(a, b);
  } else if (b - a >= 4) {
    b = a + 4;
  }
}

}  // namespace

void Game::PaintSel(Request request) {
  GameState& s = State;
  if (request != Request::Step) {
    s.SelFlash = 0;
    s.SelReleased = false;
    s.SelMissFlash = 0;
    s.SelHint = false;
    return;
  }
  if (s.CSelStart.empty()) {
    s.SelReleased = false;
    s.SelMissFlash = 0;
    s.SelHint = false;
    return;
  }
  s.SelFlash = s.SelFlash + 1 >= 4 ? 0 : s.SelFlash + 1;

  int x1, y1, x2, y2;
  if (!ReadCellRef(s.CSelStart, x1, y1)) return;
  if (!ReadCellRef(s.CSelEnd, x2, y2)) {
    x2 = x1;
    y2 = y1;
  }
  if ((x2 - x1) * (x2 - x1) > (y2 - y1) * (y2 - y1)) {
    y2 = y1;
  } else {
    x2 = x1;
  }
  Normalise(x1, x2);
  Normalise(y1, y2);

  if (s.CheckMe == 1) {
    Commit(x1, y1, x2, y2);
    if (s.CSelStart.empty()) return;  // committed: no outline on the hand's last tick
  }
  Rgb colour = kFlashColours[s.SelFlash];
  if (s.SelMissFlash > 0) {
    colour = kMissColour;
    s.SelMissFlash -= 1;
  }
  m_pBox->SetDrawWidth(3);
  m_pBox->Line(500.0 * x1, 500.0 * y1, std::min(500.0 * x2 + 500, 4950.0),
               std::min(500.0 * y2 + 500, 4950.0), colour, LineKind::Box);
}

void Game::Commit(int x1, int y1, int x2, int y2) {
  GameState& s = State;
  s.CheckMe = 0;
  const bool released = s.SelReleased;
  s.SelReleased = false;
  const double base = ChkGrid(x1, y1, x2, y2, false);
  const bool isTarget = ChkTarget(x1, y1, x2, y2);
  if (base == 0 && !isTarget) {
    if (released) {
      s.SelMissFlash = kSelMissTicks;
      s.SelHint = true;
    }
    return;
  }

  AppendLog("H" + std::to_string(x1) + std::to_string(y1) + std::to_string(x2) +
            std::to_string(y2) + "|");
  if (!isTarget) ChkEcho(x1, y1, x2, y2);
  s.BitX = x1;
  s.BitY = y1;
  ChkLast5(base);
  GreatMoveTest(base, isTarget);
  const int n = (x2 - x1) + (y2 - y1) + 1;
  s.TScore = AddScore(base, n, isTarget);
  if (!isTarget) {
    if (s.TScore > s.LvBestScore) {
      s.LvBestScore = s.TScore;
      s.LvBestHand = GetHand(x1, y1, x2, y2);
    }
    if (static_cast<double>(s.TScore) > m_profile.BestHandScore) {
      m_profile.BestHandScore = static_cast<double>(s.TScore);
      m_profile.BestHand = GetHand(x1, y1, x2, y2);
    }
  }
  s.TXVal = x1;
  s.TYVal = y1;
  s.BitLenY = y2 - y1 + 1;
  s.BitLenX = x2 - x1 + 1;
  // The flight of the hand's tiles is only shown: its speeds come from the cosmetic generator.
  s.BitVX = m_cosmetic.Uniform() * 0.2 - 0.1;
  if (s.BitVX >= 0 && s.BitVX < 0.001) s.BitVX = -0.1;  // 0 would mean no flight
  s.BitVY = -0.1 * m_cosmetic.Uniform() - 0.1;
  s.CSelStart.clear();
  s.CSelEnd.clear();
  s.SelHint = false;
  s.SelMissFlash = 0;
  for (int x = x1; x <= x2; ++x) {
    for (int y = y1; y <= y2; ++y) {
      s.Grid[x][y] = kEmpty;
      s.GridSpcl[x][y] = Marker::None;
    }
  }
  s.PrevGridHS = s.GridHS;
  s.AbleAction = 0;
}

void Game::GreatMoveTest(double base, bool isTarget) {
  GameState& s = State;
  if (base >= static_cast<double>(s.GridHS) && base >= 400 && s.GridHS > s.PrevGridHS &&
      !isTarget && s.HandsMade - s.LastNMove >= 10) {
    ShowMessage(kMsgGreatMove);
    AppendLog("*1|");
    s.LastNMove = s.HandsMade;
    m_profile.TotalGreatMoves += 1;
  }
}

void Game::ChkLast5(double sta) {
  GameState& s = State;
  if (s.HasExcellent == 1) return;
  std::shift_left(s.Last5Score.begin(), s.Last5Score.end(), 1);
  std::shift_left(s.Last5HS.begin(), s.Last5HS.end(), 1);
  s.Last5Score[4] = sta;
  s.Last5HS[4] = s.GridHS;
  double sumScore = 0;
  double sumHS = 0;
  for (int i = 0; i < 5; ++i) {
    sumScore += s.Last5Score[i];
    sumHS += static_cast<double>(s.Last5HS[i]);
  }
  if (sta > 100 && sumScore >= 500 && s.Last5Score[0] > 0 && sumScore >= sumHS) {
    ShowMessage(kMsgExcellent);
    m_profile.TotalExcellents += 1;
    s.HasExcellent = 1;
    AppendLog("*2|");
  }
}

std::int64_t Game::AddScore(double sta, int nob, bool isTarget) {
  GameState& s = State;
  const double levelFactor = (s.Lv - 1) * 0.28 + 1;
  double pts = sta * levelFactor;
  pts = pts * s.EchoMultiplier;
  pts = std::floor(pts);
  if (isTarget) {
    pts = TList()[TargetRowIndex(s.TargetProg)].bonus;
    s.TargetProg += 1;
  } else {
    if (s.EchoPrevScore > nob) {
      if (s.EchoProg > 0) FlashEcho({255, 0, 0});
      s.EchoProg = 0;
      s.EchoMultiplier = 1;
    }
    s.EchoPrevScore = nob;
  }
  // Held far below the integer's limit, so no stored factor can make the points overflow.
  const auto points = static_cast<std::int64_t>(std::isnan(pts) ? 0 : std::clamp(pts, -1e15, 1e15));
  s.Score += points;
  s.LvScore += points;
  if (s.HandsMade == 0 && points >= s.GridHS && !isTarget) {
    ShowMessage(kMsgPerfectStart);
    AppendLog("*4|");
    m_profile.TotalPerfectStarts += 1;
  }
  s.HandsMade += 1;
  m_profile.TotalHands += 1;
  m_profile.TotalPoints += pts;
  if (s.CoolDown > 0) s.CoolDown -= 1;
  s.Exp += nob + s.EchoProg;
  return points;
}

}  // namespace korvu
