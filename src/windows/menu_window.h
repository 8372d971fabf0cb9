// The menu window, where the program starts and which stays open for the whole run: the menu
// column with the profile's name and the picture buttons, the pane area the menu paints on every
// tick, and the curtain that slides over it when the pane changes. The window owns the canvases
// and the timer; every decision is the menu's.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "assets/qt_pictures.h"
#include "menu/menu.h"
#include "platform/qt_canvas.h"
#include "profile/profile_select.h"
#include "windows/game_window.h"
#include "windows/replay_window.h"

namespace korvu {

class ProfileSelectWindow;

class MenuWindow : public QWidget {
  Q_OBJECT

 public:
  // Runs the menu's start-up (Menu::Load) and starts the 50 ms timer.
  MenuWindow(Menu& menu, GameWindow& gameWindow, ProfileSelect& select, Storage& storage,
             Profile& profile, const QtPictures& pictures, QWidget* parent = nullptr);
  ~MenuWindow() override;

  // The client area in twips.
  static constexpr double kClientWidth = 10170;
  static constexpr double kClientHeight = 5790;

  // A Yes/No question (title, text): true for Yes. A real message box unless a test answers.
  AskYesNo Ask;
  // Shows the profile selection window modally: the menu's next state when a profile was loaded,
  // nothing when the program is to end. The real window unless a test answers.
  std::function<std::optional<MenuHandoff>()> ChooseProfile;
  // Ends the program (after Quit Game, or Yes to the quit question).
  std::function<void()> EndProgram;
  // The offer of the tutorial before a profile's first game: true for Tutorial, false for Play.
  // The real box unless a test answers.
  std::function<bool()> OfferTutorial;
  // That box, modal over `parent`: "New to Kor-Vu? See how to play first." with the buttons
  // Tutorial (the default) and Play (also Escape).
  static bool TutorialOfferBox(QWidget* parent);

  QtCanvas& Area() { return m_area; }

  // The Watch control on the Hi-Scores pane, beside the active profile's best row, in window
  // pixels: shown while the pane rests, the row is in view and the profile has a best-game file.
  std::optional<QRectF> WatchRect() const;
  // What Watch opens: the profile's best game replayed in a window of its own (null until then).
  ReplayWindow* Replaying() { return m_replayWindow.get(); }
  // Opens the replay of the active profile's best game (a damaged file says why it cannot).
  void WatchBestGame();
  QtCanvas& Curtain() { return m_curtain; }

  // One tick of the menu's timer: the menu's step, then a repaint of what it changed. A tick
  // that changed nothing, with no draw of the menu's generator, stops the timer until an input or
  // the game window's leaving wakes it; while a game is on the screen it slows to one tick a
  // second instead, which sees the profile's changes the game makes. A minimised menu stops.
  void Tick();
  static constexpr int kTickMs = 50;
  static constexpr int kRestingTickMs = 1000;
  bool Resting() const { return m_resting; }
  // Everything the window shows, as one picture.
  QImage Snapshot();
  // Keeps the timer from firing, for tests that tick the menu themselves.
  void FreezeTimers() {
    m_frozen = true;
    m_timer.stop();
  }

  // The clickable controls of the column and where each one is now (twips); a pressed control
  // sits 20 twips right of and below where it rests.
  QRectF ControlRect(MenuButton button) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void leaveEvent(QEvent* event) override;
  // The keys: Tab, the arrows, Enter, Space and Escape walk and press the column's controls
  // (the focused one framed once a key has been used); O opens the options.
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  enum class Target { None, Area, Control };

  void Paint(QPainter& painter);
  // The canvases drawn at the window's device pixel ratio (drawn again when it changed).
  void MatchDensity();
  // A picture of the column, drawn at the canvases' density where it can be.
  const QImage& Picture(PictureRef picture) const;
  void PaintColumn(QPainter& painter);
  void PaintSavedGame(QPainter& painter);
  // The control under a point of the client area (twips), if any can take the click now.
  std::optional<MenuButton> ControlAt(QPointF twips) const;
  // The pane area: right of the column and of the curtain.
  bool OnArea(QPointF twips) const;
  // Whether the game screen is open over the menu (minimised or not).
  bool GameOnScreen() const;
  // Restores a minimised game screen and puts it in front, where the player's input belongs.
  void BringBackGame();
  void Act(Menu::Action action);
  // Back to a tick every 50 ms (unless the timers are frozen).
  void Wake();
  // New Game of a profile that has never started a game and was not asked yet: asks whether to
  // see the tutorial first; true when the player chose it (the tutorial pane is on its way).
  bool TookTutorialOffer();
  void OpenProfileSelect();
  void ApplyHandoff(const MenuHandoff& handoff);
  // The options window, modal over the menu.
  void OpenOptions();
  // The options control: a small gear right of the version text, shown only while the pointer
  // is near it or the keys have put the focus on it, so the menu looks as it always has.
  static QRectF OptionsRect();
  bool OptionsShown() const;
  // The controls the keys can reach now, in the column's order (the options control last).
  std::vector<std::optional<MenuButton>> KeyControls() const;
  void PressKeyControl(std::optional<MenuButton> control);

  Menu& m_menu;
  GameWindow& m_gameWindow;
  ProfileSelect& m_select;
  Storage& m_storage;
  Profile& m_profile;
  const QtPictures& m_pictures;
  QtCanvas m_area;
  QtCanvas m_curtain;
  QTimer m_timer;
  std::unique_ptr<ProfileSelectWindow> m_selectWindow;
  void PaintWatch(QPainter& painter);
  std::unique_ptr<ReplayWindow> m_replayWindow;
  bool m_watchPressed = false;
  // Where each control sits now (twips), in the order of MenuButton.
  std::array<QPointF, 7> m_at;
  Target m_target = Target::None;
  MenuButton m_pressed = MenuButton::ProfileMenu;
  bool m_profileQueued = false;
  bool m_frozen = false;
  bool m_resting = false;
  bool m_densityWatched = false;
  // The control the keys are on (nullopt: the options control) and whether a key has been used.
  std::optional<MenuButton> m_keyFocus = MenuButton::PlayGame;
  bool m_keyed = false;
  bool m_optionsHover = false;
  // The column as the screen shows it, to send only what a tick changed.
  QImage m_shownColumn;
};

}  // namespace korvu
