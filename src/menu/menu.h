// The menu window's logic without any window: the pane state machine with its curtain, the
// buttons, the saved-game block, and the painters of the totals, records, hi-score and About
// panes, drawing through a canvas in the menu's client twips.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/game.h"
#include "platform/canvas.h"
#include "platform/random.h"
#include "profile/hi_scores.h"
#include "profile/profile.h"

namespace korvu {

enum PaneId : int {
  kNoPane = -1,
  kTotals = 0,
  kPlay = 1,
  kHiScores = 2,
  kTutorial = 3,
  kAbout = 4
};

// The menu column's clickable controls, named by what they do on the totals pane; the pane
// buttons change with the pane. In brackets, the name each control has in the menu's layout.
enum class MenuButton {
  ProfileMenu,  // [Picture1]
  PlayGame,     // [Picture2] New Game on the Play pane, Game Basics on the Tutorial pane
  HiScores,     // [Picture3] Advanced on the Tutorial pane
  Tutorial,     // [Picture4]
  Return,       // [Picture5] back to the totals
  Continue,     // [Picture6] the saved game
  About,        // [Image1] the small wheel
};

struct MenuState {
  int Pane = kNoPane;
  int SwitchPane = 0;
  int F1Prog = 0;
  int dF1Prog = 0;
  int LightName = 0;
  double Label5 = 0;  // hi-score scroll offset
  double HSStartY = 0;
  double HSStartL = 0;
  int TSlide = 1;
  int TMax = 11;
  int TFlag = 1;
  int TCount = 0;
  bool ProfileAsked = false;
  int HSPulse = 0;
  std::array<std::optional<double>, 101> SparkX{};
  std::array<double, 101> CometAngle{};
  std::optional<int> LastBasicSlide;
  std::optional<int> LastAdvSlide;

  // What the window shows of the column.
  std::string Label1;  // the profile's name
  Rgb Label1Colour{0, 0, 0};
  Rgb Line3Colour{0, 0, 0};
  bool Line3Visible = true;
  Rgb BackColour{0, 0, 0};             // the drawing area's background
  std::array<int, 4> ButtonPicture{};  // ImgButton index of the four pane buttons
  bool Frame5Visible = false;          // the saved-game block
  std::string Label3;                  // saved score and level
  std::string Label4;                  // saved date
  double Frame3Width = 450;            // the curtain
  bool Frame4Covering = false;         // the cover over the pane buttons
  std::string VLabel;

  friend bool operator==(const MenuState&, const MenuState&) = default;
};

class Menu {
 public:
  // What the window is to do after a click or a tick.
  enum class Action { None, ShowGame, ShowProfileSelect };

  // The outer window in twips: the client area with the frame recorded with the form.
  static constexpr double kW = 10170 + 2 * 45;
  static constexpr double kH = 5790 + 435 + 45;
  static constexpr double kColumnWidth = 2775;

  Menu(Profile& profile, HiScoreList& hiScores, Game& game, Random& cosmetic);
  const HiScoreList& hiScores() const { return m_hiScores; }

  MenuState State;
  // Saves the profile (and the hi-score list); set by the program.
  std::function<void()> SaveProfile;

  // Start-up: the version label and the rank words.
  void Load();
  // One tick of the menu's timer: the pane, the column's state, the curtain.
  void Tick(Canvas& area, Canvas& curtain);
  // How many draws the menu's own generator has given (the sparks', the comets').
  std::uint64_t CosmeticDraws() const { return m_cosmetic.Draws(); }
  Action Click(MenuButton button);
  // Goes to the first page of the basic tutorial, as if chosen from the totals pane.
  void OpenTutorial();
  // The menu's drawing area, for dragging the hi-score list.
  void MouseDown(double y);
  void MouseMove(double y);
  void MouseUp();
  void DblClick();

  // Painters.
  void PaintNoPane(Canvas& area);
  void PaintTotals(Canvas& area);
  void PaintRecords(Canvas& area);
  void PaintHand(Canvas& area, const std::string& htd, double xs, double ys);
  void PaintHScores(Canvas& area);
  void PaintScore(Canvas& area, int pRank, const std::string& pName, const std::string& pLv,
                  const std::string& pScore, const std::string& pHands, double tableTop,
                  const std::string& pId, int incr);
  void PaintHSSparks(Canvas& area, double hsHeight);
  void PaintAbout(Canvas& area);
  void DoPanes(Canvas& curtain);

  // The tutorial pane: the frame, text and page dots of page TSlide of the tutorial TFlag
  // (1 basic, 2 advanced), then the page's demonstration.
  void PaintTutorial(Canvas& area);
  void DrawTutorialBasic(Canvas& area);
  void DrawTutorialAdvanced(Canvas& area);
  // The demonstrations above the text box of a basic or advanced page.
  void PaintTutorialScreen(Canvas& area, int CSlide);
  void PaintAdvTutorialScreen(Canvas& area, int CSlide);
  // One demonstration tile at (Xpos, YPos) in cells of 500 twips, shrunk by the fraction Psz.
  void DrawTile(Canvas& area, double Xpos, double YPos, int CVal, int NVal,
                Marker SPCL = Marker::None, double Psz = 0);
  // The white outline round columns X1..X2 and rows Y1..Y2 of the demonstration grid (from 1).
  void DrawSel(Canvas& area, int X1, int Y1, int X2, int Y2);
  // A press on the tutorial pane; button 1 left, 2 right; x, y in the menu's twips.
  void TutorialMouseDown(int button, double x, double y);

 private:
  void StartTransition(int pane);
  // The basic tutorial's animations at tick t: a hand played and refilled (the second hand's
  // column refilling from tick `refill`), and a volatile burning the tile below it.
  void PaintFallingHand(Canvas& area, int t, int refill);
  void PaintVolatile(Canvas& area, int t);

  Profile& m_profile;
  HiScoreList& m_hiScores;
  Game& m_game;
  Random& m_cosmetic;
};

// hh:mm:ss of a number of seconds; hours keep their last two digits.
std::string FormatTime(double seconds);

}  // namespace korvu
