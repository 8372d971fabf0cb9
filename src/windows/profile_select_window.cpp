#include "windows/profile_select_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>
#include <QWindow>
#include <cmath>

namespace korvu {

namespace {

constexpr double kTwips = 15;
constexpr double kButtonTops[4] = {4140, 4860, 5460, 6180};

int PixelsOf(double twips) {
  return static_cast<int>(std::lround(twips / kTwips));
}

QPointF At(double x, double y) {
  return {std::round(x / kTwips), std::round(y / kTwips)};
}

}  // namespace

ProfileSelectWindow::ProfileSelectWindow(ProfileSelect& select, Storage& storage, Profile& profile,
                                         const QtPictures& pictures, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_select(select),
      m_pictures(pictures),
      m_pBox(PixelsOf(kListWidth), PixelsOf(kListHeight), kListBack, &pictures),
      m_sBar(new QScrollBar(Qt::Vertical, this)),
      m_newProfile(new NewProfileWindow(select, storage, profile, pictures, this)),
      m_cosmetic(ClockSeed()) {
  setWindowTitle("Kor-Vu Profile Select");
  setModal(true);
  setFixedSize(PixelsOf(kWidth), PixelsOf(kHeight));
  setFocusPolicy(Qt::StrongFocus);
  MatchDensity();

  // The scroll bar never takes the keys: they belong to the list.
  m_sBar->setGeometry(
      QRectF(4000 / kTwips, kListTop / kTwips, 255 / kTwips, kListHeight / kTwips).toRect());
  m_sBar->setFocusPolicy(Qt::NoFocus);
  m_sBar->setRange(0, 0);
  m_sBar->setSingleStep(1);
  m_sBar->setPageStep(1);
  m_sBar->hide();
  connect(m_sBar, &QScrollBar::valueChanged, this, [this](int value) { m_select.ScrollTo(value); });

  m_timer1.setInterval(50);
  connect(&m_timer1, &QTimer::timeout, this, &ProfileSelectWindow::Tick);

  Ask = [this](const std::string& title, const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No, this);
    // Deleting cannot be undone: Enter or a stray key press keeps the profile.
    box.setDefaultButton(title == kDeleteTitle ? QMessageBox::No : QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
  };
  Tell = [this](const std::string& title, const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::Ok, this);
    box.exec();
  };
}

std::optional<MenuHandoff> ProfileSelectWindow::Exec() {
  m_handoff.reset();
  exec();
  return m_handoff;
}

void ProfileSelectWindow::MatchDensity() {
  // The list draws at the screen's density; its next tick draws it all again.
  m_pBox.SetScale(devicePixelRatioF());
}

void ProfileSelectWindow::showEvent(QShowEvent* event) {
  MatchDensity();
  if (!m_opened) {
    m_opened = true;
    m_select.Open();
    if (const QScreen* where = screen()) {
      const QRect area = where->availableGeometry();
      move(area.center() - QPoint(width() / 2, height() / 2));
    }
  }
  SyncScrollBar();
  Tick();
  if (!m_frozen) m_timer1.start();
  QDialog::showEvent(event);
  if (!m_densityWatched && windowHandle() != nullptr) {
    m_densityWatched = true;
    // Moved to a screen of another density, the list is drawn again at its resolution.
    connect(windowHandle(), &QWindow::screenChanged, this, [this] {
      MatchDensity();
      Tick();
      update();
    });
  }
}

void ProfileSelectWindow::hideEvent(QHideEvent* event) {
  m_timer1.stop();
  QDialog::hideEvent(event);
}

void ProfileSelectWindow::closeEvent(QCloseEvent* event) {
  // The window has no close button; it is left through Load Profile or Quit Game only.
  if (event->spontaneous()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void ProfileSelectWindow::Tick() {
  // Only the part of the list that moved goes to the screen.
  const QImage before = m_pBox.image();
  DrawBKRND(m_pBox, m_select, m_starY, m_cosmetic);
  const QRect changed = CoveringPixels(m_pBox, ChangedRect(before, m_pBox.image()));
  if (!changed.isEmpty()) update(changed.translated(At(kListLeft, kListTop).toPoint()));
}

void ProfileSelectWindow::SyncScrollBar() {
  const QSignalBlocker quiet(m_sBar);
  m_sBar->setRange(0, m_select.ScrollBarMax);
  m_sBar->setValue(m_select.ITDF);
  m_sBar->setVisible(m_select.ScrollBarVisible);
}

void ProfileSelectWindow::Button(int index) {
  switch (index) {
    case 0:
      m_newProfile->HighlightText();
      m_newProfile->exec();
      SyncScrollBar();
      break;
    case 1:
      if (auto handoff = m_select.LoadProfile(Ask, Tell)) {
        m_handoff = std::move(handoff);
        accept();
      }
      SyncScrollBar();
      break;
    case 2:
      m_select.DeleteProfile(Ask, Tell);
      SyncScrollBar();
      break;
    case 3:
      if (Ask("Quit?", "Are you sure you want to quit Kor-Vu?")) EndProgram();
      break;
    default:
      break;
  }
  update();
}

QRectF ProfileSelectWindow::ButtonRect(int index) {
  return QRectF(At(4440, kButtonTops[index]), QSizeF(168, 33));
}

int ProfileSelectWindow::HitTest(QPointF px) const {
  for (int i = 0; i < 4; ++i) {
    if (ButtonRect(i).contains(px)) return i;
  }
  return -1;
}

bool ProfileSelectWindow::InList(QPointF px) const {
  return QRectF(At(kListLeft, kListTop), m_pBox.image().size()).contains(px);
}

void ProfileSelectWindow::mousePressEvent(QMouseEvent* event) {
  const QPointF px = event->position();
  if (InList(px)) {
    setFocus(Qt::MouseFocusReason);
    const int button = event->button() == Qt::RightButton  ? 2
                       : event->button() == Qt::LeftButton ? 1
                                                           : 4;
    m_select.MouseDown(button, px.y() * kTwips - kListTop);
    update();
    return;
  }
  m_pressed = event->button() == Qt::LeftButton ? HitTest(px) : -1;
  m_pressedInside = true;
  update();
}

void ProfileSelectWindow::mouseMoveEvent(QMouseEvent* event) {
  if (m_pressed < 0) return;
  const bool inside = HitTest(event->position()) == m_pressed;
  if (inside != m_pressedInside) {
    m_pressedInside = inside;
    update();
  }
}

void ProfileSelectWindow::mouseReleaseEvent(QMouseEvent* event) {
  const int pressed = m_pressed;
  m_pressed = -1;
  update();
  if (pressed >= 0 && HitTest(event->position()) == pressed) Button(pressed);
}

void ProfileSelectWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  // A double click on a name loads it, as Load Profile would.
  if (event->button() == Qt::LeftButton && InList(event->position())) {
    mousePressEvent(event);
    Button(1);
    return;
  }
  mousePressEvent(event);
}

void ProfileSelectWindow::keyPressEvent(QKeyEvent* event) {
  // Tab (or, on the buttons, the left and right arrows) walks the list and the four buttons;
  // Enter or Space presses the framed button, and Escape takes the keys back to the list. On the
  // list, Enter loads the selected profile and every other key goes to the list, Escape
  // included: the window is left by its buttons.
  const int key = event->key();
  const bool onButtons = m_keyButton >= 0;
  if (key == Qt::Key_Tab || (onButtons && key == Qt::Key_Right)) {
    m_keyButton = m_keyButton == 3 ? -1 : m_keyButton + 1;
  } else if (key == Qt::Key_Backtab || (onButtons && key == Qt::Key_Left)) {
    m_keyButton = m_keyButton == -1 ? 3 : m_keyButton - 1;
  } else if (onButtons && key == Qt::Key_Escape) {
    m_keyButton = -1;
  } else if (onButtons && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
    Button(m_keyButton);
    return;
  } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    Button(1);
    return;
  } else if (onButtons) {
    return;
  } else {
    const ListKey listKey = key == Qt::Key_Delete ? ListKey::Delete
                            : key == Qt::Key_Up   ? ListKey::Up
                            : key == Qt::Key_Down ? ListKey::Down
                                                  : ListKey::Other;
    m_select.KeyDown(listKey, Ask);
    SyncScrollBar();
  }
  update();
}

bool ProfileSelectWindow::focusNextPrevChild(bool) {
  return false;
}

void ProfileSelectWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Paint(painter);
}

QImage ProfileSelectWindow::Snapshot() {
  return grab().toImage();
}

void ProfileSelectWindow::Paint(QPainter& painter) {
  painter.fillRect(rect(),
                   QColor(kProfileWindowBack.r, kProfileWindowBack.g, kProfileWindowBack.b));
  // Pictures drawn for the screen's density where they can be, at their size in the window's
  // pixels either way.
  const double dpr = painter.device()->devicePixelRatioF();
  painter.drawImage(At(1200, 0), m_pictures.Image({PictureName::ProfileTitle, 0}, dpr));
  const QFont label = ToQFont({"MS Sans Serif", 13.5, false});
  painter.setFont(label);
  painter.setPen(Qt::white);
  painter.drawText(At(240, 3720) + QPointF(0, QFontMetricsF(label).ascent()),
                   "Please Select a Profile:");
  DrawCanvas(painter, At(kListLeft, kListTop), m_pBox);
  for (int i = 0; i < 4; ++i) {
    const double shift = m_pressed == i && m_pressedInside ? std::round(20 / kTwips) : 0;
    painter.drawImage(ButtonRect(i).topLeft() + QPointF(shift, shift),
                      m_pictures.Image({PictureName::ProfileButton, i}, dpr));
    if (i == m_keyButton) {
      painter.save();
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setBrush(Qt::NoBrush);
      painter.setPen(QPen(QColor(255, 210, 0), 2));
      painter.drawRoundedRect(ButtonRect(i).adjusted(-3, -3, 3, 3), 6, 6);
      painter.restore();
    }
  }
}

}  // namespace korvu
