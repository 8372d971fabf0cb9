/*
 * Runs the new-profile dialog: a fixed-size frameless box with one name field and two picture
 * buttons painted by hand, placed in twips and converted at 15 twips a pixel. Create, reached by
 * the Create! button or Enter in the field, hands the name to CreateProfile, puts back into the
 * field whatever name that call leaves, shows any message through the replaceable ShowMessage, and
 * accepts only when a profile was made. Press, move and release track one pressed button, drawing
 * it shifted while the pointer stays on it and acting only when the release lands on that same
 * button. Each show re-centres the dialog on its screen, and each show or activation puts the
 * focus back in the name field.
 */
#include "windows/new_profile_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>

namespace korvu {

namespace {

// Fifteen twips make one pixel; every position below is written in twips and divided by this.
constexpr double kTwips = 15;

// Rounds to whole pixels so text and pictures land on pixel boundaries; for example (2587, 1320)
// twips becomes (172, 88).
QPointF At(double x, double y) {
  return {std::round(x / kTwips), std::round(y / kTwips)};
}

// A transparent label: its text with its top-left at (x, y) twips.
void Label(QPainter& painter, double x, double y, const QString& text, const Font& font,
           QColor colour) {
  const QFont qfont = ToQFont(font);
  painter.setFont(qfont);
  painter.setPen(colour);
  // drawText puts the baseline at the point, so adding the ascent makes (x, y) the top of the
  // text.
  painter.drawText(At(x, y) + QPointF(0, QFontMetricsF(qfont).ascent()), text);
}

}  // namespace

NewProfileWindow::NewProfileWindow(ProfileSelect& select, Storage& storage, Profile& profile,
                                   const QtPictures& pictures, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_select(select),
      m_storage(storage),
      m_profile(profile),
      m_pictures(pictures),
      m_text1(new QLineEdit(this)) {
  setWindowTitle("New Profile");
  setModal(true);
  // 4845 by 2040 twips gives a window of 323 by 136 pixels.
  setFixedSize(static_cast<int>(std::lround(kWidth / kTwips)),
               static_cast<int>(std::lround(kHeight / kTwips)));
  m_text1->setGeometry(QRectF(2160 / kTwips, 720 / kTwips, 2535 / kTwips, 375 / kTwips).toRect());
  m_text1->setMaxLength(15);
  m_text1->setFont(ToQFont({"MS Sans Serif", 12, false}));
  m_text1->setText("New Profile");
  connect(m_text1, &QLineEdit::returnPressed, this, &NewProfileWindow::Create);
  ShowMessage = [this](const CreateMessage& message) { Message(message); };
}

void NewProfileWindow::HighlightText() {
  m_text1->selectAll();
}

void NewProfileWindow::Create() {
  // The name is kept in a modifiable string so the field can show it as CreateProfile leaves it,
  // whether or not a profile was made.
  std::string name = m_text1->text().toStdString();
  const CreateResult result = CreateProfile(name, m_select, m_storage, m_profile, RandomId);
  m_text1->setText(QString::fromStdString(name));
  // The message comes before accept, so it is shown while the dialog is still open beneath it.
  if (result.message) ShowMessage(*result.message);
  if (result.created) accept();
}

void NewProfileWindow::Cancel() {
  reject();
}

void NewProfileWindow::Message(const CreateMessage& message) {
  // The critical stop carries the application's own title.
  const QString title = message.critical ? QGuiApplication::applicationDisplayName()
                                         : QString::fromStdString(message.title);
  QMessageBox box(message.critical ? QMessageBox::Critical : QMessageBox::Information, title,
                  QString::fromStdString(message.text), QMessageBox::Ok, this);
  box.exec();
}

QRectF NewProfileWindow::ButtonRect(int index) {
  // Create! sits 187 twips across and Cancel 2587, both 1320 twips down; each is 138 by 33 pixels.
  const QPointF at = At(index == 0 ? 187 : 2587, 1320);
  return QRectF(at, QSizeF(138, 33));
}

int NewProfileWindow::HitTest(QPointF px) const {
  for (int i = 0; i < 2; ++i) {
    if (ButtonRect(i).contains(px)) return i;
  }
  // -1 means the point is on neither button.
  return -1;
}

void NewProfileWindow::mousePressEvent(QMouseEvent* event) {
  // A press off the buttons, or with any button but the left, records -1, which makes move and
  // release ignore it.
  m_pressed = event->button() == Qt::LeftButton ? HitTest(event->position()) : -1;
  // Starts as inside because the press itself hit the button.
  m_pressedInside = true;
  update();
}

void NewProfileWindow::mouseMoveEvent(QMouseEvent* event) {
  if (m_pressed < 0) return;
  // Only the button first pressed counts; dragging onto the other one leaves the pressed one drawn
  // up.
  const bool inside = HitTest(event->position()) == m_pressed;
  if (inside != m_pressedInside) {
    m_pressedInside = inside;
    update();
  }
}

void NewProfileWindow::mouseReleaseEvent(QMouseEvent* event) {
  const int pressed = m_pressed;
  m_pressed = -1;
  update();
  // m_pressed is cleared before this check so the repaint shows the button up even when the click
  // is cancelled by releasing elsewhere.
  if (pressed < 0 || HitTest(event->position()) != pressed) return;
  if (pressed == 0) Create();
  if (pressed == 1) Cancel();
}

void NewProfileWindow::keyPressEvent(QKeyEvent* event) {
  // Escape is the Cancel button (Enter in the name is Create!).
  if (event->key() == Qt::Key_Escape) {
    Cancel();
    return;
  }
  QDialog::keyPressEvent(event);
}

void NewProfileWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centred on the screen at every opening: the dialog's own placement over its parent holds only
  // until the window has once been placed.
  if (!event->spontaneous()) {
    if (const QScreen* where = screen()) {
      QRect frame = rect();
      frame.moveCenter(where->availableGeometry().center());
      move(frame.topLeft());
    }
  }
  // Focus on every show, so typing goes straight into the name.
  m_text1->setFocus(Qt::ActiveWindowFocusReason);
}

bool NewProfileWindow::event(QEvent* event) {
  // Activation gives the field the focus again, for instance when a message box over the dialog
  // closes.
  if (event->type() == QEvent::WindowActivate) m_text1->setFocus(Qt::ActiveWindowFocusReason);
  return QDialog::event(event);
}

void NewProfileWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Paint(painter);
}

QImage NewProfileWindow::Snapshot() {
  return grab().toImage();
}

void NewProfileWindow::Paint(QPainter& painter) {
  painter.fillRect(rect(), QColor(64, 0, 0));
  // The frame: a red outline three pixels wide just inside the window's edge.
  painter.setPen(QPen(QColor(255, 0, 0), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  // A 3-pixel pen centred on a rectangle inset by 1.5 pixels covers the three outermost pixels on
  // each side.
  painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
  Label(painter, 120, 120, "Profile Creation", {"MS Sans Serif", 18, false}, QColor(255, 192, 128));
  Label(painter, 360, 720, "Profile Name:", {"MS Sans Serif", 13.5, false}, Qt::white);
  // The buttons drawn for the screen's density, at their size in the window's pixels.
  const double dpr = painter.device()->devicePixelRatioF();
  for (int i = 0; i < 2; ++i) {
    // 20 twips is 1.33 pixels, drawn as 1 pixel right and down while the press stays on the
    // button.
    const double shift = m_pressed == i && m_pressedInside ? 20 / kTwips : 0;
    painter.drawImage(ButtonRect(i).topLeft() + QPointF(std::round(shift), std::round(shift)),
                      m_pictures.Image({PictureName::NewProfileButton, i}, dpr));
  }
}

}  // namespace korvu
