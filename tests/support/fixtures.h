// Shared test scaffolding: a game with fresh process-wide records, and boards written as text.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game.h"
#include "profile/hi_scores.h"
#include "profile/profile.h"

namespace korvu::test {

// Ten rows, top first, each ten tokens as korvu-sim's board command takes them ("31", "24M",
// "05B", "x"). Fails the test on a malformed board.
void SetBoard(Play& play, const std::vector<std::string>& rows);
using Rows = std::vector<std::string>;
using Tiles = std::vector<std::string>;

// A cell to write over a board: column, row and token.
struct Cell {
  int col;
  int row;
  const char* token;
};
// The board with the cells written over.
Rows With(Rows rows, const std::vector<Cell>& cells);

inline constexpr bool kAcross = true;
inline constexpr bool kDown = false;
// The board with tokens written from (c, r) rightwards or downwards.
Rows With(Rows rows, int c, int r, bool across, const Tiles& tokens);

// A full resting board without any valid hand: no two equal neighbours and no three-tile
// pattern anywhere. Tests write their hands over it.
std::vector<std::string> DeadBoard();
// The board's rows in the same text form.
std::vector<std::string> BoardRows(const Play& play);

class GameTest : public ::testing::Test {
 protected:
  GameTest() : game(profile, hiScores, random, cosmetic) {
    profile.ProfileName = "Tester.dat";
    hiScores.InitRankWords();
  }

  // A running game with the given resting board, accepting input, with an empty log.
  void StartOn(const std::vector<std::string>& rows);
  // Left press, move and release at cell centres (board at its normal size).
  void Drag(int c1, int r1, int c2, int r2);
  // Ticks until the board accepts input or the game-over box is up; fails past a limit.
  int Settle(int limit = 10000);
  // A game with these figures that ends at once, at its burn step (an active volatile in the
  // bottom row).
  void FinishGame(std::int64_t score, std::int64_t hands, int target, std::int64_t seconds,
                  const std::string& log);

  Profile profile;
  HiScoreList hiScores;
  Random random{7};
  Random cosmetic{8};
  Game game;
  Play& play = game.play;
  Show& show = game.painter().show();
  Host& host = game.host;
};

}  // namespace korvu::test
