// The saved game (one per profile), resuming it, and leaving a game through the Main Menu button
// and the leave-game panel; leaving a finished game stores its records.
#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "platform/num_val.h"

namespace korvu {

namespace {

// A stored number as a whole number of the game state's type, in a range.
template <typename T>
T Whole(double value, double lo, double hi) {
  return static_cast<T>(
      WholeNumber(value, static_cast<std::int64_t>(lo), static_cast<std::int64_t>(hi)));
}

constexpr double kMaxWhole = 9e15;

}  // namespace

void Game::SaveGame(const std::string& date) {
  const GameState& s = State;
  SavedGame& sg = m_profile.Saved;
  sg.SGExists = true;
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows; ++r) {
      sg.SGGrid[c][r] = s.Grid[c][r].Code();
      sg.SGGridSpcl[c][r] = MarkerText(s.GridSpcl[c][r]);
    }
  }
  sg.SGEchoMultiplier = s.EchoMultiplier;
  sg.SGEchoProg = s.EchoProg;
  sg.SGExp = s.Exp;
  sg.SGNLv = static_cast<double>(s.NLv);
  sg.SGHandsMade = static_cast<double>(s.HandsMade);
  sg.SGLv = s.Lv;
  sg.SGScore = static_cast<double>(s.Score);
  sg.SGTString = s.TString;
  sg.SGTargetProg = s.TargetProg;
  sg.SGEchoPrevScore = s.EchoPrevScore;
  sg.SGLvBestHand = s.LvBestHand;
  sg.SGLvBestScore = static_cast<double>(s.LvBestScore);
  sg.SGGameTime = static_cast<double>(s.GameTime);
  sg.SGHasExcellent = s.HasExcellent;
  sg.SGLvScore = static_cast<double>(s.LvScore);
  sg.SGDate = date;
  sg.SGBestFile = s.BestFile;
}

void Game::LoadGame() {
  GameState& s = State;
  SavedGame& sg = m_profile.Saved;
  StartValues();
  sg.SGExists = false;  // a saved game is resumed once
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows; ++r) {
      // A damaged cell reads as empty and is refilled like any gap.
      const auto tile = ParseCellCode(sg.SGGrid[c][r]);
      const auto mark = ParseMarker(sg.SGGridSpcl[c][r]);
      s.Grid[c][r] = tile.value_or(kEmpty);
      s.GridSpcl[c][r] = s.Grid[c][r].Empty() ? Marker::None : mark.value_or(Marker::None);
    }
  }
  s.EchoMultiplier =
      Round15(std::isfinite(sg.SGEchoMultiplier) ? std::clamp(sg.SGEchoMultiplier, 1.0, 1e6) : 1);
  s.EchoProg = Whole<int>(sg.SGEchoProg, 0, 1e9);
  s.Exp = std::isfinite(sg.SGExp) ? std::max(sg.SGExp, 0.0) : 0;
  s.NLv = Whole<std::int64_t>(sg.SGNLv, 0, kMaxWhole);
  s.HandsMade = Whole<std::int64_t>(sg.SGHandsMade, 0, kMaxWhole);
  s.Lv = Whole<int>(sg.SGLv, 1, 1e9);
  s.Score = Whole<std::int64_t>(sg.SGScore, 0, kMaxWhole);
  s.TString = sg.SGTString;
  s.TargetProg = Whole<int>(sg.SGTargetProg, 1, kTargetRows);
  s.TargetPending = false;
  s.BestFile = sg.SGBestFile;
  s.EchoPrevScore = Whole<int>(sg.SGEchoPrevScore, 0, 5);
  s.LvBestHand = sg.SGLvBestHand;
  s.LvBestScore = Whole<std::int64_t>(sg.SGLvBestScore, 0, kMaxWhole);
  s.GameTime = Whole<std::int64_t>(sg.SGGameTime, 0, kMaxWhole);
  s.HasExcellent = sg.SGHasExcellent == 1 ? 1 : 0;
  s.LvScore = Whole<std::int64_t>(sg.SGLvScore, 0, kMaxWhole);
  UpdGrid(Request::Resume);
  PaintSel(Request::NewGame);
  RefreshScore(Request::Resume);
  RefreshLv(Request::Resume);
  RefreshTarget(Request::Resume);
  s.Timer1Enabled = true;
  s.Timer2Enabled = true;
  Timer1Tick();
}

void Game::LeaveScreen() {
  State.ScreenVisible = false;
  State.Timer1Enabled = false;
  State.Timer2Enabled = false;
}

void Game::MainMenuButton() {
  GameState& s = State;
  if (s.GameOver != 1) {
    // A released selection is evaluated by the next tick, and its hand may end the game: the
    // panel waits until that release has been evaluated, so it never opens over a game that is
    // about to be over. A release made with no selection evaluates nothing and does not hold
    // the panel back.
    const bool releasePending = s.CheckMe == 1 && !s.CSelStart.empty();
    if (s.AbleAction != 0 && s.ShowMsg <= 0 && !releasePending) {
      s.AbleAction = 0;
      s.SAQVisible = true;
    }
    return;
  }
  LeaveFinishedGame();
}

void Game::LeaveFinishedGame() {
  StoreRecords();
  PaintGOBox(-1);
  LeaveScreen();
  State.SAQVisible = false;
  if (OnStoreProfile) OnStoreProfile();
}

void Game::StoreRecords() {
  const GameState& s = State;
  PlayerRecords& p = m_profile;
  const double score = static_cast<double>(s.Score);
  if (score > p.BestScore) p.BestScore = score;
  if (static_cast<double>(s.HandsMade) > p.MostHands)
    p.MostHands = static_cast<double>(s.HandsMade);
  if (s.TargetProg > p.HighestTarget) p.HighestTarget = s.TargetProg;
  const double level = s.NLv != 0 ? s.Lv + s.Exp / static_cast<double>(s.NLv) : s.Lv;
  if (level > p.HighestLevel) p.HighestLevel = LevelReached();
  if (static_cast<double>(s.GameTime) > p.LongestGame)
    p.LongestGame = static_cast<double>(s.GameTime);
}

// A finished game can only be left as finished: whichever button of the panel is pressed, it is
// neither saved (it could be resumed and finished again) nor played on.
void Game::SaveAndQuit(const std::string& date) {
  if (State.GameOver == 1) {
    LeaveFinishedGame();
    return;
  }
  SaveGame(date);
  QuitDontSave();
  if (OnStoreProfile) OnStoreProfile();
}

void Game::QuitDontSave() {
  if (State.GameOver == 1) {
    LeaveFinishedGame();
    return;
  }
  LeaveScreen();
  State.SAQVisible = false;
  State.AbleAction = 1;
}

void Game::CancelLeave() {
  if (State.GameOver == 1) {
    LeaveFinishedGame();
    return;
  }
  State.SAQVisible = false;
  State.AbleAction = 1;
}

}  // namespace korvu
