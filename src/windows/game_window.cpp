#include "windows/game_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "assets/side_panel.h"
#include "platform/num_val.h"
#include "profile/storage.h"

namespace korvu {

namespace {

constexpr double kTwips = 15;
constexpr double kGripSize = 240;
constexpr double kPanelWidth = 3375;
constexpr double kPanelHeight = 2535;
constexpr QColor kLegend[5] = {{255, 0, 0}, {255, 128, 0}, {0, 128, 0}, {0, 0, 255}, {192, 0, 192}};

QRectF Px(double left, double top, double width, double height) {
  return {left / kTwips, top / kTwips, width / kTwips, height / kTwips};
}

int PixelsOf(double twips) {
  return static_cast<int>(std::lround(twips / kTwips));
}

}  // namespace

GameWindow::GameWindow(Game& game, const QtPictures& pictures, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_game(game),
      m_pictures(pictures),
      m_pBox(PixelsOf(kBoardTwips), PixelsOf(kBoardTwips), {0, 0, 0}, &pictures),
      m_pBox2(PixelsOf(kBoardTwips), PixelsOf(kBoardTwips), {64, 64, 64}, &pictures),
      m_lvBox(PixelsOf(3375), PixelsOf(795), {0, 0, 0}, &pictures),
      m_lvPic(PixelsOf(4215), PixelsOf(3495), {0, 0, 0}, &pictures),
      m_lvMix(PixelsOf(4335), PixelsOf(3495), {255, 255, 255}, &pictures),
      m_goBox(PixelsOf(3615), PixelsOf(3495), {0, 0, 0}, &pictures) {
  GameCanvases canvases{&m_pBox, &m_pBox2, &m_lvBox, &m_lvPic, &m_lvMix, &m_goBox, {}};
  for (std::size_t i = 0; i < m_targetTile.size(); ++i) {
    m_targetTile[i] = std::make_unique<QtCanvas>(34, 34, Rgb{0, 0, 0}, &pictures);
    canvases.TargetTile[i] = m_targetTile[i].get();
  }
  for (QtCanvas* canvas : {&m_pBox, &m_pBox2, &m_lvBox, &m_lvPic, &m_lvMix, &m_goBox})
    canvas->Cls();
  // The level bar is drawn when the engine first clears the gauge, which every game's start does
  // before the window shows; the program's start does not wait for it.
  m_lvBox.SetBackgroundPicture({PictureName::LvBoxBack, 0});
  m_game.SetCanvases(canvases);

  m_timer1.setInterval(50);
  m_timer2.setInterval(995);
  m_timer3.setInterval(500);
  m_echoTimer.setInterval(2545);
  m_echoTimer.setSingleShot(true);
  connect(&m_timer1, &QTimer::timeout, this, [this] {
    for (int i = 0; i < m_ticksPerFire && (i == 0 || m_timer1.isActive()); ++i)
      Tick();
  });
  // The other timers wake a resting board only when they change something a tick would show, and
  // do nothing for a hidden window they left as it was. The game clock's count shows only in the
  // game-over box, which stops the clock.
  const auto other = [this](const auto& step) {
    GameSnapshot before = m_game.Snapshot();
    step();
    before.play.GameTime = m_game.play.GameTime;
    if (m_game.Snapshot() == before && (m_resting || !isVisible())) return;
    AfterEngine();
  };
  connect(&m_timer2, &QTimer::timeout, this,
          [this, other] { other([this] { m_game.Timer2Tick(); }); });
  connect(&m_timer3, &QTimer::timeout, this,
          [this, other] { other([this] { m_game.Timer3Tick(); }); });
  connect(&m_echoTimer, &QTimer::timeout, this,
          [this, other] { other([this] { m_game.EchoTimerTick(); }); });
  m_timer3.start();
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  SetSize(1);
  PlaceGrip();
}

void GameWindow::ShowGame() {
  m_game.host.ScreenVisible = true;
  show();
  AfterEngine();
}

QSize GameWindow::ClientSizeFor(double sf) {
  const double side = 2500 * sf + 2500;
  const double outerWidth = kBoardLeft + side + 500 / sf;
  const double outerHeight = 2 * kBoardTop + side + 500;
  return {PixelsOf(outerWidth - 2 * kFrameSide), PixelsOf(outerHeight - kFrameTop - kFrameBottom)};
}

double GameWindow::LargestFactorFor(QSize area, QMargins frame) {
  // The window grows with the factor in both directions, so the first that fits from the top is
  // the largest.
  for (int hundredths = 200; hundredths > 100; --hundredths) {
    const QSize outer = ClientSizeFor(hundredths / 100.0).grownBy(frame);
    if (outer.width() <= area.width() && outer.height() <= area.height()) return hundredths / 100.0;
  }
  return 1;
}

QMargins GameWindow::FrameMargins() const {
  const QWindow* handle = windowHandle();
  const QMargins reported = handle ? handle->frameMargins() : QMargins();
  // Until the window has first been on the screen the window system may not know its frame: the
  // frame the layout was made with stands in for it.
  if (reported.isNull() && !m_framed) {
    return {PixelsOf(kFrameSide), PixelsOf(kFrameTop), PixelsOf(kFrameSide),
            PixelsOf(kFrameBottom)};
  }
  return reported;
}

void GameWindow::SetSize(double sf) {
  const QPointF centre = QRectF(frameGeometry()).center();
  Resize(sf);
  if (isVisible()) CentreOn(centre);
}

void GameWindow::Resize(double sf) {
  const QScreen* where = screen();
  const double largest =
      where ? LargestFactorFor(where->availableGeometry().size(), FrameMargins()) : 2;
  m_sf = std::isfinite(sf) ? std::clamp(sf, 1.0, largest) : 1.0;
  const int side = PixelsOf(BoardSide());
  // Every canvas draws at the screen's density, and the off-screen board at the size it is shown
  // at, so that the stretch onto the visible board copies pixel for pixel.
  const double dpr = devicePixelRatioF();
  m_pBox2.SetScale(dpr);
  m_pBox2.Resize(side, side);
  const double boardScale = m_pBox2.image().width() / m_pBox.LogicalSize().width();
  const bool redraw = boardScale != m_pBox.scale();
  m_pBox.SetScale(boardScale);
  m_lvBox.SetScale(dpr);
  // The pop-up boxes and the game-over box are laid onto the off-screen board: drawn at its
  // density, they are copied onto it pixel for pixel.
  for (QtCanvas* canvas : {&m_lvPic, &m_lvMix, &m_goBox})
    canvas->SetScale(boardScale);
  if (m_targetTile[0]->scale() != dpr) {
    for (const auto& tile : m_targetTile)
      tile->SetScale(dpr);
    m_game.painter().PaintTarget(m_game.play);
  }
  if (redraw && m_game.host.Timer1Enabled && !m_frozen) {
    // A resting board is drawn again at its new size.
    m_resting = false;
    m_timer1.start();
  }
  m_game.host.VisibleBoardWidth = BoardSide();
  m_game.painter().StretchGrid(m_game.host.VisibleBoardWidth);
  setFixedSize(ClientSizeFor(m_sf));
  m_shownReadouts.clear();
  update();
}

void GameWindow::CentreOn(QPointF centre) {
  const QMargins frame = FrameMargins();
  const QSize outer = size().grownBy(frame);
  // The outer rectangle's centre is its left edge plus half its width, exactly, so that placing a
  // window on its own centre leaves it where it is.
  double left = std::round(centre.x() - outer.width() / 2.0);
  double top = std::round(centre.y() - outer.height() / 2.0);
  if (const QScreen* where = screen()) {
    // Kept on the screen: never past its right or bottom edge, and never past its left or top
    // edge, where the title bar would be out of reach.
    const QRect area = where->availableGeometry();
    left = std::max<double>(area.left(), std::min<double>(left, area.right() + 1 - outer.width()));
    top = std::max<double>(area.top(), std::min<double>(top, area.bottom() + 1 - outer.height()));
  }
  move(static_cast<int>(left), static_cast<int>(top));
}

void GameWindow::showEvent(QShowEvent* event) {
  // The board takes its size from the profile each time the screen is shown; a stored factor out
  // of range (or not a number) shows the nearest size in range. Opened, the window comes up in
  // the middle of the screen; brought back from the task bar, it stays where it was.
  PlayerRecords& profile = m_game.profile();
  if (!(profile.BoardScale >= 1)) profile.BoardScale = 1;
  if (event->spontaneous()) {
    SetSize(profile.BoardScale);
  } else {
    Resize(profile.BoardScale);
    if (const QScreen* where = screen()) CentreOn(QRectF(where->availableGeometry()).center());
  }
  PlaceGrip();
  QWidget::showEvent(event);
  if (!m_framed && windowHandle() != nullptr) {
    // Moved to a screen of another density, the canvases are drawn again at its resolution.
    connect(windowHandle(), &QWindow::screenChanged, this, [this] {
      if (m_pBox2.scale() != devicePixelRatioF()) Resize(m_sf);
    });
  }
  m_framed = true;
}

void GameWindow::Tick() {
  // A board with a block or a volatile never rests (if the tick removed the last one, the state
  // changed): the copy of the state is taken only when the tick may find the board at rest.
  std::optional<GameSnapshot> before;
  if (!m_game.HasMarkers()) before = m_game.Snapshot();
  const std::uint64_t draws = m_game.BoardDraws();
  BeforeTick();
  m_game.Timer1Tick();
  AfterTick();
  m_idleTick = before && m_game.TickWasIdle(*before, draws);
  AfterEngine();
}

void GameWindow::SetPace(int speed) {
  // Above 2x the timer fires every 25 ms and runs several ticks, the screen showing the last: a
  // timer of a few milliseconds would spend its time drawing frames no eye sees.
  m_ticksPerFire = std::max(1, speed / 2);
  m_timer1.setInterval(50 * m_ticksPerFire / speed);
  m_timer2.setInterval(995 / speed);
  m_echoTimer.setInterval(2545 / speed);
}

void GameWindow::SetPaused(bool paused) {
  m_paused = paused;
  AfterEngine();
}

void GameWindow::ApplyOptions() {
  if (m_optionsGeneration == PlayOptionsGeneration()) return;
  m_optionsGeneration = PlayOptionsGeneration();
  // The colour shapes come and go on the target strip at once (a strip that is changing gets its
  // new tiles drawn by the change itself), and on a resting board with its next tick.
  if (m_game.painter().show().TargetAnim == 0) m_game.painter().PaintTarget(m_game.play);
  if (m_game.host.Timer1Enabled && !m_frozen) {
    m_resting = false;
    m_timer1.start();
  }
}

void GameWindow::changeEvent(QEvent* event) {
  // The options window is another window: its changes are taken when this one is active again.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    ApplyOptions();
    RepaintIfChanged();
  }
  QWidget::changeEvent(event);
}

void GameWindow::AfterEngine() {
  ApplyOptions();
  // A tick that changed nothing on the screen and nothing a later tick would change stops the
  // 50 ms timer: a resting board costs nothing. Anything else that reaches the engine (an input,
  // another timer that changed the state, a new size) starts it again.
  const bool changed = RepaintIfChanged();
  m_resting = std::exchange(m_idleTick, false) && !changed && !m_alwaysTick;
  const bool run1 = m_game.host.Timer1Enabled && !m_frozen && !m_resting && !m_paused;
  const bool run2 = m_game.host.Timer2Enabled && !m_frozen && !m_paused;
  if (run1 != m_timer1.isActive()) run1 ? m_timer1.start() : m_timer1.stop();
  if (run2 != m_timer2.isActive()) run2 ? m_timer2.start() : m_timer2.stop();
  if (m_frozen) m_timer3.stop();
  if (m_game.host.EchoTimerStarts != m_echoStarts) {
    m_echoStarts = m_game.host.EchoTimerStarts;
    if (!m_frozen) m_echoTimer.start();
  }
  if (!m_game.host.EchoTimerEnabled) m_echoTimer.stop();
  if (!m_game.host.SAQVisible) {
    m_panelFocus = 0;
    m_panelKeyed = false;
  }
  setWindowTitle(QString::fromStdString(m_game.painter().show().Caption));
  if (!m_game.host.ScreenVisible && isVisible()) {
    hide();
    emit Left();
  }
}

// A resting board looks the same tick after tick; only what changed is sent to the screen, so
// the window costs next to nothing at rest.
bool GameWindow::RepaintIfChanged() {
  std::string readouts =
      m_game.painter().show().ScoreLabel + '|' + m_game.painter().show().EchoLabel + '|' +
      m_game.painter().show().TLabel + '|' + std::to_string(m_game.play.HandsMade) + '|' +
      NumText(m_game.painter().show().TLabelLeft) + '|' +
      std::to_string(m_game.painter().show().EchoLabelColour.g) +
      std::to_string(m_game.painter().show().EchoLabelColour.r) + '|' +
      std::to_string(m_game.painter().show().TLabelColour.r) + '|' +
      std::to_string(m_game.host.SAQVisible) + std::to_string(static_cast<int>(m_pressed)) +
      std::to_string(m_pressedInside) + std::to_string(m_game.painter().show().SelHint);
  for (double top : m_game.painter().show().TargetTileTop)
    readouts += '|' + NumText(top);
  const bool panelSame = readouts == m_shownReadouts && m_lvBox.image() == m_shownLvBox &&
                         std::all_of(m_targetTile.begin(), m_targetTile.end(), [&](const auto& t) {
                           return t->image() == m_shownTiles[&t - &m_targetTile[0]];
                         });
  const QRect boardChange = ChangedRect(m_shownBoard, m_pBox2.image());
  const bool boardSame = boardChange.isEmpty();
  if (!panelSame) {
    m_shownReadouts = std::move(readouts);
    m_shownLvBox = m_lvBox.image();
    for (std::size_t i = 0; i < m_targetTile.size(); ++i)
      m_shownTiles[i] = m_targetTile[i]->image();
    update();
  } else if (!boardSame) {
    // Only the tiles that changed: a multiplier block's glow is a tile's worth.
    const QPoint boardAt = Px(kBoardLeft, kBoardTop, 0, 0).topLeft().toPoint();
    const double scale = m_pBox2.scale();
    const QRect changed = scale == 1 ? boardChange
                                     : QRectF(QPointF(boardChange.topLeft()) / scale,
                                              QSizeF(boardChange.size()) / scale)
                                           .toAlignedRect();
    update(changed.translated(boardAt));
  }
  if (!boardSame) m_shownBoard = m_pBox2.image();
  return !panelSame || !boardSame;
}

void GameWindow::PlaceGrip() {
  // The client area's corner in whole pixels, so that the grip ends exactly at the window's edge.
  m_gripAt = {width() * kTwips - kGripSize, height() * kTwips - kGripSize};
}

QRectF GameWindow::GripRect() const {
  return Px(m_gripAt.x(), m_gripAt.y(), kGripSize, kGripSize);
}

QRectF GameWindow::PanelRect() const {
  return Px(kBoardLeft + BoardSide() / 2 - kPanelWidth / 2, WindowHeight() / 2 - kPanelHeight / 2,
            kPanelWidth, kPanelHeight);
}

QRectF GameWindow::PanelButtonRect(int index) const {
  static constexpr double kTops[3] = {600, 1200, 1920};
  const QRectF panel = PanelRect();
  return QRectF(panel.left() + 120 / kTwips, panel.top() + kTops[index] / kTwips, 3090 / kTwips,
                495 / kTwips);
}

GameWindow::Pressed GameWindow::HitTest(QPointF px) const {
  if (m_game.host.SAQVisible) {
    for (int i = 0; i < 3; ++i) {
      if (PanelButtonRect(i).contains(px))
        return static_cast<Pressed>(static_cast<int>(Pressed::SaveQuit) + i);
    }
    if (PanelRect().contains(px)) return Pressed::None;
  }
  if (GripRect().contains(px)) return Pressed::Grip;
  if (Px(530, 4840, 2580, 525).contains(px)) return Pressed::MenuButton;
  if (Px(kBoardLeft, kBoardTop, BoardSide(), BoardSide()).contains(px)) return Pressed::Board;
  return Pressed::None;
}

void GameWindow::mousePressEvent(QMouseEvent* event) {
  const QPointF px = event->position();
  const double x = px.x() * kTwips;
  const double y = px.y() * kTwips;
  m_pressed = HitTest(px);
  m_pressedInside = true;
  const int button = event->button() == Qt::RightButton  ? 2
                     : event->button() == Qt::LeftButton ? 1
                                                         : 4;
  if (m_pressed == Pressed::Board) {
    // The mouse is back: the keyboard's focus cell hides until the next key.
    if (std::exchange(m_game.host.KeyFocusShown, false)) update();
    m_game.MouseDown(button, x - kBoardLeft, y - kBoardTop);
  } else if (m_pressed == Pressed::Grip) {
    m_game.host.DragX = x - m_gripAt.x();
    m_game.host.DragY = y - m_gripAt.y();
    m_pressCentre = QRectF(frameGeometry()).center();
  }
  AfterEngine();
}

void GameWindow::mouseMoveEvent(QMouseEvent* event) {
  const QPointF px = event->position();
  const double x = px.x() * kTwips;
  const double y = px.y() * kTwips;
  if (m_pressed == Pressed::Grip) {
    if (m_game.host.DragX == 0) return;
    // The dragged corner in window twips: the grip's place plus the pointer's way from where it
    // was pressed inside the grip. The window stays where it is until the drag ends.
    const double nx = m_gripAt.x() + (x - m_gripAt.x() - m_game.host.DragX);
    const double ny = m_gripAt.y() + (y - m_gripAt.y() - m_game.host.DragY);
    const double f = std::clamp(std::pow((nx / 7500 + ny / 7500) / 2, 3), 1.0, 2.0);
    Resize(f);
    // Whole hundredths, down; the cube's rounding error (a corner that gives exactly 1.15 comes
    // out as 1.1499999999999999) must not cost a hundredth.
    m_game.profile().BoardScale = std::floor(100 * m_sf + 1e-9) / 100;
    return;
  }
  if (HitTest(px) == Pressed::Grip) {
    setCursor(Qt::SizeFDiagCursor);
  } else {
    unsetCursor();
  }
  if (m_pressed == Pressed::Board ||
      (m_pressed == Pressed::None && HitTest(px) == Pressed::Board)) {
    m_game.MouseMove(x - kBoardLeft, y - kBoardTop);
  }
  if (m_pressed != Pressed::None && m_pressed != Pressed::Board) {
    const bool inside = HitTest(px) == m_pressed;
    if (inside != m_pressedInside) {
      m_pressedInside = inside;
      update();
    }
  }
}

void GameWindow::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF px = event->position();
  const Pressed pressed = m_pressed;
  m_pressed = Pressed::None;
  const int button = event->button() == Qt::RightButton ? 2 : 1;
  switch (pressed) {
    case Pressed::Board:
      m_game.MouseUp(button, px.x() * kTwips - kBoardLeft, px.y() * kTwips - kBoardTop);
      break;
    case Pressed::Grip:
      // The window grown or shrunk is put back on its centre of before the drag.
      if (m_game.host.DragX != 0) CentreOn(m_pressCentre);
      PlaceGrip();
      m_game.host.DragX = 0;
      if (!GripRect().contains(px)) unsetCursor();
      break;
    case Pressed::MenuButton:
      if (HitTest(px) == Pressed::MenuButton) m_game.MainMenuButton();
      break;
    case Pressed::SaveQuit:
    case Pressed::QuitNoSave:
    case Pressed::Cancel:
      if (HitTest(px) == pressed) PanelButton(pressed);
      break;
    case Pressed::None:
      break;
  }
  AfterEngine();
}

void GameWindow::leaveEvent(QEvent* event) {
  if (m_pressed != Pressed::Grip) unsetCursor();
  QWidget::leaveEvent(event);
}

bool GameWindow::focusNextPrevChild(bool) {
  // The window has no child to take the focus: Tab is a key of the leave-game panel.
  return false;
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
      key == Qt::Key_AltGr) {
    QWidget::keyPressEvent(event);
    return;
  }
  if (m_game.host.SAQVisible) {
    const bool wasKeyed = std::exchange(m_panelKeyed, true);
    switch (key) {
      case Qt::Key_Up:
      case Qt::Key_Left:
      case Qt::Key_Backtab:
        m_panelFocus = wasKeyed ? (m_panelFocus + 2) % 3 : m_panelFocus;
        break;
      case Qt::Key_Down:
      case Qt::Key_Right:
      case Qt::Key_Tab:
        m_panelFocus = wasKeyed ? (m_panelFocus + 1) % 3 : m_panelFocus;
        break;
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Space:
        PanelButton(static_cast<Pressed>(static_cast<int>(Pressed::SaveQuit) + m_panelFocus));
        break;
      case Qt::Key_Escape:
        PanelButton(Pressed::Cancel);
        break;
      default:
        break;
    }
    update();
    AfterEngine();
    return;
  }
  using Key = Game::BoardKey;
  Key boardKey = Key::Other;
  switch (key) {
    case Qt::Key_Left:
      boardKey = Key::Left;
      break;
    case Qt::Key_Right:
      boardKey = Key::Right;
      break;
    case Qt::Key_Up:
      boardKey = Key::Up;
      break;
    case Qt::Key_Down:
      boardKey = Key::Down;
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      boardKey = Key::Select;
      break;
    case Qt::Key_Space:
      boardKey = Key::Anchor;
      break;
    case Qt::Key_Escape:
      boardKey = Key::Cancel;
      break;
    default:
      break;
  }
  m_game.KeyDown(boardKey);
  if (m_game.host.SAQVisible) {
    // Opened by a key: its first button is framed and takes Enter.
    m_panelFocus = 0;
    m_panelKeyed = true;
  }
  update();
  AfterEngine();
}

void GameWindow::PanelButton(Pressed button) {
  if (button == Pressed::SaveQuit) m_game.SaveAndQuit(StrDate(LocalNow()));
  if (button == Pressed::QuitNoSave) m_game.QuitDontSave();
  if (button == Pressed::Cancel) m_game.CancelLeave();
}

void GameWindow::closeEvent(QCloseEvent* event) {
  // Closing the game window is the Main Menu button: a running game asks through the panel.
  event->ignore();
  m_game.MainMenuButton();
  AfterEngine();
}

void GameWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Paint(painter);
}

const QImage& GameWindow::Picture(PictureRef picture) const {
  // Drawn for the screen's density where the picture can be; painted at its size in the
  // window's pixels either way.
  return m_pictures.Image(picture, m_pBox2.scale());
}

QImage GameWindow::Snapshot() {
  const double dpr = m_pBox2.scale();
  QImage image(dpr == 1 ? size() : (QSizeF(size()) * dpr).toSize(), QImage::Format_RGB32);
  if (dpr != 1) image.setDevicePixelRatio(dpr);
  QPainter painter(&image);
  Paint(painter);
  return image;
}

void GameWindow::Paint(QPainter& painter) {
  painter.fillRect(rect(), QColor(0, 0, 64));
  painter.drawImage(0, 0, m_pictures.Image({PictureName::Marble, 0}));
  PaintSidePanel(painter);

  DrawCanvas(painter, QPointF(kBoardLeft / kTwips, kBoardTop / kTwips), m_pBox2);

  // The colour legend: red to purple above the board, purple to red below it.
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  const double side = BoardSide();
  for (int i = 0; i < 5; ++i) {
    const double cx = kBoardLeft + side * (0.40 + 0.05 * i);
    const double d = 135;
    painter.setBrush(kLegend[i]);
    painter.drawEllipse(Px(cx - d / 2, 60, d, d));
    painter.setBrush(kLegend[4 - i]);
    painter.drawEllipse(Px(cx - d / 2, kBoardTop + side + 60, d, d));
  }
  painter.setRenderHint(QPainter::Antialiasing, false);

  PaintGrip(painter);
  if (m_game.host.KeyFocusShown) PaintKeyFocus(painter);
  if (m_game.host.SAQVisible) PaintLeavePanel(painter);
}

void GameWindow::PaintKeyFocus(QPainter& painter) {
  const double cell = BoardSide() / 10 / kTwips;
  const QRectF rect(kBoardLeft / kTwips + m_game.host.KeyFocusCol * cell,
                    kBoardTop / kTwips + m_game.host.KeyFocusRow * cell, cell, cell);
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(0, 0, 0), 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawRect(rect.adjusted(5, 5, -5, -5));
  painter.setPen(QPen(QColor(255, 210, 0), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawRect(rect.adjusted(5, 5, -5, -5));
  painter.restore();
}

void GameWindow::PaintGrip(QPainter& painter) {
  // The usual ridged corner: diagonal ridges toward the corner, each a light edge with a dark
  // groove below it, in the marble's blues.
  const QRect grip = GripRect().toAlignedRect();
  const int right = grip.right();
  const int bottom = grip.bottom();
  for (int reach = 3; reach < grip.width(); reach += 4) {
    painter.setPen(QColor(150, 170, 235));
    painter.drawLine(right - reach, bottom, right, bottom - reach);
    painter.setPen(QColor(0, 0, 40));
    painter.drawLine(right - reach + 1, bottom, right, bottom - reach + 1);
    painter.drawLine(right - reach + 2, bottom, right, bottom - reach + 2);
  }
}

void GameWindow::PaintSidePanel(QPainter& painter) {
  const QRectF panel = Px(0, 0, 3615, 8895);
  painter.save();
  painter.setClipRect(panel);
  painter.fillRect(panel, QColor(68, 68, 68));
  painter.drawImage(Px(-240, 5400, 4635, 8640), m_pictures.Image({PictureName::Stone, 0}));
  painter.setPen(QPen(QColor(24, 24, 24), 1));
  painter.drawLine(QPointF(3600 / kTwips, 0), QPointF(3600 / kTwips, panel.height()));

  // Target: the frame, the label's strip and the strip of the five tiles.
  using namespace side_panel;
  const auto at = [](QPointF twips) { return twips / kTwips; };
  painter.drawImage(at(kTargetPanelAt), Picture({PictureName::TargetPanel, 0}));
  const QRectF labelStrip = PxOf(kTargetLabelStrip);
  painter.fillRect(labelStrip, QColor(60, 30, 0));
  StripLabel(
      painter, labelStrip,
      PxOf({m_game.painter().show().TLabelLeft, 0, kTargetLabelWidth, kTargetLabelStrip.height}),
      m_game.painter().show().TLabel, kTargetFont, m_game.painter().show().TLabelColour,
      Qt::AlignHCenter);
  const QRectF tileStrip = PxOf(kTargetTileStrip);
  painter.fillRect(tileStrip, Qt::black);
  painter.save();
  painter.setClipRect(tileStrip);
  for (int i = 0; i < 5; ++i) {
    DrawCanvas(painter,
               tileStrip.topLeft() + QPointF(kTargetTileLefts[i] / kTwips,
                                             m_game.painter().show().TargetTileTop[i] / kTwips),
               *m_targetTile[i]);
  }
  painter.restore();

  // Echo, Total Score and Hands Made: a bar with a black strip that holds the read-out.
  const auto readOut = [&](PictureName bar, QPointF barAt, const TwipRect& strip,
                           const TwipRect& text, const std::string& value, Rgb colour,
                           Qt::Alignment align) {
    painter.drawImage(at(barAt), Picture({bar, 0}));
    const QRectF stripPx = PxOf(strip);
    painter.fillRect(stripPx, Qt::black);
    StripLabel(painter, stripPx, PxOf(text), value, kReadOutFont, colour, align);
  };
  readOut(PictureName::EchoBar, kEchoBarAt, kEchoStrip, kEchoText,
          m_game.painter().show().EchoLabel, m_game.painter().show().EchoLabelColour,
          Qt::AlignLeft);
  readOut(PictureName::TotalScoreBar, kScoreBarAt, kScoreStrip, kScoreText,
          m_game.painter().show().ScoreLabel, kWhite, Qt::AlignRight);
  readOut(PictureName::HandsMadeBar, kHandsBarAt, kHandsStrip, kHandsText,
          std::to_string(m_game.play.HandsMade), kWhite, Qt::AlignRight);

  DrawCanvas(painter, QPointF(120 / kTwips, 3840 / kTwips), m_lvBox);

  if (m_game.painter().show().SelHint) {
    const QRectF strip = PxOf(kHintStrip);
    const QString hint = QString::fromUtf8(kNotAHandHint);
    painter.fillRect(strip, QColor(24, 8, 0));
    // Set a little narrow, so the whole line fits the panel's width at a readable size.
    QFont font = ToQFont(kHintFont);
    font.setStretch(82);
    painter.setFont(FitFont(font, hint, strip.width() - 4));
    painter.setPen(QColor(kHintColour.r, kHintColour.g, kHintColour.b));
    painter.drawText(strip, Qt::AlignCenter, hint);
  }

  const double shift = m_pressed == Pressed::MenuButton && m_pressedInside ? 20 : 0;
  painter.drawImage(QPointF((530 + shift) / kTwips, (4840 + shift) / kTwips),
                    Picture({PictureName::MainMenuButton, 0}));
  painter.restore();
}

void GameWindow::PaintLeavePanel(QPainter& painter) {
  const QRectF panel = PanelRect();
  painter.fillRect(panel, Qt::black);
  painter.setPen(QPen(QColor(0, 192, 0), 3));
  painter.setBrush(QColor(0, 64, 0));
  painter.drawRect(panel.adjusted(1.5, 1.5, -1.5, -1.5));
  painter.setFont(ToQFont({"MS Sans Serif", 13.5, true}));
  painter.setPen(Qt::white);
  painter.drawText(QRectF(panel.left(), panel.top() + 120 / kTwips, panel.width(), 30),
                   Qt::AlignHCenter | Qt::AlignTop, "Leave Game?");
  for (int i = 0; i < 3; ++i) {
    const Pressed button = static_cast<Pressed>(static_cast<int>(Pressed::SaveQuit) + i);
    const double shift = m_pressed == button && m_pressedInside ? 30 / kTwips : 0;
    painter.drawImage(PanelButtonRect(i).topLeft() + QPointF(shift, shift),
                      Picture({PictureName::PanelButton, i}));
    if (m_panelKeyed && i == m_panelFocus) {
      painter.save();
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setBrush(Qt::NoBrush);
      painter.setPen(QPen(QColor(255, 210, 0), 2));
      painter.drawRoundedRect(PanelButtonRect(i).adjusted(-4, -4, 4, 4), 8, 8);
      painter.restore();
    }
  }
}

}  // namespace korvu
