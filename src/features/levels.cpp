// Levels: the level-up step, the experience gauge in LvBox and the rating of a completed level.
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/game.h"

namespace korvu {

void Game::ChkLevelUp() {
  if (play.Exp < static_cast<double>(play.NLv)) return;
  play.Lv += 1;
  m_profile.TotalLevelUps += 1;
  play.CoolDown = 0;
  play.LvBurns = play.Lv;
  play.Exp -= static_cast<double>(play.NLv);
  play.NLv = static_cast<std::int64_t>(play.Lv) * 14 + 10;
  AppendLog("LU|");
  // The completed level is rated and its figures are fixed now, whether or not its box is ever
  // drawn (a box can be dismissed before a tick draws it, wait behind other boxes or be dropped
  // at game over); the next level's figures start from here.
  LevelUpFigures done{play.LvScore, play.LvBestScore, play.LvBestHand, RateLvScore()};
  play.LvScore = 0;
  play.LvBestScore = 0;
  play.LvBestHand.clear();
  if (play.GameOver == 0) {
    ShowMessage(kMsgLevelUp);
    play.LvUpQueue.push_back(std::move(done));
  }
  if (play.Lv == 2 && play.HandsMade == 13 && play.Score == 325) {
    ShowMessage(kMsgPairKing);
    AppendLog("*5|");
  }
}

void Game::RefreshLv(Request request) {
  if (request == Request::NewGame) {
    show.GaugeExp = 0;
    show.GaugeNLv = 0;
    show.GaugeFlash = 0;
    return;
  }
  if (request == Request::Resume) {
    show.GaugeExp = play.Exp;
    show.GaugeNLv = static_cast<double>(play.NLv);
    show.GaugeFlash = 0;
    return;
  }
  if (show.GaugeNLv == 0) show.GaugeNLv = static_cast<double>(play.NLv);
  if (show.GaugeExp != play.Exp && show.GaugeExp < show.GaugeNLv) show.GaugeExp += 0.5;
  if (show.GaugeExp == show.GaugeNLv) show.GaugeFlash += 1;
  if (show.GaugeFlash == 21) {
    show.GaugeFlash = 0;
    show.GaugeExp = 0;
    show.GaugeNLv = static_cast<double>(play.NLv);
  }

  m_painter.PaintLvBox(play);
}

void GamePainter::PaintLvBox(const Play& play) {
  m_lvBox->Cls();
  m_lvBox->SetDrawWidth(4);
  m_lvBox->Circle(2995, 385, 320, {40, 40, 40});
  if (m_show.GaugeNLv != 0) {
    const double r = m_show.GaugeExp / m_show.GaugeNLv;
    if (r != 0) DrawEXPCircle(r, m_show.GaugeFlash);
  }
  m_lvBox->SetForeColor(kWhite);
  const std::string level = std::to_string(play.Lv);
  m_lvBox->SetCurrent(level.size() >= 2 ? 2830 : 2915, 200);
  m_lvBox->Print(level);
}

void GamePainter::DrawEXPCircle(double lvp, int flashTick) {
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
  const int i = std::clamp(play.Lv - 1, 0, 24);
  const double levelScore = static_cast<double>(play.LvScore);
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
