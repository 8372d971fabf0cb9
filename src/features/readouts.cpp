// The side panel's score read-out and title, the floating score, the flying tiles of the last
// hand, and the number and time formats the read-outs use.
#include <cmath>

#include "core/game.h"
#include "platform/play_options.h"

namespace korvu {

std::string Commatise(std::string_view number) {
  std::string text(number);
  if (text.size() > 6) text.insert(text.size() - 6, ",");
  if (number.size() > 3) text.insert(text.size() - 3, ",");
  return text;
}

std::string Commatise(std::int64_t number) {
  return Commatise(std::to_string(number));
}

std::string GetGameTime(std::int64_t seconds) {
  const auto twoDigits = [](std::int64_t v) {
    const std::string text = "00" + std::to_string(v);
    return text.substr(text.size() - 2);
  };
  return twoDigits(seconds / 3600) + ":" + twoDigits((seconds % 3600) / 60) + ":" +
         twoDigits(seconds % 60);
}

void Game::RefreshScore(Request request) {
  const std::string title = "Kor-Vu: " + RemoveExt(m_profile.ProfileName);
  if (request == Request::NewGame) {
    show.ShownScore = 0;
    show.ScoreLabel = "0";
    show.Caption = title;
    return;
  }
  // Calm motion: the score shows its new value at once instead of counting up to it.
  if (request == Request::Resume ||
      (CurrentPlayOptions().calmMotion && play.Score != show.ShownScore)) {
    show.ShownScore = play.Score;
    show.ScoreLabel = Commatise(play.Score);
    show.Caption = title;
    return;
  }
  if (play.Score == show.ShownScore) return;
  const std::int64_t d = play.Score - show.ShownScore;
  std::int64_t step = 0;
  for (const std::int64_t size : {10000, 1000, 100, 10, 1}) {
    if (d >= size) {
      step = size;
      break;
    }
  }
  show.ShownScore += step;
  show.ScoreLabel = Commatise(show.ShownScore);
  show.Caption = title;
}

void Game::PaintTScore() {
  if (play.TScore == 0) {
    show.TScoreFrame = 0;
    return;
  }
  if (play.Score != show.TScoreOf) {
    show.TScoreOf = play.Score;
    show.TScoreFrame = 0;
  }
  show.TScoreFrame += 1;
  if (play.TYVal < 2) play.TYVal = 2;
  if (play.TXVal > 8) play.TXVal = 8;
  if (show.TScoreFrame > 20) {
    play.TScore = 0;
    show.TScoreFrame = 0;
    return;
  }
  // Calm motion: the hand's points do not rise over the board; they are counted out all the
  // same, since the count clears TScore.
  if (!CurrentPlayOptions().calmMotion) m_painter.PaintTScore(play);
}

void GamePainter::PaintTScore(const Play& play) {
  const int f = m_show.TScoreFrame;
  const double x0 = 500.0 * play.TXVal + 200;
  const double y = 570.0 * play.TYVal - 490 - 23.0 * f;
  const int k = f < 15 ? 0 : f - 14;
  const std::string digits = std::to_string(play.TScore);
  const auto digitAt = [&](std::size_t i) {
    return digits[i] < '0' || digits[i] > '9' ? 0 : digits[i] == '0' ? 10 : digits[i] - '0';
  };
  // A dark outline first, under every digit, so that the number reads apart from the white
  // numbers of the tiles it rises over; then the digits themselves.
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const int d = digitAt(i);
    if (d == 0) continue;
    const double cx = x0 + 190.3 * static_cast<double>(i) + 173 / 2.0;
    const double cy = y + 220.4 / 2;
    m_pBox->PaintPicture({PictureName::TBoxMask, 0}, cx - 135, cy - 157.5, 270, 315, 270.0 * k,
                         315.0 * (d - 1), 270, 315, RasterOp::And);
  }
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const int d = digitAt(i);
    if (d == 0) continue;
    m_pBox->PaintPicture({PictureName::TBox, 0}, x0 + 190.3 * static_cast<double>(i), y, 173, 220.4,
                         20 + 173.0 * k, 220.4 * (d - 1) + 19.0 * d, 173, 220.4, RasterOp::Or);
  }
}

void GamePainter::PaintBits() {
  if (m_show.BitVX == 0) return;
  if (CurrentPlayOptions().calmMotion) {
    // Calm motion: the hand's tiles are gone at once, as at the end of their flight.
    m_show.BitVX = 0;
    m_show.BitX = -1;
    return;
  }
  const int dx = m_show.BitLenX > 1 ? 1 : 0;
  const int dy = 1 - dx;
  const auto digit = [&](std::size_t at) {
    const char c = at < m_show.BitTiles.size() ? m_show.BitTiles[at] : '0';
    return c >= '0' && c <= '9' ? c - '0' : 0;
  };
  for (int j = 0; j < 5; ++j) {
    if (j >= 2 && m_show.BitLenX < j + 1 && m_show.BitLenY < j + 1) continue;
    DrawTile(m_show.BitX + j * dx, m_show.BitY + j * dy, digit(2 * j), digit(2 * j + 1));
  }
  m_pBox->SetDrawWidth(3);
  m_pBox->Line(500 * m_show.BitX, 500 * m_show.BitY, 500 * (m_show.BitX + m_show.BitLenX),
               500 * (m_show.BitY + m_show.BitLenY), kWhite, LineKind::Box);
  m_show.BitX += m_show.BitVX;
  m_show.BitY += m_show.BitVY;
  m_show.BitVY += 0.09;
  if (m_show.BitY >= 10) {
    m_show.BitVX = 0;
    m_show.BitX = -1;
  }
}

}  // namespace korvu
