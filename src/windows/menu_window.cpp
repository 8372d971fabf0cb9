#include "windows/menu_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>

#include "profile/storage.h"
#include "profile/tutorial_offer.h"
#include "windows/options_window.h"
#include "windows/profile_select_window.h"

namespace korvu {

namespace {

constexpr double kTwips = 15;
constexpr double kColumnHeight = 6015;
constexpr double kCurtainLeft = 2280;
constexpr double kButtonWidth = 2520;
constexpr double kButtonHeight = 495;
constexpr double kWheelSide = 390;
// The saved-game block and the cover laid over the pane buttons during a transition.
constexpr double kFrame5Left = 0, kFrame5Top = 1680, kFrame5Width = 2730, kFrame5Height = 2055;
constexpr double kFrame4Left = 0, kFrame4Top = 1080, kFrame4Width = 2655, kFrame4Height = 3135;

QRectF Px(double left, double top, double width, double height) {
  return {left / kTwips, top / kTwips, width / kTwips, height / kTwips};
}

QPointF PxPoint(QPointF twips) {
  return twips / kTwips;
}

QColor Q(Rgb c) {
  return QColor(std::clamp(c.r, 0, 255), std::clamp(c.g, 0, 255), std::clamp(c.b, 0, 255));
}

int PixelsOf(double twips) {
  return static_cast<int>(std::lround(twips / kTwips));
}

std::size_t Index(MenuButton button) {
  return static_cast<std::size_t>(button);
}

// Where each control rests at start, where it sits while pressed and where a release puts it
// (twips; Continue inside the saved-game block). The Return button starts 10 twips left of where
// a release puts it.
struct Place {
  QPointF start, pressed, released;
};
constexpr std::array<MenuButton, 7> kButtons = {
    MenuButton::ProfileMenu, MenuButton::PlayGame, MenuButton::HiScores, MenuButton::Tutorial,
    MenuButton::Return,      MenuButton::Continue, MenuButton::About};
const Place& PlaceOf(MenuButton button) {
  static const std::array<Place, 7> places = {{
      {{110, 4440}, {130, 4460}, {110, 4440}},  // Profile Menu
      {{120, 1080}, {140, 1100}, {120, 1080}},  // Play Game
      {{120, 1800}, {140, 1820}, {120, 1800}},  // Hi-Scores
      {{120, 2520}, {140, 2540}, {120, 2520}},  // Tutorial
      {{110, 3720}, {140, 3740}, {120, 3720}},  // Return
      {{110, 1320}, {130, 1340}, {110, 1320}},  // Continue
      {{0, 5400}, {20, 5420}, {0, 5400}},       // About
  }};
  return places[Index(button)];
}

// A label: its text at the top of its box, in the box's alignment, over what lies beneath.
void Label(QPainter& painter, const QRectF& box, const std::string& text, const Font& font,
           Rgb colour, Qt::Alignment align) {
  painter.setFont(ToQFont(font));
  painter.setPen(Q(colour));
  painter.drawText(box, align | Qt::AlignTop | Qt::TextDontClip, QString::fromStdString(text));
}

// A line control: the pixels a pen of the given width covers from one end to the other.
void LineControl(QPainter& painter, QPointF from, QPointF to, Rgb colour, int width) {
  painter.setPen(QPen(Q(colour), width, Qt::SolidLine, Qt::SquareCap));
  painter.drawLine(PxPoint(from), PxPoint(to));
}

bool YesNoBox(const std::string& title, const std::string& text, QWidget* parent) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text),
                  QMessageBox::Yes | QMessageBox::No, parent);
  return box.exec() == QMessageBox::Yes;
}

// The options control's picture: a grey gear with eight teeth, drawn only when it is shown.
void PaintGear(QPainter& painter, QRectF box) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(box.center());
  const double r = box.width() / 2;
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(170, 170, 170));
  for (int i = 0; i < 8; ++i) {
    painter.save();
    painter.rotate(45.0 * i);
    painter.drawRect(QRectF(-r * 0.16, -r * 0.98, r * 0.32, r * 0.4));
    painter.restore();
  }
  painter.drawEllipse(QPointF(0, 0), r * 0.7, r * 0.7);
  painter.setBrush(Qt::black);
  painter.drawEllipse(QPointF(0, 0), r * 0.28, r * 0.28);
  painter.restore();
}

}  // namespace

MenuWindow::MenuWindow(Menu& menu, GameWindow& gameWindow, ProfileSelect& select, Storage& storage,
                       Profile& profile, const QtPictures& pictures, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_menu(menu),
      m_gameWindow(gameWindow),
      m_select(select),
      m_storage(storage),
      m_profile(profile),
      m_pictures(pictures),
      m_area(PixelsOf(kClientWidth), PixelsOf(kClientHeight), {0, 0, 0}, &pictures),
      // Wide enough for the curtain fully closed, which reaches past the window's right edge.
      m_curtain(PixelsOf(Menu::kW), PixelsOf(kColumnHeight), {0, 0, 0}, &pictures) {
  OfferTutorial = [this] { return TutorialOfferBox(this); };
  Ask = [this](const std::string& title, const std::string& text) {
    return YesNoBox(title, text, this);
  };
  ChooseProfile = [this]() -> std::optional<MenuHandoff> {
    if (!m_selectWindow) {
      m_selectWindow =
          std::make_unique<ProfileSelectWindow>(m_select, m_storage, m_profile, m_pictures, this);
    }
    return m_selectWindow->Exec();
  };
  EndProgram = [] { QCoreApplication::exit(0); };

  for (const MenuButton button : kButtons)
    m_at[Index(button)] = PlaceOf(button).start;
  m_area.Cls();
  m_curtain.Cls();
  MatchDensity();

  setWindowTitle("Kor-Vu");
  setFixedSize(PixelsOf(kClientWidth), PixelsOf(kClientHeight));
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  }
  // The game screen is shown over the menu, which keeps ticking under it but takes no input of its
  // own while the game is on the screen (see BringBackGame). The game window is not modal: the
  // window system would then hold back every click on the menu, also while the game is minimised,
  // and the player could not get the game back from the menu.

  m_menu.Load();
  m_timer.setInterval(kTickMs);
  connect(&m_timer, &QTimer::timeout, this, &MenuWindow::Tick);
  connect(&m_gameWindow, &GameWindow::Left, this, &MenuWindow::Wake);
  m_timer.start();
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
}

MenuWindow::~MenuWindow() = default;

bool MenuWindow::GameOnScreen() const {
  return m_gameWindow.isVisible();
}

void MenuWindow::BringBackGame() {
  if (m_gameWindow.isMinimized()) m_gameWindow.showNormal();
  m_gameWindow.raise();
  m_gameWindow.activateWindow();
}

void MenuWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange && !isMinimized()) Wake();
  // The menu brought to the front (its title bar clicked) puts the game back over it; a minimised
  // game stays minimised, since minimising it is what hands the menu the focus.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && GameOnScreen() &&
      !m_gameWindow.isMinimized()) {
    m_gameWindow.raise();
    m_gameWindow.activateWindow();
  }
  QWidget::changeEvent(event);
}

void MenuWindow::Tick() {
  // A minimised window shows nothing: the menu waits until it is back.
  if (isMinimized()) {
    m_resting = true;
    m_timer.stop();
    return;
  }
  const MenuState before = m_menu.State;
  const std::uint64_t draws = m_menu.CosmeticDraws();
  // The canvases as they were (shared until the tick draws on them) and the column as shown.
  const QImage area = m_area.image();
  const QImage curtain = m_curtain.image();
  m_menu.Tick(m_area, m_curtain);

  QImage column(PixelsOf(Menu::kColumnWidth), PixelsOf(kColumnHeight), QImage::Format_RGB32);
  {
    QPainter painter(&column);
    PaintColumn(painter);
  }
  // The canvases compare in device pixels; the window is updated in its own.
  QRegion changed = CoveringPixels(m_area, ChangedRect(area, m_area.image()));
  const int curtainLeft = PixelsOf(kCurtainLeft);
  const QSize curtainSize = m_curtain.LogicalSize().toSize();
  const int curtainWas = std::clamp(PixelsOf(before.Frame3Width), 0, curtainSize.width());
  const int curtainIs = std::clamp(PixelsOf(m_menu.State.Frame3Width), 0, curtainSize.width());
  if (curtainWas != curtainIs) {
    changed += QRect(curtainLeft, 0, std::max(curtainWas, curtainIs), curtainSize.height());
  } else {
    changed += CoveringPixels(m_curtain, ChangedRect(curtain, m_curtain.image()))
                   .intersected(QRect(0, 0, curtainIs, curtainSize.height()))
                   .translated(curtainLeft, 0);
  }
  changed += ChangedRect(m_shownColumn, column);
  m_shownColumn = std::move(column);
  if (!changed.isEmpty()) update(changed);
  const bool idle = changed.isEmpty() && m_menu.State == before && m_menu.CosmeticDraws() == draws;
  m_resting = idle;
  if (!idle) {
    if (m_timer.interval() != kTickMs) m_timer.setInterval(kTickMs);
  } else if (GameOnScreen()) {
    // A game played over the menu changes the profile the panes show.
    if (m_timer.interval() != kRestingTickMs) m_timer.setInterval(kRestingTickMs);
  } else {
    m_timer.stop();
  }
}

void MenuWindow::Wake() {
  m_resting = false;
  if (m_timer.interval() != kTickMs) m_timer.setInterval(kTickMs);
  if (!m_frozen && !m_timer.isActive()) m_timer.start();
}

void MenuWindow::MatchDensity() {
  const double dpr = devicePixelRatioF();
  if (m_area.scale() == dpr) return;
  // The pane area and the curtain draw at the screen's density; the menu paints the pane again on
  // its next tick, and the curtain on its next slide.
  m_area.SetScale(dpr);
  m_curtain.SetScale(dpr);
  m_shownColumn = QImage();
  update();
}

void MenuWindow::showEvent(QShowEvent* event) {
  MatchDensity();
  QWidget::showEvent(event);
  if (!m_densityWatched && windowHandle() != nullptr) {
    m_densityWatched = true;
    // Moved to a screen of another density, the canvases are drawn again at its resolution.
    connect(windowHandle(), &QWindow::screenChanged, this, [this] {
      MatchDensity();
      Wake();
    });
  }
  Wake();
  // The first time the window comes up it asks for a profile, once it is on screen.
  if (!m_menu.State.ProfileAsked && !m_profileQueued) {
    m_profileQueued = true;
    QTimer::singleShot(0, this, [this] {
      OpenProfileSelect();
      m_menu.State.ProfileAsked = true;
    });
  }
}

void MenuWindow::OpenProfileSelect() {
  const std::optional<MenuHandoff> handoff = ChooseProfile();
  if (handoff) {
    ApplyHandoff(*handoff);
  } else {
    EndProgram();
  }
}

void MenuWindow::ApplyHandoff(const MenuHandoff& handoff) {
  MenuState& s = m_menu.State;
  s.Label1 = handoff.Label1;
  s.F1Prog = handoff.F1Prog;
  s.LightName = handoff.LightName;
  s.dF1Prog = handoff.dF1Prog;
  s.SwitchPane = handoff.SwitchPane;
  Wake();
  update();
}

bool MenuWindow::TookTutorialOffer() {
  const MenuState& s = m_menu.State;
  if (s.Pane != kPlay || m_profile.GamesStarted != 0) return false;
  if (TutorialOffered(m_storage.Folder(), m_profile.ProfileId)) return false;
  MarkTutorialOffered(m_storage.Folder(), m_profile.ProfileId);
  if (!OfferTutorial()) return false;
  m_menu.OpenTutorial();
  update();
  return true;
}

bool MenuWindow::TutorialOfferBox(QWidget* parent) {
  // The game's look: a black box with a thin cyan frame, yellow text and the menu's brown,
  // orange-edged buttons.
  QDialog box(parent, Qt::Dialog | Qt::FramelessWindowHint);
  box.setWindowTitle("New to Kor-Vu?");
  box.setModal(true);
  box.setObjectName("TutorialOffer");
  box.setStyleSheet(
      "QDialog#TutorialOffer { background: black; border: 2px solid rgb(0, 200, 200); }"
      "QLabel { color: rgb(255, 255, 0); font: 12pt \"Arial\"; }"
      "QPushButton { color: white; font: bold 10pt \"Arial\"; padding: 5px 22px;"
      " border: 2px solid rgb(240, 140, 40); border-radius: 9px;"
      " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(140, 80, 30),"
      " stop:1 rgb(80, 40, 10)); }"
      "QPushButton:default { border-color: rgb(255, 200, 80); }"
      "QPushButton:pressed { background: rgb(70, 35, 8); }");
  auto* text = new QLabel("New to Kor-Vu? See how to play first.", &box);
  text->setAlignment(Qt::AlignCenter);
  auto* tutorial = new QPushButton("Tutorial", &box);
  auto* play = new QPushButton("Play", &box);
  tutorial->setDefault(true);
  QObject::connect(tutorial, &QPushButton::clicked, &box, &QDialog::accept);
  QObject::connect(play, &QPushButton::clicked, &box, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(tutorial);
  buttons->addSpacing(16);
  buttons->addWidget(play);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(&box);
  layout->setContentsMargins(24, 18, 24, 16);
  layout->setSpacing(14);
  layout->addWidget(text);
  layout->addLayout(buttons);
  return box.exec() == QDialog::Accepted;
}

void MenuWindow::Act(Menu::Action action) {
  switch (action) {
    case Menu::Action::ShowGame:
      m_gameWindow.ShowGame();
      break;
    case Menu::Action::ShowProfileSelect:
      OpenProfileSelect();
      break;
    case Menu::Action::None:
      break;
  }
  Wake();
  update();
}

QRectF MenuWindow::ControlRect(MenuButton button) const {
  const QPointF at = m_at[Index(button)];
  if (button == MenuButton::About) return {at.x(), at.y(), kWheelSide, kWheelSide};
  if (button == MenuButton::Continue) {
    return {kFrame5Left + at.x(), kFrame5Top + at.y(), kButtonWidth, kButtonHeight};
  }
  return {at.x(), at.y(), kButtonWidth, kButtonHeight};
}

std::optional<MenuButton> MenuWindow::ControlAt(QPointF twips) const {
  const MenuState& s = m_menu.State;
  for (const MenuButton button : {MenuButton::ProfileMenu, MenuButton::About}) {
    if (ControlRect(button).contains(twips)) return button;
  }
  if (s.Frame4Covering &&
      QRectF(kFrame4Left, kFrame4Top, kFrame4Width, kFrame4Height).contains(twips)) {
    return std::nullopt;
  }
  if (s.Frame5Visible) {
    if (ControlRect(MenuButton::Continue).contains(twips)) return MenuButton::Continue;
    if (QRectF(kFrame5Left, kFrame5Top, kFrame5Width, kFrame5Height).contains(twips)) {
      return std::nullopt;
    }
  }
  for (const MenuButton button :
       {MenuButton::PlayGame, MenuButton::HiScores, MenuButton::Tutorial, MenuButton::Return}) {
    if (ControlRect(button).contains(twips)) return button;
  }
  return std::nullopt;
}

bool MenuWindow::OnArea(QPointF twips) const {
  const double curtainRight = kCurtainLeft + m_menu.State.Frame3Width;
  return twips.x() >= std::max(Menu::kColumnWidth, curtainRight);
}

QRectF MenuWindow::OptionsRect() {
  return {2295, 5400, kWheelSide, kWheelSide};
}

bool MenuWindow::OptionsShown() const {
  return m_optionsHover || (m_keyed && !m_keyFocus);
}

void MenuWindow::OpenOptions() {
  if (GameOnScreen()) return;
  OptionsWindow options(this);
  options.exec();
  Wake();
  update();
}

std::vector<std::optional<MenuButton>> MenuWindow::KeyControls() const {
  std::vector<std::optional<MenuButton>> controls;
  const MenuButton paneButtons[4] = {MenuButton::PlayGame, MenuButton::HiScores,
                                     MenuButton::Tutorial, MenuButton::Return};
  for (int i = 0; i < 4; ++i) {
    // A blank slot is no control; one under the saved-game block or the cover cannot be reached.
    if (m_menu.State.ButtonPicture[i] == 0) continue;
    if (ControlAt(ControlRect(paneButtons[i]).center()) == paneButtons[i])
      controls.push_back(paneButtons[i]);
    if (i == 0 && ControlAt(ControlRect(MenuButton::Continue).center()) == MenuButton::Continue)
      controls.push_back(MenuButton::Continue);
  }
  controls.push_back(MenuButton::ProfileMenu);
  controls.push_back(MenuButton::About);
  controls.push_back(std::nullopt);
  return controls;
}

void MenuWindow::PressKeyControl(std::optional<MenuButton> control) {
  if (!control) {
    OpenOptions();
    return;
  }
  if (*control == MenuButton::PlayGame && TookTutorialOffer()) return;
  Act(m_menu.Click(*control));
}

bool MenuWindow::focusNextPrevChild(bool) {
  // The column's controls are drawn, not widgets: Tab walks them in keyPressEvent.
  return false;
}

void MenuWindow::keyPressEvent(QKeyEvent* event) {
  Wake();
  if (GameOnScreen()) {
    BringBackGame();
    return;
  }
  const std::vector<std::optional<MenuButton>> controls = KeyControls();
  auto at = std::find(controls.begin(), controls.end(), m_keyFocus);
  const bool wasKeyed = std::exchange(m_keyed, true);
  if (at == controls.end()) at = controls.begin();
  switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Down:
    case Qt::Key_Right:
      if (wasKeyed && ++at == controls.end()) at = controls.begin();
      break;
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Left:
      if (wasKeyed) at = at == controls.begin() ? controls.end() - 1 : at - 1;
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      m_keyFocus = *at;
      update();
      PressKeyControl(*at);
      return;
    case Qt::Key_Escape:
      // Back to the main menu from any other pane; on it, the question whether to quit.
      if (std::find(controls.begin(), controls.end(), MenuButton::Return) != controls.end()) {
        Act(m_menu.Click(MenuButton::Return));
      } else if (m_menu.State.Pane == 0 && m_menu.State.F1Prog == 0) {
        close();
      }
      return;
    case Qt::Key_O:
      OpenOptions();
      return;
    default:
      m_keyed = wasKeyed;
      QWidget::keyPressEvent(event);
      return;
  }
  m_keyFocus = *at;
  update();
}

void MenuWindow::leaveEvent(QEvent* event) {
  if (std::exchange(m_optionsHover, false)) update();
  QWidget::leaveEvent(event);
}

void MenuWindow::mousePressEvent(QMouseEvent* event) {
  Wake();
  const QPointF twips = event->position() * kTwips;
  m_target = Target::None;
  if (GameOnScreen()) {
    BringBackGame();
    return;
  }
  if (m_keyed) {
    // The mouse is back: the keys' frame goes until the next key.
    m_keyed = false;
    m_keyFocus = MenuButton::PlayGame;
  }
  if (OptionsRect().contains(twips)) {
    OpenOptions();
    return;
  }
  if (const auto watch = WatchRect();
      watch && event->button() == Qt::LeftButton && watch->contains(event->position())) {
    m_watchPressed = true;
    update();
    return;
  }
  if (twips.x() < Menu::kColumnWidth) {
    if (const std::optional<MenuButton> button = ControlAt(twips)) {
      m_target = Target::Control;
      m_pressed = *button;
      m_at[Index(*button)] = PlaceOf(*button).pressed;
    }
  } else if (OnArea(twips)) {
    m_target = Target::Area;
    if (m_menu.State.Pane == kTutorial) {
      // The tutorial pane turns its pages: 1 left button, 2 right, 4 middle.
      const int button = event->button() == Qt::LeftButton    ? 1
                         : event->button() == Qt::RightButton ? 2
                                                              : 4;
      m_menu.TutorialMouseDown(button, twips.x(), twips.y());
    } else {
      m_menu.MouseDown(twips.y());
    }
  }
  update();
}

void MenuWindow::mouseMoveEvent(QMouseEvent* event) {
  const QPointF twips = event->position() * kTwips;
  // The window follows the pointer only to show the options control near it; a move without a
  // button reaches nothing else, as it never did.
  const bool hover =
      !GameOnScreen() && OptionsRect().adjusted(-300, -300, 300, 300).contains(twips);
  if (hover != std::exchange(m_optionsHover, hover)) update();
  if (event->buttons() == Qt::NoButton) return;
  Wake();
  if (GameOnScreen()) return;
  if (m_target == Target::Area || (m_target == Target::None && OnArea(twips))) {
    m_menu.MouseMove(twips.y());
  }
}

void MenuWindow::mouseReleaseEvent(QMouseEvent* event) {
  Wake();
  const QPointF twips = event->position() * kTwips;
  if (std::exchange(m_watchPressed, false)) {
    update();
    const auto watch = WatchRect();
    if (watch && watch->contains(event->position())) WatchBestGame();
    return;
  }
  const Target target = m_target;
  m_target = Target::None;
  if (target == Target::Area) {
    m_menu.MouseUp();
  } else if (target == Target::Control) {
    const bool click = event->button() == Qt::LeftButton && ControlAt(twips) == m_pressed;
    m_at[Index(m_pressed)] = PlaceOf(m_pressed).released;
    update();
    if (click && !(m_pressed == MenuButton::PlayGame && TookTutorialOffer())) {
      Act(m_menu.Click(m_pressed));
    }
  }
  update();
}

void MenuWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  Wake();
  // The second press of a double click is no click of its own: on the pane area it scrolls the
  // hi-score list back to the top; on a button it does nothing.
  const QPointF twips = event->position() * kTwips;
  m_target = Target::None;
  if (GameOnScreen()) {
    BringBackGame();
    return;
  }
  if (twips.x() >= Menu::kColumnWidth && OnArea(twips)) {
    m_target = Target::Area;
    m_menu.DblClick();
  }
  update();
}

void MenuWindow::closeEvent(QCloseEvent* event) {
  // The game on the screen is left through its own Main Menu button first.
  if (GameOnScreen()) {
    event->ignore();
    BringBackGame();
    return;
  }
  if (!Ask("Quit?", "Do you really want to quit Kor-Vu?")) {
    event->ignore();
    return;
  }
  if (m_menu.SaveProfile) m_menu.SaveProfile();
  event->accept();
  EndProgram();
}

void MenuWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Paint(painter);
}

QImage MenuWindow::Snapshot() {
  const double dpr = m_area.scale();
  QImage image(dpr == 1 ? size() : (QSizeF(size()) * dpr).toSize(), QImage::Format_RGB32);
  if (dpr != 1) image.setDevicePixelRatio(dpr);
  QPainter painter(&image);
  Paint(painter);
  return image;
}

void MenuWindow::Paint(QPainter& painter) {
  const MenuState& s = m_menu.State;
  DrawCanvas(painter, QPointF(0, 0), m_area);
  // The curtain lies over the pane area and under the column.
  const int curtainWidth =
      std::clamp(PixelsOf(s.Frame3Width), 0, static_cast<int>(m_curtain.LogicalSize().width()));
  DrawCanvas(painter, QPointF(PixelsOf(kCurtainLeft), 0), m_curtain, curtainWidth);
  PaintColumn(painter);
  PaintWatch(painter);
}

// The Watch control: a small pill at the right end of the profile's best row, in the list's
// own colours, drawn over the pane only where it can be clicked.
std::optional<QRectF> MenuWindow::WatchRect() const {
  const MenuState& s = m_menu.State;
  if (s.Pane != kHiScores || s.dF1Prog != 0 || s.Frame4Covering || m_profile.ProfileName.empty()) {
    return std::nullopt;
  }
  const HiScoreList& list = m_menu.hiScores();
  for (int r = 0; r < list.HSCount && r < kHiScoreRows; ++r) {
    if (FieldNumber(list.HSIds[r]) != m_profile.ProfileId) continue;
    const double top = 1620 + 400.0 * r - s.Label5;
    // Inside the list's window, under its headings and above its foot.
    if (top < 1550 || top + 330 > Menu::kH - 600) return std::nullopt;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(m_storage.BestFilePath(), ec)) return std::nullopt;
    return Px(9240, top + 20, 720, 300);
  }
  return std::nullopt;
}

void MenuWindow::PaintWatch(QPainter& painter) {
  const std::optional<QRectF> rect = WatchRect();
  if (!rect) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(255, 160, 40), 1.2));
  painter.setBrush(m_watchPressed ? QColor(150, 70, 10) : QColor(90, 40, 8));
  painter.drawRoundedRect(rect->adjusted(0.6, 0.6, -0.6, -0.6), rect->height() / 2,
                          rect->height() / 2);
  const QPointF m(rect->left() + 9, rect->center().y());
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawPolygon(QPolygonF({m + QPointF(-3, -4), m + QPointF(4, 0), m + QPointF(-3, 4)}));
  painter.setFont(ToQFont({"Arial", 7.5, true}));
  painter.setPen(Qt::white);
  painter.drawText(rect->adjusted(14, 0, -2, 0), Qt::AlignCenter, "Watch");
  painter.restore();
}

void MenuWindow::WatchBestGame() {
  std::unique_ptr<Replay> replay;
  try {
    replay = std::make_unique<Replay>(ReadBestFile(m_storage.BestFilePath()));
  } catch (const BestFileError& e) {
    QMessageBox::warning(this, "Kor-Vu",
                         QString("Your best game cannot be replayed:\n\n") + e.what());
    return;
  }
  m_replayWindow =
      std::make_unique<ReplayWindow>(std::move(replay), m_pictures, m_profile.BoardScale);
  connect(m_replayWindow.get(), &GameWindow::Left, this, [this] {
    // The window is gone once its own event has returned.
    QTimer::singleShot(0, this, [this] { m_replayWindow.reset(); });
  });
  m_replayWindow->Start();
}

const QImage& MenuWindow::Picture(PictureRef picture) const {
  // Drawn for the screen's density where the picture can be; painted at its size in the
  // window's pixels either way.
  return m_pictures.Image(picture, m_area.scale());
}

void MenuWindow::PaintColumn(QPainter& painter) {
  const MenuState& s = m_menu.State;
  painter.save();
  const QRectF column = Px(0, 0, Menu::kColumnWidth, kColumnHeight);
  painter.setClipRect(column);
  painter.fillRect(column, Qt::black);

  // The name bar between its two rules.
  painter.save();
  painter.setClipRect(Px(0, 240, 2750, 480), Qt::IntersectClip);
  // A long name of wide letters is set smaller rather than clipped at the bar's ends.
  const QString name = QString::fromStdString(s.Label1);
  const QFont nameFont = ToQFont({"MS Sans Serif", 13.5, false});
  const QFont fitted = FitFont(nameFont, name, 2600 / 15.0);
  const double lower = (QFontMetricsF(nameFont).height() - QFontMetricsF(fitted).height()) / 2;
  painter.setFont(fitted);
  painter.setPen(Q(s.Label1Colour));
  painter.drawText(Px(0, 240, 2775, 450).translated(0, lower),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, name);
  painter.restore();
  LineControl(painter, {120, 120}, {2520, 120}, {64, 64, 64}, 1);
  LineControl(painter, {120, 720}, {2520, 720}, {64, 64, 64}, 1);

  // The pane buttons, each a picture box that clips its picture.
  const MenuButton paneButtons[4] = {MenuButton::PlayGame, MenuButton::HiScores,
                                     MenuButton::Tutorial, MenuButton::Return};
  for (int i = 0; i < 4; ++i) {
    const QRectF box = ControlRect(paneButtons[i]);
    painter.save();
    painter.setClipRect(Px(box.x(), box.y(), box.width(), box.height()), Qt::IntersectClip);
    painter.fillRect(Px(box.x(), box.y(), box.width(), box.height()), Qt::black);
    painter.drawImage(PxPoint(box.topLeft()),
                      Picture({PictureName::ImgButton, s.ButtonPicture[i]}));
    painter.restore();
  }
  painter.drawImage(PxPoint(ControlRect(MenuButton::ProfileMenu).topLeft()),
                    Picture({PictureName::ProfileMenuButton, 0}));
  painter.drawImage(PxPoint(ControlRect(MenuButton::About).topLeft()),
                    Picture({PictureName::AboutWheel, 0}));
  Label(painter, Px(420, 5520, 2300, 300), s.VLabel, {"Terminal", 9, false}, {64, 64, 64},
        Qt::AlignLeft);

  if (s.Line3Visible) LineControl(painter, {2760, 0}, {2760, 5760}, s.Line3Colour, 3);
  if (s.Frame5Visible) PaintSavedGame(painter);
  if (s.Frame4Covering) {
    painter.fillRect(Px(kFrame4Left, kFrame4Top, kFrame4Width, kFrame4Height), Qt::black);
  }
  if (OptionsShown()) PaintGear(painter, Px(2295, 5400, kWheelSide, kWheelSide));
  if (m_keyed) {
    const std::vector<std::optional<MenuButton>> controls = KeyControls();
    if (std::find(controls.begin(), controls.end(), m_keyFocus) != controls.end()) {
      const QRectF at = m_keyFocus ? ControlRect(*m_keyFocus) : OptionsRect();
      painter.save();
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setBrush(Qt::NoBrush);
      painter.setPen(QPen(QColor(255, 210, 0), 2));
      painter.drawRoundedRect(Px(at.x(), at.y(), at.width(), at.height()).adjusted(-3, -3, 3, 3), 6,
                              6);
      painter.restore();
    }
  }
  painter.restore();
}

void MenuWindow::PaintSavedGame(QPainter& painter) {
  const MenuState& s = m_menu.State;
  const QRectF block = Px(kFrame5Left, kFrame5Top, kFrame5Width, kFrame5Height);
  painter.save();
  painter.setClipRect(block, Qt::IntersectClip);
  painter.fillRect(block, Qt::black);
  painter.translate(block.topLeft());
  const Font font{"MS Sans Serif", 9.75, false};
  Label(painter, Px(480, 120, 2000, 255), "Save Game:", font, {192, 192, 192}, Qt::AlignLeft);
  Label(painter, Px(240, 480, 2300, 255), s.Label3, font, kWhite, Qt::AlignHCenter);
  Label(painter, Px(240, 840, 2295, 255), s.Label4, font, kWhite, Qt::AlignHCenter);
  painter.drawImage(PxPoint(m_at[Index(MenuButton::Continue)]),
                    Picture({PictureName::ContinueButton, 0}));
  // The outline with its top-left corner cut.
  LineControl(painter, {480, 0}, {2490, 0}, kWhite, 4);
  LineControl(painter, {2520, 960}, {2520, 0}, kWhite, 2);
  LineControl(painter, {2280, 1200}, {2520, 960}, kWhite, 2);
  LineControl(painter, {240, 1200}, {2280, 1200}, kWhite, 2);
  LineControl(painter, {240, 240}, {240, 1200}, kWhite, 2);
  LineControl(painter, {240, 240}, {480, 0}, kWhite, 2);
  painter.restore();
}

}  // namespace korvu
