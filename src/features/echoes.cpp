// Echoes: a hand of the same tiles as the previous one, forwards or reversed, lengthens the chain
// and raises the score factor; the chain breaks on a shorter hand (in AddScore).
#include <charconv>

#include "core/game.h"
#include "platform/num_val.h"

namespace korvu {

double Round15(double value) {
  // Through the 15-digit text and back, in no locale: the multiplier is exactly what is stored.
  char buf[40];
  const auto written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
  double rounded = value;
  std::from_chars(buf, written.ptr, rounded);
  return rounded;
}

void Game::ChkEcho(int x1, int y1, int x2, int y2) {
  LineTexts hand = ReadLineTexts(play.Grid, x1, y1, x2, y2);
  if (hand.n == play.EchoPrevLen) {
    const std::string prev = play.EchoPrevHand.substr(0, 2 * static_cast<std::size_t>(hand.n));
    if (prev == hand.fwd || prev == hand.rev) AddEcho();
  }
  play.EchoPrevLen = hand.n;
  play.EchoPrevHand = std::move(hand.fwd);
}

void RaiseEcho(Play& play) {
  play.EchoProg += 1;
  play.EchoMultiplier = Round15(play.EchoMultiplier + 0.05 * play.Lv);
}

void Game::AddEcho() {
  RaiseEcho(play);
  m_profile.TotalEchoUps += 1;
  if (play.EchoMultiplier > m_profile.LargestEcho) m_profile.LargestEcho = play.EchoMultiplier;
  FlashEcho({0, 255, 0});
}

void Game::FlashEcho(Rgb colour) {
  show.EchoLabelColour = colour;
  host.EchoTimerEnabled = true;
  host.EchoTimerStarts += 1;
}

void Game::EchoTimerTick() {
  show.EchoLabelColour = kWhite;
  host.EchoTimerEnabled = false;
}

void Game::RefreshEcho() {
  m_painter.RefreshEcho(play);
}

void GamePainter::RefreshEcho(const Play& play) {
  const std::string m = play.EchoMultiplier == 1 ? "1.0" : NumText(play.EchoMultiplier);
  m_show.EchoLabel = std::to_string(play.EchoProg) + "     (x" + m + ")";
}

}  // namespace korvu
