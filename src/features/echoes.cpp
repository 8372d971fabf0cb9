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
  GameState& s = State;
  LineTexts hand = ReadLineTexts(s.Grid, x1, y1, x2, y2);
  if (hand.n == s.EchoPrevLen) {
    const std::string prev = s.EchoPrevHand.substr(0, 2 * static_cast<std::size_t>(hand.n));
    if (prev == hand.fwd || prev == hand.rev) AddEcho();
  }
  s.EchoPrevLen = hand.n;
  s.EchoPrevHand = std::move(hand.fwd);
}

void Game::AddEcho() {
  GameState& s = State;
  s.EchoProg += 1;
  s.EchoMultiplier = Round15(s.EchoMultiplier + 0.05 * s.Lv);
  m_profile.TotalEchoUps += 1;
  if (s.EchoMultiplier > m_profile.LargestEcho) m_profile.LargestEcho = s.EchoMultiplier;
  FlashEcho({0, 255, 0});
}

void Game::FlashEcho(Rgb colour) {
  State.EchoLabelColour = colour;
  State.EchoTimerEnabled = true;
  State.EchoTimerStarts += 1;
}

void Game::EchoTimerTick() {
  State.EchoLabelColour = kWhite;
  State.EchoTimerEnabled = false;
}

void Game::RefreshEcho() {
  const std::string m = State.EchoMultiplier == 1 ? "1.0" : NumText(State.EchoMultiplier);
  State.EchoLabel = std::to_string(State.EchoProg) + "     (x" + m + ")";
}

}  // namespace korvu
