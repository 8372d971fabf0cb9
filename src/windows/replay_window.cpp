#include "windows/replay_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <array>

#include "assets/side_panel.h"

namespace korvu {

namespace {

constexpr double kTwips = 15;
// The controls' strip: where the Main Menu button stands in a game.
constexpr QRectF kStrip(8, 318, 225, 44);
constexpr std::array<int, 4> kSpeeds = {1, 2, 4, 8};
// The ticks a replay waits at rest before a hand or a box's dismissal, so that each can be seen
// (half a second at 1x).
constexpr int kPatience = 10;
const QColor kReplayRed(196, 32, 24);
const QColor kOrange(255, 160, 40);

}  // namespace

ReplayWindow::ReplayWindow(std::unique_ptr<Replay> replay, const QtPictures& pictures,
                           double boardScale, QWidget* parent)
    : GameWindow(replay->game(), pictures, parent), m_replay(std::move(replay)) {
  m_replay->Patience = kPatience;
  // The game starts on this window's canvases, as a new game does.
  m_replay->Start();
  game().profile().BoardScale = boardScale;
  game().painter().show().Caption = "Kor-Vu: Replay of " + m_replay->file().Closing.Name;
  setFocusPolicy(Qt::StrongFocus);
  SetAlwaysTick(true);
}

void ReplayWindow::Start() {
  ShowGame();
  activateWindow();
  setFocus();
}

void ReplayWindow::SetSpeed(int speed) {
  m_speed = speed;
  SetPace(speed);
  update();
}

void ReplayWindow::TogglePause() {
  if (m_ended) return;
  SetPaused(!Paused());
  update();
}

void ReplayWindow::NextHand() {
  if (m_replay->status() != Replay::Status::Running) return;
  const std::int64_t hands = game().play.HandsMade;
  m_replay->Hurry();
  // Each tick as the timer would run it, so the board shows every step it passes.
  for (int t = 0;
       t < 2000 && game().play.HandsMade == hands && m_replay->status() == Replay::Status::Running;
       ++t) {
    if (game().play.AbleAction == 1) m_replay->Hurry();
    Tick();
  }
  update();
}

void ReplayWindow::Leave() {
  SetAlwaysTick(false);
  game().host.Timer1Enabled = false;
  game().host.Timer2Enabled = false;
  game().host.ScreenVisible = false;
  AfterEngine();
}

void ReplayWindow::BeforeTick() {
  m_replay->BeforeTick();
}

void ReplayWindow::AfterTick() {
  m_replay->AfterTick();
  // The title is the engine's caption, which names the player; the replay says what it is.
  game().painter().show().Caption = "Kor-Vu: Replay of " + m_replay->file().Closing.Name;
  if (m_replay->status() == Replay::Status::Running || m_ended) return;
  m_ended = true;
  // A finished game plays its collapse to the end; a replay that disagreed stops where it did.
  SetAlwaysTick(false);
  if (m_replay->status() == Replay::Status::Failed) {
    // The hand that made nothing is no player's miss: no red outline, no hint.
    game().painter().show().SelHint = false;
    game().painter().show().SelMissFlash = 0;
    game().painter().show().SelReleased = false;
    SetPaused(true);
  }
  update();
}

ReplayWindow::Control ReplayWindow::ControlAt(QPointF px) const {
  for (int c = static_cast<int>(Control::Pause); c <= static_cast<int>(Control::Leave); ++c) {
    if (ControlRect(static_cast<Control>(c)).contains(px)) return static_cast<Control>(c);
  }
  return Control::None;
}

QRectF ReplayWindow::ControlRect(Control control) const {
  // Pause, the four speeds, next hand and leave in one row, under the strip's "REPLAY" line.
  static constexpr std::array<double, 8> kLefts = {0, 6, 40, 72, 104, 136, 170, 198};
  const int i = static_cast<int>(control);
  if (i <= 0) return {};
  const double width = control == Control::Pause || control >= Control::NextHand ? 26 : 30;
  return {kStrip.left() + kLefts[i], kStrip.top() + 17, width, 24};
}

void ReplayWindow::Paint(QPainter& painter) {
  GameWindow::Paint(painter);
  PaintControls(painter);
  PaintMarking(painter);
}

void ReplayWindow::PaintControls(QPainter& painter) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The strip covers the Main Menu button: a replay is left through its own control.
  painter.setPen(QPen(kOrange, 2));
  painter.setBrush(QColor(40, 16, 4));
  painter.drawRoundedRect(kStrip.adjusted(1, 1, -1, -1), 8, 8);
  QFont font = ToQFont({"Arial", 8.25, true});
  painter.setFont(font);
  painter.setPen(Qt::white);
  const QString speedText = Paused() ? "paused" : QString("%1\u00d7").arg(m_speed);
  painter.drawText(QRectF(kStrip.left() + 10, kStrip.top() + 2, kStrip.width() - 20, 15),
                   Qt::AlignVCenter | Qt::AlignLeft, "REPLAY");
  painter.drawText(QRectF(kStrip.left() + 10, kStrip.top() + 2, kStrip.width() - 20, 15),
                   Qt::AlignVCenter | Qt::AlignRight, speedText);

  for (int c = static_cast<int>(Control::Pause); c <= static_cast<int>(Control::Leave); ++c) {
    const auto control = static_cast<Control>(c);
    const QRectF r = ControlRect(control);
    const bool speed = control >= Control::Speed1 && control <= Control::Speed8;
    const bool chosen = speed && kSpeeds[c - static_cast<int>(Control::Speed1)] == m_speed;
    painter.setPen(QPen(chosen ? kOrange : QColor(150, 110, 70), 1.5));
    painter.setBrush(chosen ? QColor(150, 70, 10) : QColor(70, 35, 10));
    painter.drawRoundedRect(r.adjusted(0.75, 0.75, -0.75, -0.75), 5, 5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const QPointF m = r.center();
    if (control == Control::Pause) {
      if (Paused()) {
        painter.drawPolygon(
            QPolygonF({m + QPointF(-4, -6), m + QPointF(6, 0), m + QPointF(-4, 6)}));
      } else {
        painter.drawRect(QRectF(m.x() - 5, m.y() - 6, 3.5, 12));
        painter.drawRect(QRectF(m.x() + 1.5, m.y() - 6, 3.5, 12));
      }
    } else if (speed) {
      painter.setPen(Qt::white);
      painter.drawText(r, Qt::AlignCenter,
                       QString("%1\u00d7").arg(kSpeeds[c - static_cast<int>(Control::Speed1)]));
    } else if (control == Control::NextHand) {
      painter.drawPolygon(QPolygonF({m + QPointF(-6, -6), m + QPointF(3, 0), m + QPointF(-6, 6)}));
      painter.drawRect(QRectF(m.x() + 3, m.y() - 6, 3, 12));
    } else {
      painter.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(m + QPointF(-5, -5), m + QPointF(5, 5));
      painter.drawLine(m + QPointF(-5, 5), m + QPointF(5, -5));
    }
  }
  painter.restore();
}

void ReplayWindow::PaintMarking(QPainter& painter) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF board(kBoardLeft / kTwips, kBoardTop / kTwips);
  const double side = BoardSide() / kTwips;
  // A red tag on the board's top-left corner, so that no glance takes the replay for a game.
  const QRectF tag(board.x() + 6, board.y() + 6, 92, 22);
  painter.setPen(QPen(QColor(255, 255, 255, 220), 1.5));
  painter.setBrush(QColor(kReplayRed.red(), kReplayRed.green(), kReplayRed.blue(), 225));
  painter.drawRoundedRect(tag, 6, 6);
  painter.setBrush(Qt::white);
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(QPointF(tag.left() + 12, tag.center().y()), 4, 4);
  painter.setFont(ToQFont({"Arial", 9.75, true}));
  painter.setPen(Qt::white);
  painter.drawText(tag.adjusted(20, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, "REPLAY");

  // What the replay came to, once it has: a line across the board's foot.
  QString line;
  QColor back(0, 0, 0, 200);
  if (m_replay->status() == Replay::Status::Failed) {
    line = "The log stops agreeing here: " + QString::fromStdString(m_replay->Failure());
    back = QColor(120, 10, 10, 225);
  } else if (m_replay->status() == Replay::Status::Finished) {
    line = QString("Replay over: %1 points in %2 hands, as the file says. Esc leaves.")
               .arg(QString::fromStdString(game().painter().show().ScoreLabel))
               .arg(game().play.HandsMade);
  }
  if (!line.isEmpty()) {
    painter.setFont(ToQFont({"Arial", 8.25, true}));
    const QRectF text(board.x() + 8, 0, side - 16, 1000);
    const QRectF need =
        painter.boundingRect(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, line);
    const QRectF box(board.x() + 4, board.y() + side - need.height() - 12, side - 8,
                     need.height() + 8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(back);
    painter.drawRoundedRect(box, 6, 6);
    painter.setPen(Qt::white);
    painter.drawText(box.adjusted(4, 4, -4, -4), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     line);
  }
  painter.restore();
}

void ReplayWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
      TogglePause();
      return;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_4:
    case Qt::Key_8:
      SetSpeed(event->key() - Qt::Key_0);
      return;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      SetSpeed(std::min(8, m_speed * 2));
      return;
    case Qt::Key_Minus:
      SetSpeed(std::max(1, m_speed / 2));
      return;
    case Qt::Key_Right:
      NextHand();
      return;
    case Qt::Key_Escape:
      Leave();
      return;
    default:
      GameWindow::keyPressEvent(event);
  }
}

void ReplayWindow::mousePressEvent(QMouseEvent* event) {
  const QPointF px = event->position();
  m_passOn = false;
  if (kStrip.contains(px) || event->button() != Qt::LeftButton) return;
  const QRectF board(kBoardLeft / kTwips, kBoardTop / kTwips, BoardSide() / kTwips,
                     BoardSide() / kTwips);
  // The board plays itself; only the size grip and the window's own edges are the player's.
  if (board.contains(px) && !GripRect().contains(px)) return;
  m_passOn = true;
  GameWindow::mousePressEvent(event);
}

void ReplayWindow::mouseMoveEvent(QMouseEvent* event) {
  if (m_passOn || GripRect().contains(event->position())) GameWindow::mouseMoveEvent(event);
}

void ReplayWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (m_passOn) {
    m_passOn = false;
    GameWindow::mouseReleaseEvent(event);
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  switch (ControlAt(event->position())) {
    case Control::Pause:
      TogglePause();
      break;
    case Control::Speed1:
    case Control::Speed2:
    case Control::Speed4:
    case Control::Speed8:
      SetSpeed(kSpeeds[static_cast<int>(ControlAt(event->position())) -
                       static_cast<int>(Control::Speed1)]);
      break;
    case Control::NextHand:
      NextHand();
      break;
    case Control::Leave:
      Leave();
      break;
    case Control::None:
      break;
  }
}

void ReplayWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  Leave();
}

}  // namespace korvu
