// The game screen's canvases and the drawing that changes nothing the rules read: one tile of the
// board, the stretch of the off-screen board onto the visible one, the level gauge, the floating
// score, the burning tiles, the selection's outline, the flying tiles, the target's tiles, the
// echo read-out's text, the pop-up boxes and the game-over box. It keeps what is shown (Show) and
// reads the play; the game draws through it and the tutorial's pictures use it alone.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "core/grid.h"
#include "core/player_records.h"
#include "platform/canvas.h"
#include "platform/null_canvas.h"
#include "platform/random.h"

namespace korvu {

// The canvases the game draws on. Any left unset draw nowhere.
struct GameCanvases {
  Canvas* PBox = nullptr;   // off-screen board, 5000 x 5000 twips
  Canvas* PBox2 = nullptr;  // visible board
  Canvas* LvBox = nullptr;  // level gauge
  Canvas* LVPic = nullptr;  // box drawing canvas
  Canvas* LVMix = nullptr;  // box blending canvas
  Canvas* GOBox = nullptr;  // game-over box canvas
  std::array<Canvas*, 5> TargetTile{};
};

inline constexpr double kBoardTwips = 5000;

// Thousands separators: at most two commas.
std::string Commatise(std::string_view number);
std::string Commatise(std::int64_t number);
// hh:mm:ss of a number of seconds; hours beyond 99 keep their last two digits.
std::string GetGameTime(std::int64_t seconds);

// What the game-over box shows besides the game's own figures: the player's records it compares
// them with, the rank word of the game's hi-score position and the level reached.
struct GameOverFacts {
  const PlayerRecords& records;
  std::string rank;
  double levelReached;
};

class GamePainter {
 public:
  // A volatile's shake draws from the cosmetic generator.
  explicit GamePainter(Random& cosmetic);
  GamePainter(const GamePainter&) = delete;
  GamePainter& operator=(const GamePainter&) = delete;

  void SetCanvases(const GameCanvases& canvases);
  // The canvases as last given (null where none was).
  const GameCanvases& Given() const { return m_given; }

  // What is only shown: the painter keeps it and the game's rules read and set it through here.
  Show& show() { return m_show; }
  const Show& show() const { return m_show; }

  // One tile on the off-screen board at cell (xPos, yPos), shrunk by psz (0 full size); a
  // multiplier block glows with glowFrame 0..4.
  void DrawTile(double xPos, double yPos, int cVal, int nVal, Marker spcl = Marker::None,
                double psz = 0, int glowFrame = -1);
  // The off-screen board cleared to its background.
  void ClearBoard() { m_pBox->Cls(); }
  // The board's ground picture on the off-screen board, under everything drawn there.
  void PaintBoardGround();
  // The board's tiles where they fall or collapse, multiplier blocks glowing, volatiles last and
  // shaking.
  void PaintBoard(const Play& play);
  // The off-screen board onto the visible board, visibleWidth twips wide.
  void StretchGrid(double visibleWidth);
  // The level gauge: its grey socket, the ring filled as far as the shown experience and the
  // level's number.
  void PaintLvBox(const Play& play);
  // The gauge's ring filled to lvp; flashTick 0 to 5 fades it from green to white after a
  // level-up, later ticks to grey.
  void DrawEXPCircle(double lvp, int flashTick);
  // A small tile of a box, from its cell code, on the box drawing canvas.
  void PaintMiniTile(double x, double y, const std::string& tile);

  // The floating score of the last hand at its frame, rising from the hand's first cell.
  void PaintTScore(const Play& play);
  // The burning tiles of the burn list at the burn animation's frame, shrinking after frame 6.
  void PaintBurns(const Play& play);
  // The selection's outline around cells (x1, y1) to (x2, y2), in its flash colour, or red while
  // a missed hand's flash counts down.
  void PaintSel(int x1, int y1, int x2, int y2);
  // The flying tiles of the last scoring hand: one step of their flight.
  void PaintBits();
  // The target hand's tiles on the five target tile canvases.
  void PaintTarget(const Play& play);
  // The echo read-out's text: the chain's length and the multiplier.
  void RefreshEcho(const Play& play);

  // The pop-up boxes' steps: each fades in while its code is shown and out after it is
  // dismissed, and draws onto the off-screen board.
  void PaintLvUpBox(const Play& play);
  void PaintPerfLvUpBox(const Play& play);
  void PaintNoMovesBox(const Play& play);
  void PaintKorVuBox(const Play& play);
  void PaintNMoveBox(const Play& play);
  void PaintExBox(const Play& play);
  void PaintPairKing(const Play& play);
  // The game-over box's step; -1 closes it at once (the screen is left).
  void PaintGOBox(int request, const Play& play, const GameOverFacts& facts);

 private:
  struct BoxLook;
  void PaintBox(int code, const BoxLook& look, const Play& play);

  Random& m_cosmetic;
  Show m_show;
  NullCanvas m_nowhere;
  GameCanvases m_given;
  Canvas* m_pBox;
  Canvas* m_pBox2;
  Canvas* m_lvBox;
  Canvas* m_lvPic;
  Canvas* m_lvMix;
  Canvas* m_goBox;
  std::array<Canvas*, 5> m_targetTile;
};

}  // namespace korvu
