// The selection painter and the commit of a released selection: logging, pricing with the level
// and echo factors or the target bonus, the milestones and the records.
#include <algorithm>
#include <cmath>

#include "core/game.h"

namespace korvu {

namespace {

// Indexed by SelFlash, which PaintSel steps 0, 1, 2, 3 and back to 0 each tick, so the outline
// pulses.
constexpr Rgb kFlashColours[4] = {
    {255, 255, 255}, {200, 200, 200}, {155, 155, 155}, {200, 200, 200}};
constexpr Rgb kMissColour{255, 40, 40};

// Keeps b within four cells of a and orders the pair.
void Normalise(int& a, int& b) {
  // Example: a = 7, b = 2 moves b to 3 and swaps, giving 3 and 7; a = 1, b = 8 gives 1 and 5.
  // Either way the span is at most five cells.
  if (a > b) {
    if (a - b >= 4) b = a - 4;
    std::swap(a, b);
  } else if (b - a >= 4) {
    b = a + 4;
  }
}

}  // namespace

void Game::PaintSel(Request request) {
  if (request != Request::Step) {
    show.SelFlash = 0;
    show.SelReleased = false;
    show.SelMissFlash = 0;
    show.SelHint = false;
    return;
  }
  // With no anchor there is no outline, and the miss state is cleared so it cannot colour the next
  // selection.
  if (!play.CSelStart) {
    show.SelReleased = false;
    show.SelMissFlash = 0;
    show.SelHint = false;
    return;
  }
  show.SelFlash = show.SelFlash + 1 >= 4 ? 0 : show.SelFlash + 1;

  const Cell start = *play.CSelStart;
  const Cell end = play.CSelEnd.value_or(start);
  int x1 = start.x, y1 = start.y, x2 = end.x, y2 = end.y;
  // The line keeps the axis the drag moved farther along, and a tie keeps the column: (3,3) to
  // (5,4) becomes (3,3) to (5,3), while (3,3) to (5,5) becomes (3,3) to (3,5).
  if ((x2 - x1) * (x2 - x1) > (y2 - y1) * (y2 - y1)) {
    y2 = y1;
  } else {
    x2 = x1;
  }
  Normalise(x1, x2);
  Normalise(y1, y2);

  // CheckMe is set by a release in MouseUp. A committed hand drops the selection; a miss keeps it,
  // so its outline stays.
  if (play.CheckMe == 1) {
    Commit(x1, y1, x2, y2);
    if (!play.CSelStart) return;  // committed: no outline on the hand's last tick
  }
  m_painter.PaintSel(x1, y1, x2, y2);
}

void GamePainter::PaintSel(int x1, int y1, int x2, int y2) {
  Rgb colour = kFlashColours[m_show.SelFlash];
  if (m_show.SelMissFlash > 0) {
    colour = kMissColour;
    m_show.SelMissFlash -= 1;
  }
  m_pBox->SetDrawWidth(3);
  // Each cell is 500 twips; the far edge is capped at 4950 so the box stays inside the 5000-twip
  // board.
  m_pBox->Line(500.0 * x1, 500.0 * y1, std::min(500.0 * x2 + 500, 4950.0),
               std::min(500.0 * y2 + 500, 4950.0), colour, LineKind::Box);
}

void Game::Commit(int x1, int y1, int x2, int y2) {
  play.CheckMe = 0;
  const bool released = show.SelReleased;
  show.SelReleased = false;
  const double base = ChkGrid(x1, y1, x2, y2, false);
  const bool isTarget = ChkTarget(x1, y1, x2, y2);
  // Neither priced nor the target means a miss. Only a real release shows the red flash and the
  // hint, and the tiles stay.
  if (base == 0 && !isTarget) {
    if (released) {
      show.SelMissFlash = kSelMissTicks;
      show.SelHint = true;
    }
    return;
  }

  AppendLog("H" + std::to_string(x1) + std::to_string(y1) + std::to_string(x2) +
            std::to_string(y2) + "|");
  // ChkEcho runs before AddScore, which multiplies by play.EchoMultiplier. ChkLast5 and
  // GreatMoveTest compare with play.GridHS, the best hand of the board before this one.
  if (!isTarget) ChkEcho(x1, y1, x2, y2);
  show.BitX = x1;
  show.BitY = y1;
  ChkLast5(base);
  GreatMoveTest(base, isTarget);
  const int n = (x2 - x1) + (y2 - y1) + 1;
  play.TScore = AddScore(base, n, isTarget);
  if (!isTarget) {
    if (play.TScore > play.LvBestScore) {
      play.LvBestScore = play.TScore;
      play.LvBestHand = GetHand(x1, y1, x2, y2);
    }
    if (static_cast<double>(play.TScore) > m_profile.BestHandScore) {
      m_profile.BestHandScore = static_cast<double>(play.TScore);
      m_profile.BestHand = GetHand(x1, y1, x2, y2);
    }
  }
  play.TXVal = x1;
  play.TYVal = y1;
  show.BitLenY = y2 - y1 + 1;
  show.BitLenX = x2 - x1 + 1;
  // The flight of the hand's tiles is only shown: its speeds come from the cosmetic generator.
  show.BitVX = m_cosmetic.Uniform() * 0.2 - 0.1;
  if (show.BitVX >= 0 && show.BitVX < 0.001) show.BitVX = -0.1;  // 0 would mean no flight
  show.BitVY = -0.1 * m_cosmetic.Uniform() - 0.1;
  play.CSelStart.reset();
  play.CSelEnd.reset();
  show.SelHint = false;
  show.SelMissFlash = 0;
  // The emptied cells, with AbleAction 0, keep UpdGrid from resting until gravity and refill have
  // filled them.
  for (int x = x1; x <= x2; ++x) {
    for (int y = y1; y <= y2; ++y) {
      play.Grid[x][y] = kEmpty;
      play.GridSpcl[x][y] = Marker::None;
    }
  }
  play.PrevGridHS = play.GridHS;
  play.AbleAction = 0;
}

void Game::GreatMoveTest(double base, bool isTarget) {
  // Example: with HandsMade 12 and LastNMove 3, only 9 hands have passed, so there is no Great
  // Move even for a best hand of 400 or more.
  if (base >= static_cast<double>(play.GridHS) && base >= 400 && play.GridHS > play.PrevGridHS &&
      !isTarget && play.HandsMade - play.LastNMove >= 10) {
    ShowMessage(kMsgGreatMove);
    AppendLog("*1|");
    play.LastNMove = play.HandsMade;
    m_profile.TotalGreatMoves += 1;
  }
}

void Game::ChkLast5(double sta) {
  if (play.HasExcellent == 1) return;
  std::shift_left(play.Last5Score.begin(), play.Last5Score.end(), 1);
  std::shift_left(play.Last5HS.begin(), play.Last5HS.end(), 1);
  play.Last5Score[4] = sta;
  play.Last5HS[4] = play.GridHS;
  double sumScore = 0;
  double sumHS = 0;
  for (int i = 0; i < 5; ++i) {
    sumScore += play.Last5Score[i];
    sumHS += static_cast<double>(play.Last5HS[i]);
  }
  // Last5Score[0] > 0 needs a scoring hand in the oldest slot, which starts each game at 0. The
  // five prices must reach 500 and match the boards' five best.
  if (sta > 100 && sumScore >= 500 && play.Last5Score[0] > 0 && sumScore >= sumHS) {
    ShowMessage(kMsgExcellent);
    m_profile.TotalExcellents += 1;
    play.HasExcellent = 1;
    AppendLog("*2|");
  }
}

std::int64_t Game::AddScore(double sta, int nob, bool isTarget) {
  // Example: Lv 2 gives a factor of 1.28, so a base of 100 with multiplier 1 floors to 128 points.
  const double levelFactor = (play.Lv - 1) * 0.28 + 1;
  double pts = sta * levelFactor;
  pts = pts * play.EchoMultiplier;
  pts = std::floor(pts);
  if (isTarget) {
    // A target hand scores its table bonus instead, and the next target follows.
    pts = TList()[TargetRowIndex(play.TargetProg)].bonus;
    play.TargetProg += 1;
  } else {
    // Only a hand with fewer tiles than the last untargeted one breaks the chain: 5 tiles then 4
    // resets it, while 4 then 4 keeps it.
    if (play.EchoPrevScore > nob) {
      if (play.EchoProg > 0) FlashEcho({255, 0, 0});
      play.EchoProg = 0;
      play.EchoMultiplier = 1;
    }
    play.EchoPrevScore = nob;
  }
  // Held far below the integer's limit, so no stored factor can make the points overflow.
  const auto points = static_cast<std::int64_t>(std::isnan(pts) ? 0 : std::clamp(pts, -1e15, 1e15));
  play.Score += points;
  play.LvScore += points;
  if (play.HandsMade == 0 && points >= play.GridHS && !isTarget) {
    ShowMessage(kMsgPerfectStart);
    AppendLog("*4|");
    m_profile.TotalPerfectStarts += 1;
  }
  play.HandsMade += 1;
  m_profile.TotalHands += 1;
  m_profile.TotalPoints += pts;
  if (play.CoolDown > 0) play.CoolDown -= 1;
  play.Exp += nob + play.EchoProg;
  return points;
}

}  // namespace korvu
