/*
 * Builds the game on its player records and two generators, deals boards, sets a new game's
 * starting values and runs the 50 ms tick, along with the message queue the pop-up boxes show
 * from. ResetGame resets the state, clears each ticking procedure with Request::NewGame, turns the
 * timers on and runs one tick at once so the fresh board is drawn. Each tick clears the off-screen
 * board and checks for a level-up. It then moves the board and handles the selection and any
 * commit. Last it draws the read-outs and boxes and stretches the result onto the visible board.
 */
#include "core/game.h"

#include <cmath>

namespace korvu {

Game::Game(PlayerRecords& profile, HiScoreBook& hiScores, Random& random, Random& cosmetic)
    : m_profile(profile),
      m_hiScores(hiScores),
      m_random(random),
      m_cosmetic(cosmetic),
      m_painter(cosmetic) {}

void Game::SetCanvases(const GameCanvases& canvases) {
  m_painter.SetCanvases(canvases);
}

void Game::NullGrid() {
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows; ++r) {
      play.Grid[c][r] = kEmpty;
      play.GridSpcl[c][r] = Marker::None;
    }
  }
  play.AbleAction = 0;
}

Tile Game::NewTile() {
  // Each tile takes two board draws: a colour from 0 to 4 and a number from 1 to 5.
  const int colour = static_cast<int>(std::floor(m_random.Uniform() * 5));
  const int number = static_cast<int>(std::floor(m_random.Uniform() * 5)) + 1;
  return {colour, number};
}

void Game::MakeNewGrid() {
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows; ++r) {
      // The bottom row starts empty, so the board cannot rest until gravity has shifted each
      // column down and SpawnTile has filled the top.
      play.Grid[c][r] = r == kRows - 1 ? kEmpty : NewTile();
      play.GridSpcl[c][r] = Marker::None;
    }
  }
}

// The values a new game and a resumed game both start from: an empty board and a first target.
void Game::StartValues() {
  NullGrid();
  play.Lv = 1;
  play.Exp = 0;
  play.NLv = 25;
  play.Score = 0;
  play.HandsMade = 0;
  play.EchoProg = 0;
  play.EchoMultiplier = 1;
  play.HasExcellent = 0;
  play.GameOver = 0;
  play.GameTime = 0;
  play.TargetProg = 1;
  play.CoolDown = 0;
  play.LvBurns = 0;
  play.BestFile.clear();
  play.CSelStart.reset();
  play.CSelEnd.reset();
  HardTarget(1);
  play.ShowMsg = 0;
  play.LvUpQueue.clear();
  play.LvBestHand = "0000000000";
  play.LvBestScore = 0;
  play.LvScore = 0;
  play.EchoPrevHand = "000000000";
  play.EchoPrevLen = 0;
  play.EchoPrevScore = 0;
  // Each game's milestones are judged on its own hands: the Great Move and Excellent histories
  // start empty instead of carrying another game's hands over.
  play.PrevGridHS = 0;
  play.LastNMove = 0;
  play.Last5Score = {};
  play.Last5HS = {};
}

void Game::ResetGame() {
  StartValues();
  UpdGrid(Request::NewGame);
  RefreshScore(Request::NewGame);
  RefreshLv(Request::NewGame);
  RefreshTarget(Request::NewGame);
  host.Timer1Enabled = true;
  host.Timer2Enabled = true;
  Timer1Tick();
}

void Game::Timer1Tick() {
  m_painter.ClearBoard();
  ChkLevelUp();
  UpdGrid();
  PaintSel();
  m_painter.PaintBits();
  PaintTScore();
  RefreshScore();
  RefreshLv();
  RefreshTarget();
  RefreshEcho();
  m_painter.PaintLvUpBox(play);
  m_painter.PaintPerfLvUpBox(play);
  m_painter.PaintNoMovesBox(play);
  m_painter.PaintKorVuBox(play);
  m_painter.PaintNMoveBox(play);
  m_painter.PaintExBox(play);
  PaintGOBox(0);
  m_painter.PaintPairKing(play);
  m_painter.StretchGrid(host.VisibleBoardWidth);
}

bool Game::HasMarkers() const {
  for (const auto& column : play.GridSpcl) {
    for (const Marker mark : column) {
      if (mark != Marker::None) return true;
    }
  }
  return false;
}

bool Game::TickWasIdle(const GameSnapshot& before, std::uint64_t boardDraws) const {
  // A board draw or a marker on the board rules a tick out as idle.
  if (m_random.Draws() != boardDraws || HasMarkers()) return false;
  if (before.play != play || before.host != host) return false;
  // The glow's count may differ, so the rest of Show is compared with the count set equal.
  if (before.show.GlowFrame == show.GlowFrame) return before.show == show;
  Show same = before.show;
  same.GlowFrame = show.GlowFrame;
  return same == show;
}

void Game::Timer2Tick() {
  ++play.GameTime;
  m_profile.TotalTime += 1;
}

void Game::Timer3Tick() {
  if (host.SAQVisible && (play.GameOver == 1 || play.ShowMsg > 0)) host.SAQVisible = false;
}

void Game::ShowMessage(int msgNum) {
  // While a box is up, later messages go to the queue and are shown in turn as each is dismissed.
  if (play.ShowMsg == 0) {
    play.ShowMsg = msgNum;
  } else {
    play.MsgQ.push_back(msgNum);
  }
}

void Game::ShowMsgOnly(int msg) {
  play.MsgQ.clear();
  play.LvUpQueue.clear();  // the levels were rated when gained; only their boxes are dropped
  play.ShowMsg = msg;
}

void Game::Dismiss() {
  if (play.ShowMsg == kMsgLevelUp && !play.LvUpQueue.empty()) play.LvUpQueue.pop_front();
  // Dismissing No Moves deals a fresh board, with input held until it rests.
  if (play.ShowMsg == kMsgNoMoves) {
    play.AbleAction = 0;
    MakeNewGrid();
  }
  if (!play.MsgQ.empty()) {
    play.ShowMsg = play.MsgQ.front();
    play.MsgQ.pop_front();
  } else {
    play.ShowMsg = 0;
  }
}

}  // namespace korvu
