// A best game played again in the game window: every animation as in play, marked "Replay" on
// the board and in the title, with its controls where the Main Menu button stands: pause and
// resume (Space), the speed 1x, 2x, 4x or 8x (keys 1, 2, 4, 8, or + and -), on to the next hand
// (Right) and leave (Esc, the close button). The board takes no input of its own; nothing of a
// replay reaches the player's profile, the hi-score list or any file.
#pragma once

#include <QRectF>
#include <memory>

#include "replay/replay.h"
#include "windows/game_window.h"

namespace korvu {

class ReplayWindow : public GameWindow {
  Q_OBJECT

 public:
  // The board takes the size the player left the game screen at (boardScale, 0 for the normal).
  ReplayWindow(std::unique_ptr<Replay> replay, const QtPictures& pictures, double boardScale = 0,
               QWidget* parent = nullptr);

  // Shows the window and starts the replay at 1x.
  void Start();
  Replay& replay() { return *m_replay; }
  int Speed() const { return m_speed; }
  void SetSpeed(int speed);  // 1, 2, 4 or 8
  void TogglePause();
  // Plays on without waiting until the next hand has been made.
  void NextHand();
  void Leave();

  enum class Control { None, Pause, Speed1, Speed2, Speed4, Speed8, NextHand, Leave };
  // A control's place in window pixels.
  QRectF ControlRect(Control control) const;

 protected:
  void BeforeTick() override;
  void AfterTick() override;
  void Paint(QPainter& painter) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  Control ControlAt(QPointF px) const;
  void PaintControls(QPainter& painter);
  void PaintMarking(QPainter& painter);

  std::unique_ptr<Replay> m_replay;
  int m_speed = 1;
  bool m_ended = false;
  // A press that went to the window itself (the size grip), so that its release goes there too.
  bool m_passOn = false;
};

}  // namespace korvu
