// The new-profile window: a small borderless box where the player types a name; Create! writes a
// fresh profile file under that name and returns to the selection window, Cancel just returns.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <functional>

#include "assets/qt_pictures.h"
#include "profile/profile_select.h"

namespace korvu {

class NewProfileWindow : public QDialog {
  Q_OBJECT

 public:
  NewProfileWindow(ProfileSelect& select, Storage& storage, Profile& profile,
                   const QtPictures& pictures, QWidget* parent = nullptr);

  // Shows a message of Create!; a message box unless a test answers it.
  std::function<void(const CreateMessage&)> ShowMessage;
  // Where a new profile's identity comes from.
  IdSource RandomId = ClockIdSource();

  // Selects the whole name, so that typing replaces it.
  void HighlightText();
  // Create!: a good name makes the profile file and hides the window; a refused one shows why and
  // keeps the window open.
  void Create();
  void Cancel();

  QLineEdit* Text1() { return m_text1; }
  // Window geometry in twips.
  static constexpr double kWidth = 4845;
  static constexpr double kHeight = 2040;
  // The button's place in window pixels: 0 Create!, 1 Cancel.
  static QRectF ButtonRect(int index);

  // Everything the window shows, as one picture.
  QImage Snapshot();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

 private:
  int HitTest(QPointF px) const;
  void Paint(QPainter& painter);
  void Message(const CreateMessage& message);

  ProfileSelect& m_select;
  Storage& m_storage;
  Profile& m_profile;
  const QtPictures& m_pictures;
  QLineEdit* m_text1;
  int m_pressed = -1;
  bool m_pressedInside = false;
};

}  // namespace korvu
