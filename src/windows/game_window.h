// The game screen: the side panel with its read-outs, the board stretched to its size with the
// size grip and the colour legend, the Main Menu button and the leave-game panel. The window owns
// the canvases and the timers; every decision is the engine's.
#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>

#include "assets/qt_pictures.h"
#include "core/game.h"
#include "platform/play_options.h"
#include "platform/qt_canvas.h"

namespace korvu {

class GameWindow : public QWidget {
  Q_OBJECT

 public:
  GameWindow(Game& game, const QtPictures& pictures, QWidget* parent = nullptr);

  // What the menu's New Game and Continue do after the engine has started the game.
  void ShowGame();
  // Sizes the visible board, the window and the legend for a size factor 1 to 2, no larger than
  // fits on the screen; a window on the screen keeps its centre.
  void SetSize(double sf);
  double SizeFactor() const { return m_sf; }

  // Window geometry in twips, as the layout gives it. The window's width and height are its outer
  // size, frame and title bar included; the client area is that less the frame the layout was
  // made with (45 twips at the sides and the bottom, 435 at the top).
  static constexpr double kBoardLeft = 3960;
  static constexpr double kBoardTop = 240;
  static constexpr double kFrameSide = 45;
  static constexpr double kFrameTop = 435;
  static constexpr double kFrameBottom = 45;
  double BoardSide() const { return 2500 * m_sf + 2500; }
  double WindowWidth() const { return kBoardLeft + BoardSide() + 500 / m_sf; }
  double WindowHeight() const { return 2 * kBoardTop + BoardSide() + 500; }
  // The client area in whole pixels for a size factor.
  static QSize ClientSizeFor(double sf);
  // The largest size factor, in hundredths from 1 to 2, whose window with the given frame fits in
  // an area of the screen; 1 when even the normal size does not fit.
  static double LargestFactorFor(QSize area, QMargins frame);

  // The size grip in window pixels: the client area's bottom-right corner.
  QRectF GripRect() const;

  QtCanvas& PBox() { return m_pBox; }
  QtCanvas& PBox2() { return m_pBox2; }

  // Everything the window shows, as one picture.
  QImage Snapshot();
  // One tick of the 50 ms timer.
  void Tick();
  // Whether the board rests: its last tick was idle and showed nothing new, so the 50 ms timer
  // stays stopped until an input or another timer changes the game.
  bool Resting() const { return m_resting; }
  // Keeps the window's timers from firing, for tests that tick the engine themselves.
  void FreezeTimers() {
    m_frozen = true;
    AfterEngine();
  }

 signals:
  // The game screen was left (Quit, Save & Quit, or a finished game through Main Menu).
  void Left();

 protected:
  // For a window that plays something else than a player's game (a replay): what runs around each
  // engine tick, the timers' pace (speed times the game's own), a pause of the game's timers,
  // a board that keeps ticking while it rests, and the drawing of the whole window.
  virtual void BeforeTick() {}
  virtual void AfterTick() {}
  void SetPace(int speed);
  void SetPaused(bool paused);
  bool Paused() const { return m_paused; }
  void SetAlwaysTick(bool always) { m_alwaysTick = always; }
  virtual void Paint(QPainter& painter);
  void AfterEngine();
  Game& game() { return m_game; }

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // Keyboard play: the arrows, Space, Enter and Escape on the board (Game::KeyDown), and on the
  // leave-game panel the arrows or Tab between its buttons, Enter or Space to press one, Escape
  // for Cancel.
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  enum class Pressed { None, Board, Grip, MenuButton, SaveQuit, QuitNoSave, Cancel };

  // Takes changed options into what is shown: the target strip drawn again, the board woken.
  void ApplyOptions();
  // Sends what changed to the screen; whether anything did.
  bool RepaintIfChanged();
  void PaintSidePanel(QPainter& painter);
  const QImage& Picture(PictureRef picture) const;
  void PaintLeavePanel(QPainter& painter);
  // The grip sits at the window's bottom-right corner; it is placed there when the screen is
  // shown and when a drag ends, not during one.
  void PlaceGrip();
  void PaintGrip(QPainter& painter);
  // The keyboard's focus cell, once a key has been used on the board: a gold frame inside the
  // cell with a dark edge, unlike the selection's flashing grey and red outline.
  void PaintKeyFocus(QPainter& painter);
  // The frame around the client area: the window system's once it reports one, else the frame
  // the layout was made with.
  QMargins FrameMargins() const;
  // Sizes the window and the board, leaving the window where it is.
  void Resize(double sf);
  // Moves the window so that its outer rectangle is centred on a point, kept inside the screen's
  // available area.
  void CentreOn(QPointF centre);
  QRectF PanelRect() const;
  QRectF PanelButtonRect(int index) const;
  Pressed HitTest(QPointF twips) const;
  void PanelButton(Pressed button);

  Game& m_game;
  const QtPictures& m_pictures;
  QtCanvas m_pBox;
  QtCanvas m_pBox2;
  QtCanvas m_lvBox;
  QtCanvas m_lvPic;
  QtCanvas m_lvMix;
  QtCanvas m_goBox;
  std::array<std::unique_ptr<QtCanvas>, 5> m_targetTile;
  QTimer m_timer1;
  QTimer m_timer2;
  QTimer m_timer3;
  QTimer m_echoTimer;
  std::uint32_t m_echoStarts = 0;
  double m_sf = 1;
  QPointF m_gripAt;  // twips
  // The window's centre on the screen when a grip drag began, which it keeps when the drag ends.
  QPointF m_pressCentre;
  Pressed m_pressed = Pressed::None;
  bool m_pressedInside = false;
  // The leave-game panel's button the keys press (0 Save & Quit, 1 Quit, Don't Save, 2 Cancel),
  // framed once a key has been used on the panel.
  int m_panelFocus = 0;
  bool m_panelKeyed = false;
  bool m_frozen = false;
  bool m_paused = false;
  int m_ticksPerFire = 1;
  bool m_alwaysTick = false;
  // Whether the last tick was idle (Game::TickWasIdle).
  bool m_idleTick = false;
  bool m_resting = false;
  // Whether the window has been on the screen, so the window system knows its frame.
  bool m_framed = false;
  // What the screen shows now, to repaint only what changes.
  QImage m_shownBoard;
  QImage m_shownLvBox;
  std::array<QImage, 5> m_shownTiles;
  std::string m_shownReadouts;
  std::uint64_t m_optionsGeneration = PlayOptionsGeneration();
};

}  // namespace korvu
