// The game of the game screen, without any window: the board, the turn loop and every procedure
// it runs, each named as in the game's rules. A window (or a test, or korvu-sim) calls the timer
// entries and the mouse events and shows what the engine drew on its canvases.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/game_painter.h"
#include "core/game_state.h"
#include "core/player_records.h"
#include "platform/canvas.h"
#include "platform/random.h"

namespace korvu {

// The optional argument of the procedures that keep state between ticks: a normal step, a clear
// for a new game (-1) or a jump to the current values for a resumed game (-2).
enum class Request { Step = 0, NewGame = -1, Resume = -2 };

// A straight line of the board with its price in search mode.
struct PricedLine {
  double price = 0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
inline constexpr int kTargetRows = 30;

// A tile entering the top row with its marker, as a tile source hands it out.
struct SpawnedTile {
  Tile tile;
  Marker marker = Marker::None;
};

struct TargetRow {
  int bonus;
  int tiles;
};
const std::array<TargetRow, kTargetRows>& TList();
// Cooldown lengths in hands by level (index Lv - 1; 13 and above share the last).
int BurnLv(int level);

// A line's cell codes joined in board order (left to right or top to bottom), and joined in
// reverse tile order; echoes and targets compare a hand with both.
struct LineTexts {
  std::string fwd;
  std::string rev;
  int n = 0;
};
LineTexts ReadLineTexts(const Board<Tile>& grid, int x1, int y1, int x2, int y2);

class Game {
 public:
  Game(PlayerRecords& profile, HiScoreBook& hiScores, Random& random, Random& cosmetic);

  // The game's state: what the rules play on and what the window and its timers need. What is
  // only shown is the painter's (painter().show()).
  Play play;
  Host host;
  // Called at game over when the score beats the profile's best, to write the best-game file.
  std::function<void()> OnBestGame;
  // Called at game over just before the game enters the hi-score list, so that its rank counts
  // the games other running copies have entered since the list was read.
  std::function<void()> OnReloadHiScores;
  // Writes the profile and the hi-score list: at game over (with the finished game's records),
  // after Save & Quit and when a finished game is left. A finished or saved game is then on disk
  // however the program ends.
  std::function<void()> OnStoreProfile;
  // Where the tiles come from. Unset, the board's generator makes every new tile and target hand;
  // a replay sets them to hand out the tiles of a game's log instead. SpawnSource gets the column
  // and whether volatiles may spawn now, and returns the tile with its marker; TargetSource gets
  // the target's tile count and returns its cell codes, joined.
  std::function<SpawnedTile(int column, bool burnsAllowed)> SpawnSource;
  std::function<std::string(int tiles)> TargetSource;

  // A copy of the three rooms.
  GameSnapshot Snapshot() const { return {play, show, host}; }

  void SetCanvases(const GameCanvases& canvases);

  // Timer entries.
  void Timer1Tick();  // the 50 ms game tick
  // Whether a Timer1Tick that began in `before`, with `boardDraws` draws of the board's generator
  // taken, was idle: it took no such draw and left the state as it was but for the glow's count,
  // which shows on no tile when the board holds no multiplier block and no volatile. The ticks
  // after an idle one are idle too until an input or another timer changes the state, so a
  // window may skip them and draw nothing.
  bool TickWasIdle(const GameSnapshot& before, std::uint64_t boardDraws) const;
  // Whether a multiplier block or a volatile is on the board: such a board never rests, so a
  // tick that starts with one need not be compared with the state before it.
  bool HasMarkers() const;
  std::uint64_t BoardDraws() const { return m_random.Draws(); }
  void Timer2Tick();     // the game clock
  void Timer3Tick();     // the leave-game panel's watch
  void EchoTimerTick();  // end of the echo read-out's colour flash

  // Mouse events on the visible board; x, y in its twips; button 1 left, 2 right.
  void MouseDown(int button, double x, double y);
  void MouseMove(double x, double y);
  void MouseUp(int button, double x, double y);

  // Keyboard play on the board, driven through the mouse events on the focus cell's centre so
  // that a key does exactly what the matching click or drag does. The arrows move the focus, and
  // with a selection its far end along the anchor's row or column (at most four cells from the
  // anchor); Anchor (Space) starts a selection at the focus, dropping the one there was; Select
  // (Enter) anchors a selection at the focus, or releases the one there is; Cancel (Escape) drops
  // the selection, or with none asks to leave the game as the Main Menu button does. While a box
  // is up any key dismisses it as a click does.
  enum class BoardKey { Left, Right, Up, Down, Anchor, Select, Cancel, Other };
  void KeyDown(BoardKey key);

  // Grid and new game.
  void NullGrid();
  Tile NewTile();
  void MakeNewGrid();
  void ResetGame();

  // Hands.
  // The line's price; unless priceOnly, a priced line's tiles become the floating score's and a
  // Kor-Vu shows its box and is counted.
  double ChkGrid(int x1, int y1, int x2, int y2, bool priceOnly = false);
  std::string GetHand(int x1, int y1, int x2, int y2) const;

  // Commit and scoring.
  std::int64_t AddScore(double sta, int nob, bool isTarget = false);
  void ChkLast5(double sta);

  // Board update and best hand.
  void UpdGrid(Request request = Request::Step);
  bool ChkGrav() const;
  std::int64_t GetGridHS();
  // The first line with the highest price, in the order GetGridHS searches.
  PricedLine BestLine();

  // Turn loop.
  void ShowMessage(int msgNum);
  void ShowMsgOnly(int msg);

  void PaintSel(Request request = Request::Step);

  // Levels.
  void ChkLevelUp();
  void RefreshLv(Request request = Request::Step);
  int RateLvScore();
  // The level with the gauge's completed fraction truncated to two decimals.
  double LevelReached() const;

  // Volatiles.
  bool AllowBurns();
  void DoBurns();
  void PaintBurns();

  // Echoes.
  void ChkEcho(int x1, int y1, int x2, int y2);
  void AddEcho();
  void RefreshEcho();

  // Targets.
  void NewTarget(int tp);
  void HardTarget(int tlv);
  bool ChkTarget(int x1, int y1, int x2, int y2);
  void RefreshTarget(Request request = Request::Step);

  // Read-outs.
  void RefreshScore(Request request = Request::Step);
  void PaintTScore();

  // The game-over box's step, drawn by the painter with the game's records, rank word and level;
  // -1 closes it at once (the screen is left).
  void PaintGOBox(int request);

  // Saved game and leaving a game.
  void SaveGame(const std::string& date);
  void LoadGame();
  // The side panel's Main Menu button, also run by a request to close the game window.
  void MainMenuButton();
  void SaveAndQuit(const std::string& date);
  void QuitDontSave();
  void CancelLeave();

  PlayerRecords& profile() { return m_profile; }
  GamePainter& painter() { return m_painter; }
  const GamePainter& painter() const { return m_painter; }

 private:
  void Commit(int x1, int y1, int x2, int y2);
  void GreatMoveTest(double base, bool isTarget);
  // One quarter cell of gravity: each empty cell takes the tile above it, or a new tile at the
  // top, and falling tiles come down a quarter.
  void DropTiles();
  void SpawnTile(int column);
  void EndGame();
  // The profile's records (best score, most hands, highest target, level, longest game) with the
  // current game taken in.
  void StoreRecords();
  void Dismiss();
  void FlashEcho(Rgb colour);
  void AppendLog(std::string_view record) { play.BestFile += record; }
  void SetTargetLabel(int target);
  void StartValues();
  void LeaveScreen();
  // Leaving a finished game: its records stored, the screen left, the profile written.
  void LeaveFinishedGame();
  int TargetRowIndex(int target) const;
  int CellAt(double twips) const;
  // The anchor cell of the selection (column, row), or -1, -1 with none.
  std::pair<int, int> SelectionAnchor() const;
  // A mouse position on the visible board at the centre of a cell.
  double CellCentre(int cell) const;
  Cell CellUnder(double x, double y) const;

  PlayerRecords& m_profile;
  HiScoreBook& m_hiScores;
  Random& m_random;
  Random& m_cosmetic;
  GamePainter m_painter;
  // The painter's Show, as the rules reach it.
  Show& show = m_painter.show();
};

}  // namespace korvu
