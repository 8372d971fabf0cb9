// The game screen's state in three rooms, each field with its start-up value: Play (what the rules
// read and write), Show (animation counters and read-out texts) and Host (window and timer flags).
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/grid.h"
#include "platform/canvas.h"

namespace korvu {

// Pop-up codes held in ShowMsg and MsgQ.
enum Msg : int {
  kMsgNone = 0,
  kMsgLevelUp = 1,
  kMsgPerfectStart = 2,
  kMsgNoMoves = 3,
  kMsgKorVu = 4,
  kMsgGreatMove = 5,
  kMsgExcellent = 6,
  kMsgGameOver = 7,
  kMsgPairKing = 8,
};

inline constexpr int kBoxCount = 8;
// The side panel's line after a release that made no hand.
inline constexpr const char* kNotAHandHint =
    "Not a hand \u2014 move to another end, or right-click to cancel";
inline constexpr int kSelMissTicks = 6;
inline constexpr Rgb kWhite{255, 255, 255};

// A completed level as its level-up box shows it: the level's score, its best hand and that
// hand's score, and the rating the level got against the player's history when it was gained.
struct LevelUpFigures {
  std::int64_t LvScore = 0;
  std::int64_t LvBestScore = 0;
  std::string LvBestHand;
  int Rating = 0;
  friend bool operator==(const LevelUpFigures&, const LevelUpFigures&) = default;
};

// What the rules read and write: the board, the turn and its gates, score, level and experience,
// volatiles, echoes, the target, the milestone histories, the pop-up queue and the game log. A
// saved game keeps part of it and a replay of the same seed and moves reproduces all of it.
struct Play {
  // The board. GridDrop is part of the rules: the board accepts a move once every tile has landed.
  Board<Tile> Grid{};
  Board<Marker> GridSpcl{};
  Board<double> GridDrop{};

  // Turn and gates.
  int AbleAction = 1;
  int CheckMe = 0;
  // The selection's ends: the anchor pressed and the cell the pointer is over.
  std::optional<Cell> CSelStart;
  std::optional<Cell> CSelEnd;
  int ShowMsg = 0;
  std::deque<int> MsgQ;
  // One entry per level-up box raised and not yet dismissed, oldest first: the front belongs to
  // the box on screen (or the next one to come up).
  std::deque<LevelUpFigures> LvUpQueue;
  int GameOver = 0;
  int DoingBurns = 0;
  std::int64_t GameTime = 0;

  // Score and level.
  std::int64_t Score = 0;
  std::int64_t HandsMade = 0;
  int Lv = 1;
  std::int64_t NLv = 20;
  double Exp = 0;
  std::int64_t LvScore = 0;
  std::int64_t LvBestScore = 0;
  std::string LvBestHand = "0000000";
  int HasExcellent = 0;
  std::int64_t GridHS = 0;

  // The last committed hand: its final points and first cell.
  std::int64_t TScore = 0;
  int TXVal = 0;
  int TYVal = 0;

  std::string BestFile;  // the game log
  int NewHs = 0;

  // Volatiles.
  int CoolDown = 0;
  int LvBurns = 0;
  std::vector<BurnedTile> BurnList;

  // Echoes.
  int EchoProg = 0;
  double EchoMultiplier = 1;
  int EchoPrevScore = 0;
  int EchoPrevLen = 0;
  std::string EchoPrevHand = "000000000000";

  // Target.
  int TargetProg = 1;
  // Before the first target is drawn its text is "0000000", which holds no tile.
  TargetHand TString{.tiles = {}, .tail = "0000000"};

  // Commit histories.
  std::int64_t PrevGridHS = 0;
  std::int64_t LastNMove = 0;
  std::array<double, 5> Last5Score{};
  std::array<std::int64_t, 5> Last5HS{};

  // The hand count at the last burn step: the burn step runs once per hand.
  std::int64_t LastBurnHands = 0;

  friend bool operator==(const Play&, const Play&) = default;
};

// What is only shown: animation counters and phases, the flying tiles and the texts and colours of
// the side panel's read-outs. The rules never depend on it, except where an animation's step
// starts a rule (the game-over box at the collapse's frame 18, the end of the burn animation, the
// new target at the target animation's step 11).
struct Show {
  // The tiles of the last scoring hand flying off the board.
  std::string BitTiles = "0000000000";
  int BitLenX = 0;
  int BitLenY = 0;
  double BitX = 0;
  double BitY = 0;
  double BitVX = 0;
  double BitVY = 0;

  // Board update.
  int GlowFrame = 0;
  int GOFrame = 0;
  std::array<double, kCols> ColOff{};
  int BurnFrame = 0;

  // Selection painter.
  int SelFlash = 0;
  // A release on a selection that made no hand: the next ticks draw the outline red
  // (SelMissFlash counts them down) and the side panel says what to do until the selection ends.
  bool SelReleased = false;
  int SelMissFlash = 0;
  bool SelHint = false;

  // Read-out animations.
  std::int64_t ShownScore = 0;
  int TScoreFrame = 0;
  std::int64_t TScoreOf = 0;
  double GaugeExp = 0;
  double GaugeNLv = 0;
  int GaugeFlash = 0;
  int ShownTarget = 0;
  int TargetAnim = 0;
  // The "x" that HardTarget puts before the target's number until the next refresh.
  bool TargetPending = false;

  // Pop-up boxes: phase per code (index code - 1), streak positions, and the game-over box's own
  // phase (0..15). The level-up box draws LvUpShown, which it keeps while it fades out and
  // empties once it has closed.
  std::array<int, kBoxCount> BoxPhase{};
  std::array<std::vector<std::optional<int>>, kBoxCount> Streaks{};
  std::optional<LevelUpFigures> LvUpShown;
  int GOPhase = 0;

  // Side-panel read-outs as the window shows them.
  std::string ScoreLabel;
  std::string EchoLabel;
  Rgb EchoLabelColour = kWhite;
  std::string TLabel;
  double TLabelLeft = 240;
  Rgb TLabelColour = kWhite;
  std::array<double, 5> TargetTileTop{120, 120, 120, 120, 120};
  std::string Caption;  // window title

  friend bool operator==(const Show&, const Show&) = default;
};

// What the window and its timers need: the timers' running flags, the leave-game panel and the
// screen's visibility, the size grip's drag and the visible board's width.
struct Host {
  // Size grip.
  double DragX = 0;
  double DragY = 0;

  // Leave-game panel (SAQframe) and game screen visibility.
  bool SAQVisible = false;
  bool ScreenVisible = false;

  // Timers' running flags.
  bool Timer1Enabled = false;
  bool Timer2Enabled = false;
  bool EchoTimerEnabled = false;
  // Counts the echo timer's (re)starts so a window can restart its interval on each.
  std::uint32_t EchoTimerStarts = 0;

  // The visible board's width in twips; mouse positions are mapped back through it.
  double VisibleBoardWidth = 5000;

  // Keyboard play: the focus cell the arrow keys move (column, row), outlined on the board only
  // once a key has been used there, so that a mouse player's board looks as it always did.
  int KeyFocusCol = 0;
  int KeyFocusRow = 0;
  bool KeyFocusShown = false;

  friend bool operator==(const Host&, const Host&) = default;
};

// The three rooms together, where the whole state is kept aside and compared (an idle tick).
struct GameSnapshot {
  Play play;
  Show show;
  Host host;

  friend bool operator==(const GameSnapshot&, const GameSnapshot&) = default;
};

// A number rounded to 15 significant digits, as the echo multiplier is stored.
double Round15(double value);
// One more echo: the chain one longer and the multiplier raised by the level's step.
void RaiseEcho(Play& play);

}  // namespace korvu
