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
  SavedGame& sg = m_profile.Saved;
  sg.SGExists = true;
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows; ++r) {
      sg.SGGrid[c][r] = play.Grid[c][r].Code();
      sg.SGGridSpcl[c][r] = MarkerText(play.GridSpcl[c][r]);
    }
  }
  sg.SGEchoMultiplier = play.EchoMultiplier;
  sg.SGEchoProg = play.EchoProg;
  sg.SGExp = play.Exp;
  sg.SGNLv = static_cast<double>(play.NLv);
  sg.SGHandsMade = static_cast<double>(play.HandsMade);
  sg.SGLv = play.Lv;
  sg.SGScore = static_cast<double>(play.Score);
  sg.SGTString = play.TString.Text();
  sg.SGTargetProg = play.TargetProg;
  sg.SGEchoPrevScore = play.EchoPrevScore;
  sg.SGLvBestHand = play.LvBestHand;
  sg.SGLvBestScore = static_cast<double>(play.LvBestScore);
  sg.SGGameTime = static_cast<double>(play.GameTime);
  sg.SGHasExcellent = play.HasExcellent;
  sg.SGLvScore = static_cast<double>(play.LvScore);
  sg.SGDate = date;
  sg.SGBestFile = play.BestFile;
}

void Game::LoadGame() {
  SavedGame& sg = m_profile.Saved;
  StartValues();
  sg.SGExists = false;  // a saved game is resumed once
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows; ++r) {
      // A damaged cell reads as empty and is refilled like any gap.
      const auto tile = ParseCellCode(sg.SGGrid[c][r]);
      const auto mark = ParseMarker(sg.SGGridSpcl[c][r]);
      play.Grid[c][r] = tile.value_or(kEmpty);
      play.GridSpcl[c][r] = play.Grid[c][r].Empty() ? Marker::None : mark.value_or(Marker::None);
    }
  }
  play.EchoMultiplier =
      Round15(std::isfinite(sg.SGEchoMultiplier) ? std::clamp(sg.SGEchoMultiplier, 1.0, 1e6) : 1);
  play.EchoProg = Whole<int>(sg.SGEchoProg, 0, 1e9);
  play.Exp = std::isfinite(sg.SGExp) ? std::max(sg.SGExp, 0.0) : 0;
  play.NLv = Whole<std::int64_t>(sg.SGNLv, 0, kMaxWhole);
  play.HandsMade = Whole<std::int64_t>(sg.SGHandsMade, 0, kMaxWhole);
  play.Lv = Whole<int>(sg.SGLv, 1, 1e9);
  play.Score = Whole<std::int64_t>(sg.SGScore, 0, kMaxWhole);
  play.TString = TargetHand::FromText(sg.SGTString);
  play.TargetProg = Whole<int>(sg.SGTargetProg, 1, kTargetRows);
  show.TargetPending = false;
  play.BestFile = sg.SGBestFile;
  play.EchoPrevScore = Whole<int>(sg.SGEchoPrevScore, 0, 5);
  play.LvBestHand = sg.SGLvBestHand;
  play.LvBestScore = Whole<std::int64_t>(sg.SGLvBestScore, 0, kMaxWhole);
  play.GameTime = Whole<std::int64_t>(sg.SGGameTime, 0, kMaxWhole);
  play.HasExcellent = sg.SGHasExcellent == 1 ? 1 : 0;
  play.LvScore = Whole<std::int64_t>(sg.SGLvScore, 0, kMaxWhole);
  UpdGrid(Request::Resume);
  PaintSel(Request::NewGame);
  RefreshScore(Request::Resume);
  RefreshLv(Request::Resume);
  RefreshTarget(Request::Resume);
  host.Timer1Enabled = true;
  host.Timer2Enabled = true;
  Timer1Tick();
}

void Game::LeaveScreen() {
  host.ScreenVisible = false;
  host.Timer1Enabled = false;
  host.Timer2Enabled = false;
}

void Game::MainMenuButton() {
  if (play.GameOver != 1) {
    // A released selection is evaluated by the next tick, and its hand may end the game: the
    // panel waits until that release has been evaluated, so it never opens over a game that is
    // about to be over. A release made with no selection evaluates nothing and does not hold
    // the panel back.
    const bool releasePending = play.CheckMe == 1 && play.CSelStart.has_value();
    if (play.AbleAction != 0 && play.ShowMsg <= 0 && !releasePending) {
      play.AbleAction = 0;
      host.SAQVisible = true;
    }
    return;
  }
  LeaveFinishedGame();
}

void Game::LeaveFinishedGame() {
  StoreRecords();
  PaintGOBox(-1);
  LeaveScreen();
  host.SAQVisible = false;
  if (OnStoreProfile) OnStoreProfile();
}

void Game::StoreRecords() {
  PlayerRecords& p = m_profile;
  const double score = static_cast<double>(play.Score);
  if (score > p.BestScore) p.BestScore = score;
  if (static_cast<double>(play.HandsMade) > p.MostHands)
    p.MostHands = static_cast<double>(play.HandsMade);
  if (play.TargetProg > p.HighestTarget) p.HighestTarget = play.TargetProg;
  const double level = play.NLv != 0 ? play.Lv + play.Exp / static_cast<double>(play.NLv) : play.Lv;
  if (level > p.HighestLevel) p.HighestLevel = LevelReached();
  if (static_cast<double>(play.GameTime) > p.LongestGame)
    p.LongestGame = static_cast<double>(play.GameTime);
}

// A finished game can only be left as finished: whichever button of the panel is pressed, it is
// neither saved (it could be resumed and finished again) nor played on.
void Game::SaveAndQuit(const std::string& date) {
  if (play.GameOver == 1) {
    LeaveFinishedGame();
    return;
  }
  SaveGame(date);
  QuitDontSave();
  if (OnStoreProfile) OnStoreProfile();
}

void Game::QuitDontSave() {
  if (play.GameOver == 1) {
    LeaveFinishedGame();
    return;
  }
  LeaveScreen();
  host.SAQVisible = false;
  play.AbleAction = 1;
}

void Game::CancelLeave() {
  if (play.GameOver == 1) {
    LeaveFinishedGame();
    return;
  }
  host.SAQVisible = false;
  play.AbleAction = 1;
}

}  // namespace korvu
