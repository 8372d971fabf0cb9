// Volatiles: the per-level budget and cooldown, the burn step with its animation, and the end of
// the game when an active volatile stands in the bottom row.
#include <algorithm>
#include <cmath>

#include "core/game.h"

namespace korvu {

int BurnLv(int level) {
  static constexpr std::array<int, 13> kBurnLvs = {100, 5, 5, 5, 5, 6, 6, 5, 4, 4, 5, 6, 1};
  return kBurnLvs[std::clamp(level - 1, 0, 12)];
}

bool Game::AllowBurns() {
  const int cd = BurnLv(play.Lv);
  if (cd == 0) return false;
  if (play.LvBurns <= 0) {
    if (play.CoolDown == 0) play.CoolDown = cd;
    play.LvBurns = play.Lv;
  }
  return play.CoolDown <= 0;
}

void Game::DoBurns() {
  for (int x = 0; x < kCols; ++x) {
    if (play.GridSpcl[x][kRows - 1] == Marker::Volatile) {
      EndGame();
      return;
    }
  }
  bool burned = false;
  for (int x = 0; x < kCols; ++x) {
    for (int y = 0; y < kRows - 1; ++y) {
      if (play.GridSpcl[x][y] == Marker::Volatile && play.GridSpcl[x][y + 1] != Marker::Volatile) {
        play.BurnList.push_back({{x, y + 1}, play.Grid[x][y + 1]});
        play.Grid[x][y + 1] = kEmpty;
        burned = true;
      }
      if (play.GridSpcl[x][y] == Marker::NewVolatile) play.GridSpcl[x][y] = Marker::Volatile;
    }
  }
  if (!burned) play.DoingBurns = 0;
}

double Game::LevelReached() const {
  if (play.NLv == 0) return play.Lv;
  // Exp * 100 / NLv is exact for whole numbers, where Exp / NLv * 100 can land a hair below a
  // whole percentage and lose it to the truncation.
  return play.Lv + std::floor(play.Exp * 100 / static_cast<double>(play.NLv)) / 100;
}

void Game::EndGame() {
  play.GameOver = 1;
  play.DoingBurns = 1;
  // A game that is over can only be left as finished, through the Main Menu button: the
  // leave-game panel closes now, not at its watch's next tick.
  host.SAQVisible = false;
  m_profile.GamesFinished += 1;
  m_profile.SumHands += static_cast<double>(play.HandsMade);
  m_profile.SumLevels += LevelReached();
  m_profile.SumScores += static_cast<double>(play.Score);
  m_profile.SumTargets += play.TargetProg - 1;
  if (OnReloadHiScores) OnReloadHiScores();
  play.NewHs =
      m_hiScores.AddHiScore(static_cast<double>(play.Score), RemoveExt(m_profile.ProfileName),
                            play.Lv, static_cast<double>(play.HandsMade), m_profile.ProfileId);
  if (static_cast<double>(play.Score) > m_profile.BestScore && OnBestGame) OnBestGame();
  if (OnStoreProfile) {
    // The file takes the finished game's records at once, so the profile, the hi-score list and
    // the best file agree even if the program never gets to leave the game. In memory the
    // records wait for the player to leave: the game-over box compares the game with the best of
    // the earlier ones.
    const PlayerRecords earlier = m_profile;
    StoreRecords();
    OnStoreProfile();
    PlayerRecords& p = m_profile;
    p.BestScore = earlier.BestScore;
    p.MostHands = earlier.MostHands;
    p.HighestTarget = earlier.HighestTarget;
    p.HighestLevel = earlier.HighestLevel;
    p.LongestGame = earlier.LongestGame;
  }
}

void Game::PaintBurns() {
  show.BurnFrame += 1;
  m_painter.PaintBurns(play);
  if ((show.BurnFrame - 7) / 11.0 >= 0.95) {
    show.BurnFrame = 0;
    play.DoingBurns = 0;
    play.BurnList.clear();
  }
}

void GamePainter::PaintBurns(const Play& play) {
  const double f = (m_show.BurnFrame - 7) / 11.0;
  for (const BurnedTile& burned : play.BurnList) {
    const auto [x, y] = burned.cell;
    const Tile tile = burned.tile;
    if (tile.Empty()) continue;
    if (m_show.BurnFrame < 7) {
      DrawTile(x, y, tile.colour, tile.number);
    } else {
      DrawTile(x, y, tile.colour, tile.number, Marker::None, f);
    }
  }
}

}  // namespace korvu
