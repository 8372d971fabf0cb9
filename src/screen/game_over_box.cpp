// The game-over box: the results with their comparison icons, the hi-score position and the game
// time, fading in over fifteen ticks; it stays until the player leaves the game.
#include <cmath>

#include "core/game.h"
#include "platform/num_val.h"
#include "platform/play_options.h"
#include "screen/box_text.h"

namespace korvu {

namespace {

// The grey the board under the game-over box is ANDed with once the box is in.
constexpr int kGOStarDim = 90;

}  // namespace

void Game::PaintGOBox(int request) {
  // The rank word only means something once the game has entered the list.
  const std::string rank = play.GameOver == 1 ? m_hiScores.RankWord(play.NewHs) : std::string();
  m_painter.PaintGOBox(request, play, {m_profile, rank, LevelReached()});
}

void GamePainter::PaintGOBox(int request, const Play& play, const GameOverFacts& facts) {
  if (request == -1) {
    m_show.GOPhase = 0;
    return;
  }
  if (play.GameOver == 0) return;
  m_goBox->Cls();
  m_lvMix->Cls();
  if (m_show.GOPhase == 0 && play.ShowMsg == 0) return;
  m_show.GOPhase += play.ShowMsg == kMsgGameOver ? 1 : -1;
  if (CurrentPlayOptions().calmMotion) m_show.GOPhase = play.ShowMsg == kMsgGameOver ? 15 : 0;
  if (m_show.GOPhase > 15) m_show.GOPhase = 15;
  if (m_show.GOPhase <= 0) {
    m_show.GOPhase = 0;
    return;
  }
  constexpr double w = 3615, h = 3495;
  const double f = m_show.GOPhase / 15.0;
  const int v = static_cast<int>(std::floor(250 * f));
  m_lvMix->Line(0, 0, 4335, 3495, {v, v, v}, LineKind::FilledBox);

  Canvas& box = *m_goBox;
  box.Line(0, 0, w, h, {0, 0, 0}, LineKind::FilledBox);
  const auto row = [&](double y, std::string_view label, const std::string& value) {
    Text(box, label, 100, y, kYellow, 12);
    box.SetFont({"MS Sans Serif", 12, true});
    Text(box, value, 2950 - box.TextWidth(value), y, kWhite, 12, true);
  };
  row(1250,
      "Final Score:", Commatise(WholeNumber(f * static_cast<double>(play.Score), 0, play.Score)));
  row(1600, "Total Hands Made:", std::to_string(play.HandsMade));
  row(1950, "Level Reached:", NumText(facts.levelReached));
  row(2300, "Targets Made:", std::to_string(play.TargetProg - 1));

  const PlayerRecords& pr = facts.records;
  if (pr.GamesFinished != 1 && pr.GamesFinished != 0) {
    const double games = pr.GamesFinished;
    const double level =
        play.NLv != 0 ? play.Lv + play.Exp / static_cast<double>(play.NLv) : play.Lv;
    const double rows[4][3] = {
        {static_cast<double>(play.Score), std::floor(pr.SumScores / games), pr.BestScore},
        {static_cast<double>(play.HandsMade), std::floor(pr.SumHands / games), pr.MostHands},
        {level, pr.SumLevels / games, pr.HighestLevel},
        {play.TargetProg - 1.0, std::floor(pr.SumTargets / games), pr.HighestTarget}};
    for (int i = 0; i < 4; ++i) {
      const auto [c, a, r] = rows[i];
      int icon = c < a ? 1 : c == a ? 2 : 0;
      if (c >= r) icon = 3;
      const double dx = icon == 3 ? 20 : 0;
      const double dy = icon == 3 ? 30 : icon == 2 ? 10 : 0;
      box.PaintPicture({PictureName::LVScorePic, icon}, 3180 - dx, 1325 + 350.0 * i - dy,
                       RasterOp::Or);
    }
  }

  const std::string position = "Hi-Score Position: " + facts.rank;
  box.SetFont({"MS Sans Serif", 10, false});
  Text(box, position, 1800 - box.TextWidth(position) / 2, 850, {190, 190, 130}, 10);
  Text(box, "Select the menu button to exit", 100, h - 260, {100, 100, 100}, 8);
  box.SetDrawWidth(3);
  box.Line(0, 0, w, h, kWhite, LineKind::Box);
  box.Line(0, 0, 600, 600, {0, 0, 0}, LineKind::Box);
  box.Line(w - 600, h - 600, w, h, {0, 0, 0}, LineKind::Box);
  box.Line(0, 600, 600, 0, kWhite, LineKind::Line);
  box.Line(w, h - 600, w - 600, h, kWhite, LineKind::Line);
  row(2650, "Game Time:", GetGameTime(play.GameTime));
  Text(box, "Game Over!", 550, 200, kYellow, 24);

  const double bx = kBoardTwips / 2 - w / 2;
  const double by = kBoardTwips / 2 - h / 2;
  const RectPx whole{0, 0, w / 15, h / 15};
  m_lvMix->Blit(box, whole, whole, RasterOp::And);
  // The board's star shows through the box; it is dimmed under it as the box fades in, so the
  // labels over it stay readable.
  const int dim = 255 - static_cast<int>(std::floor((255 - kGOStarDim) * f));
  box.Line(0, 0, w, h, {dim, dim, dim}, LineKind::FilledBox);
  m_pBox->Blit(box, {bx / 15, by / 15, w / 15, h / 15}, whole, RasterOp::And);
  m_pBox->Blit(*m_lvMix, {bx / 15, by / 15, w / 15, h / 15}, whole, RasterOp::Or);
}

}  // namespace korvu
