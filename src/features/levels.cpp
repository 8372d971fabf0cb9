// Levels: the level-up step, the experience gauge in LvBox and the rating of a completed level.
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/game.h"

namespace korvu {

void Game::ChkLevelUp() {
  GameState& s = State;
  if (s.Exp < static_cast<double>(s.NLv)) return;
  s.Lv += 1;
  m_profile.TotalLevelUps += 1;
  s.CoolDown = 0;
  s.LvBurns = s.Lv;
  s.Exp -= static_cast<double>(s.NLv);
  s.NLv = static_cast<std::int64_t>(s.Lv) * 14 + 10;
  AppendLog("LU|");
  // The completed level is rated and its figures are fixed now, whether or not its box is ever
  // drawn (a box can be dismissed before a tick draws it, wait behind other boxes or be dropped
  // at game over); the next level's figures start from here.
  LevelUpFigures done{s.LvScore, s.LvBestScore, s.LvBestHand, RateLvScore()};
  s.LvScore = 0;
  s.LvBestScore = 0;
  s.LvBestHand.clear();
  if (s.GameOver == 0) {
    ShowMessage(kMsgLevelUp);
    s.LvUpQueue.push_back(std::move(done));
  }
  if (s.Lv == 2 && s.HandsMade == 13 && s.Score == 325) {
    ShowMessage(kMsgPairKing);
    AppendLog("*5|");
  }
}

void Game::RefreshLv(Request request) {
  GameState& s = State;
  if (request == Request::NewGame) {
    s.GaugeExp = 0;
    s.GaugeNLv = 0;
    s.GaugeFlash = 0;
    return;
  }
  if (request == Request::Resume) {
    s.GaugeExp = s.Exp;
    s.GaugeNLv = static_cast<double>(s.NLv);
    s.GaugeFlash = 0;
    return;
  }
  if (s.GaugeNLv == 0) s.GaugeNLv = static_cast<double>(s.NLv);
  if (s.GaugeExp != s.Exp && s.GaugeExp < s.GaugeNLv) s.GaugeExp += 0.5;
  if (s.GaugeExp == s.GaugeNLv) s.GaugeFlash += 1;
  if (s.GaugeFlash == 21) {
    s.GaugeFlash = 0;
    s.GaugeExp = 0;
    s.GaugeNLv = static_cast<double>(s.NLv);
  }

  m_lvBox->Cls();
  m_lvBox->SetDrawWidth(4);
  m_lvBox->Circle(2995, 385, 320, {40, 40, 40});
  if (s.GaugeNLv != 0) {
    const double r = s.GaugeExp / s.GaugeNLv;
    if (r != 0) DrawEXPCircle(r, s.GaugeFlash);
  }
  m_lvBox->SetForeColor(kWhite);
  const std::string level = std::to_string(s.Lv);
  m_lvBox->SetCurrent(level.size() >= 2 ? 2830 : 2915, 200);
  m_lvBox->Print(level);
}

void Game::DrawEXPCircle(double lvp, int flashTick) {
  Rgb outer;
  Rgb inner;
  if (flashTick <= 5) {
    const int k = flashTick;
    outer = {40 * k + 50, 20 * k + 150, 40 * k + 50};
    inner = {50 * k, 250, 50 * k};
  } else {
    const int g = 250 - 14 * (flashTick - 5);
    outer = inner = {g, g, g};
  }
  const auto arc = [&](double start, double end) {
    m_lvBox->SetDrawWidth(4);
    m_lvBox->Circle(3005, 390, 320, outer, start, end);
    m_lvBox->SetDrawWidth(2);
    m_lvBox->Circle(3005, 390, 300, inner, start, end);
  };
  if (lvp <= 0.25) {
    arc(1.57 - 6.28 * lvp, 1.57);
  } else {
    arc(0, 1.57);
    arc(6.28 - 6.28 * (lvp - 0.25), 6.28);
  }
}

int Game::RateLvScore() {
  GameState& s = State;
  const int i = std::clamp(s.Lv - 1, 0, 24);
  const double levelScore = static_cast<double>(s.LvScore);
  const double best = m_profile.LvRecords[i];
  m_profile.LvTotals[i] += levelScore;
  m_profile.LvCounts[i] += 1;
  if (best == 0) {
    m_profile.LvRecords[i] = levelScore;
    return 4;
  }
  if (levelScore > best) {
    m_profile.LvRecords[i] = levelScore;
    return 3;
  }
  const double avg = std::floor(m_profile.LvTotals[i] / m_profile.LvCounts[i]);
  if (levelScore > avg) return 0;
  return levelScore == avg ? 2 : 1;
}

}  // namespace korvu
