#include "core/game.h"

#include <cmath>

namespace korvu {

Game::Game(PlayerRecords& profile, HiScoreBook& hiScores, Random& random, Random& cosmetic)
    : m_profile(profile), m_hiScores(hiScores), m_random(random), m_cosmetic(cosmetic) {
  SetCanvases({});
}

void Game::SetCanvases(const GameCanvases& canvases) {
  const auto pick = [this](Canvas* canvas) { return canvas ? canvas : &m_nowhere; };
  m_pBox = pick(canvases.PBox);
  m_pBox2 = pick(canvases.PBox2);
  m_lvBox = pick(canvases.LvBox);
  m_lvPic = pick(canvases.LVPic);
  m_lvMix = pick(canvases.LVMix);
  m_goBox = pick(canvases.GOBox);
  for (std::size_t i = 0; i < m_targetTile.size(); ++i) {
    m_targetTile[i] = pick(canvases.TargetTile[i]);
  }
  m_pBox->SetFont({"Rockwell", 20.25, false});
  m_lvBox->SetFont({"Arial Unicode MS", 14.25, false});
  for (Canvas* tile : m_targetTile)
    tile->SetFont({"Rockwell", 20.25, false});
}

void Game::NullGrid() {
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows; ++r) {
      State.Grid[c][r] = kEmpty;
      State.GridSpcl[c][r] = Marker::None;
    }
  }
  State.AbleAction = 0;
}

Tile Game::NewTile() {
  const int colour = static_cast<int>(std::floor(m_random.Uniform() * 5));
  const int number = static_cast<int>(std::floor(m_random.Uniform() * 5)) + 1;
  return {colour, number};
}

void Game::MakeNewGrid() {
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows; ++r) {
      State.Grid[c][r] = r == kRows - 1 ? kEmpty : NewTile();
      State.GridSpcl[c][r] = Marker::None;
    }
  }
}

// The values a new game and a resumed game both start from: an empty board and a first target.
void Game::StartValues() {
  GameState& s = State;
  NullGrid();
  s.Lv = 1;
  s.Exp = 0;
  s.NLv = 25;
  s.Score = 0;
  s.HandsMade = 0;
  s.EchoProg = 0;
  s.EchoMultiplier = 1;
  s.HasExcellent = 0;
  s.GameOver = 0;
  s.GameTime = 0;
  s.TargetProg = 1;
  s.CoolDown = 0;
  s.LvBurns = 0;
  s.BestFile.clear();
  s.CSelStart.clear();
  s.CSelEnd.clear();
  HardTarget(1);
  s.ShowMsg = 0;
  s.LvUpQueue.clear();
  s.LvBestHand = "0000000000";
  s.LvBestScore = 0;
  s.LvScore = 0;
  s.EchoPrevHand = "000000000";
  s.EchoPrevLen = 0;
  s.EchoPrevScore = 0;
  // Each game's milestones are judged on its own hands: the Great Move and Excellent histories
  // start empty instead of carrying another game's hands over.
  s.PrevGridHS = 0;
  s.LastNMove = 0;
  s.Last5Score = {};
  s.Last5HS = {};
}

void Game::ResetGame() {
  StartValues();
  UpdGrid(Request::NewGame);
  RefreshScore(Request::NewGame);
  RefreshLv(Request::NewGame);
  RefreshTarget(Request::NewGame);
  State.Timer1Enabled = true;
  State.Timer2Enabled = true;
  Timer1Tick();
}

void Game::Timer1Tick() {
  m_pBox->Cls();
  ChkLevelUp();
  UpdGrid();
  PaintSel();
  PaintBits();
  PaintTScore();
  RefreshScore();
  RefreshLv();
  RefreshTarget();
  RefreshEcho();
  PaintLvUpBox();
  PaintPerfLvUpBox();
  PaintNoMovesBox();
  PaintKorVuBox();
  PaintNMoveBox();
  PaintExBox();
  PaintGOBox(0);
  PaintPairKing();
  StretchGrid();
}

bool Game::TickWasIdle(const GameState& before, std::uint64_t boardDraws) const {
  if (m_random.Draws() != boardDraws) return false;
  for (const auto& column : State.GridSpcl) {
    for (const Marker mark : column) {
      if (mark != Marker::None) return false;
    }
  }
  if (before.GlowFrame == State.GlowFrame) return before == State;
  GameState same = before;
  same.GlowFrame = State.GlowFrame;
  return same == State;
}

void Game::Timer2Tick() {
  ++State.GameTime;
  m_profile.TotalTime += 1;
}

void Game::Timer3Tick() {
  if (State.SAQVisible && (State.GameOver == 1 || State.ShowMsg > 0)) State.SAQVisible = false;
}

void Game::ShowMessage(int msgNum) {
  if (State.ShowMsg == 0) {
    State.ShowMsg = msgNum;
  } else {
    State.MsgQ.push_back(msgNum);
  }
}

void Game::ShowMsgOnly(int msg) {
  State.MsgQ.clear();
  State.LvUpQueue.clear();  // the levels were rated when gained; only their boxes are dropped
  State.ShowMsg = msg;
}

void Game::Dismiss() {
  GameState& s = State;
  if (s.ShowMsg == kMsgLevelUp && !s.LvUpQueue.empty()) s.LvUpQueue.pop_front();
  if (s.ShowMsg == kMsgNoMoves) {
    s.AbleAction = 0;
    MakeNewGrid();
  }
  if (!s.MsgQ.empty()) {
    s.ShowMsg = s.MsgQ.front();
    s.MsgQ.pop_front();
  } else {
    s.ShowMsg = 0;
  }
}

}  // namespace korvu
