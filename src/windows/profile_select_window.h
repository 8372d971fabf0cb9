// The profile selection window: the animated list of profiles with its scroll bar and the four
// buttons New Profile, Load Profile, Delete Profile and Quit Game. Shown modally by the menu; it
// hides itself after Load Profile and ends the program after Quit Game.
#pragma once

#include <QDialog>
#include <QScrollBar>
#include <QTimer>
#include <functional>
#include <optional>

#include "assets/qt_pictures.h"
#include "platform/qt_canvas.h"
#include "platform/random.h"
#include "profile/profile_list.h"
#include "profile/profile_select.h"
#include "windows/new_profile_window.h"

namespace korvu {

class ProfileSelectWindow : public QDialog {
  Q_OBJECT

 public:
  ProfileSelectWindow(ProfileSelect& select, Storage& storage, Profile& profile,
                      const QtPictures& pictures, QWidget* parent = nullptr);

  // Shows the window modally until it is left; the menu's state when a profile was loaded.
  std::optional<MenuHandoff> Exec();

  // The Yes/No questions of Delete Profile and Quit Game; message boxes unless a test answers.
  AskYesNo Ask;
  // The messages of Load Profile and Delete Profile (a profile open in another copy, a damaged
  // profile that could not be set aside); message boxes unless a test listens.
  korvu::Tell Tell;
  // Ends the program at once, nothing saved (Quit Game answered Yes).
  std::function<void()> EndProgram = [] { std::_Exit(0); };

  // The buttons, 0 New Profile, 1 Load Profile, 2 Delete Profile, 3 Quit Game.
  void Button(int index);
  // One tick of the list area's timer.
  void Tick();

  // Window geometry in twips.
  static constexpr double kWidth = 7095;
  static constexpr double kHeight = 6855;
  static constexpr double kListLeft = 360;
  static constexpr double kListTop = 4260;
  // A button's place in window pixels.
  static QRectF ButtonRect(int index);

  QtCanvas& PBox() { return m_pBox; }
  QScrollBar* SBar() { return m_sBar; }
  NewProfileWindow& NewProfile() { return *m_newProfile; }
  const std::optional<MenuHandoff>& Handoff() const { return m_handoff; }
  // Keeps the list's timer from firing, for tests that tick it themselves.
  void FreezeTimer() {
    m_frozen = true;
    m_timer1.stop();
  }

  // Everything the window shows, as one picture.
  QImage Snapshot();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Tab walks from the list to the four buttons and back (their frame shows where the keys are),
  // so the window has no child that takes the focus.
  bool focusNextPrevChild(bool next) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  int HitTest(QPointF px) const;
  bool InList(QPointF px) const;
  // The scroll bar after the list or the top row changed.
  void SyncScrollBar();
  void Paint(QPainter& painter);
  // The list drawn at the window's device pixel ratio.
  void MatchDensity();

  ProfileSelect& m_select;
  const QtPictures& m_pictures;
  QtCanvas m_pBox;
  QScrollBar* m_sBar;
  NewProfileWindow* m_newProfile;
  QTimer m_timer1;
  StarY m_starY;
  Random m_cosmetic;
  std::optional<MenuHandoff> m_handoff;
  bool m_opened = false;
  bool m_frozen = false;
  bool m_densityWatched = false;
  int m_pressed = -1;
  // The button the keys are on, -1 for the list.
  int m_keyButton = -1;
  bool m_pressedInside = false;
};

}  // namespace korvu
