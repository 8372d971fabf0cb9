// One whole game played through korvu-sim's commands, every random draw after the opening fill
// pinned with `draws`, so that each milestone, the level-up, the echo chain and its break, two
// targets, "No Moves!" and a volatile burning its way down to the game's end happen on cue. The
// game log is checked record by record.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "korvu_sim/sim.h"
#include "platform/num_val.h"
#include "support/fixtures.h"
#include "support/json.h"

namespace korvu::test {
namespace {

// The draws that make NewTile return a code: floor(r * 5) for the colour, floor(r * 5) + 1 for
// the number.
std::string TileDraws(const std::string& code) {
  const auto draw = [](int v) { return NumText((v + 0.5) / 5); };
  return draw(code[0] - '0') + " " + draw(code[1] - '1');
}

// A tile entering the top row: its two tile draws and the marker draw (0.5 is plain; above the
// volatile threshold at level 2, 0.9106, makes a volatile when volatiles are allowed).
std::string SpawnDraws(const std::string& code, double marker = 0.5) {
  return TileDraws(code) + " " + NumText(marker);
}

std::string Spawn(int column, const std::string& code, char mark = 'X') {
  return "-" + std::to_string(column) + "0" + code + mark + "|";
}

class ScriptedGame : public ::testing::Test {
 protected:
  // Runs commands and returns what they printed; a failed command fails the test.
  std::string Run(const std::string& commands) {
    out.str("");
    std::istringstream in(commands);
    EXPECT_TRUE(sim.Run(in)) << "commands failed:\n" << commands << "\noutput:\n" << out.str();
    return out.str();
  }
  std::string State(const std::string& field) { return JsonField(Run("state\n"), field); }
  std::string Profile(const std::string& field) { return JsonField(Run("profile?\n"), field); }

  // A committed hand: queue the given refill draws, drag, tick once (the commit) and let the
  // board settle.
  void Hand(int c1, int r1, int c2, int r2, const std::string& refillDraws) {
    Run("draws " + refillDraws + "\ndrag " + std::to_string(c1) + " " + std::to_string(r1) + " " +
        std::to_string(c2) + " " + std::to_string(r2) + "\ntick\nsettle\n");
    ++hands;
    EXPECT_EQ(State("HandsMade"), std::to_string(hands));
  }
  void Dismiss(int expectedBox) {
    EXPECT_EQ(State("ShowMsg"), std::to_string(expectedBox));
    Run("release 5 5\n");
  }

  std::ostringstream out;
  sim::Sim sim{out};
  int hands = 0;
  std::string expected;  // the log from the first hand on
};

TEST_F(ScriptedGame, EveryMilestoneEchoTargetsAndAVolatileToGameOver) {
  const std::vector<std::string> dead = DeadBoard();
  const auto deadCode = [&](int c, int r) { return dead[r].substr(3 * c, 2); };
  // A spare pair stays in the top row's corner, so a board whose other tiles hold only the
  // target still has a move.
  const auto deadWith = [&](std::vector<std::pair<int, std::string>> topRow) {
    topRow.push_back({8, "33"});
    topRow.push_back({9, "33"});
    std::vector<std::string> rows = dead;
    for (const auto& [c, code] : topRow)
      rows[0].replace(3 * c, 2, code);
    std::string board = "board";
    for (const auto& row : rows)
      board += " " + row;
    return board + "\n";
  };

  // The opening: a new game fills the board from the seeded sequence.
  Run("seed 5\ndraws " + TileDraws("04") + " " + TileDraws("15") + "\nnew\nsettle\n");
  const std::string opening = Run("log\n");
  ASSERT_EQ(opening.substr(0, 25), "T04155 5 5 5 5 5 5 5 5 |-");
  ASSERT_EQ(opening.size(), 24 + 100 * 7 + 1);  // the target, 100 entering tiles, newline
  for (int k = 0; k < 100; ++k) {
    const std::string record = opening.substr(24 + 7 * k, 7);
    EXPECT_EQ(record[1] - '0', 9 - k % 10) << record;  // columns 9 down to 0, ten rounds
    EXPECT_EQ(record.substr(2, 1), "0");
    EXPECT_EQ(record.substr(5), "X|");  // level 1: no markers
  }

  // Level 1: thirteen pairs taken from the top row, each refilled with the next pair.
  Run(deadWith({{0, "11"}, {1, "11"}}) + "set AbleAction 0\ntick\n");
  ASSERT_EQ(State("GridHS"), "25");
  for (int k = 1; k <= 13; ++k) {
    const std::string next = k % 2 == 1 ? "01" : "11";  // alternate, so no hand echoes
    Hand(0, 0, 1, 0, SpawnDraws(next) + " " + SpawnDraws(next));
    expected += "H0010|";
    if (k == 1) {
      expected += "*4|";
      Dismiss(kMsgPerfectStart);
    }
    if (k == 13) expected += "LU|*5|";
    expected += Spawn(1, next) + Spawn(0, next);
  }
  EXPECT_EQ(State("Score"), "325");
  EXPECT_EQ(State("Lv"), "2");
  EXPECT_EQ(State("Exp"), "1");
  EXPECT_EQ(State("NLv"), "38");
  EXPECT_EQ(State("MsgQ"), "[8]");
  Dismiss(kMsgLevelUp);
  Dismiss(kMsgPairKing);
  EXPECT_EQ(State("LvScore"), "0");

  // Hand 14: the top hand on a board where it is the best hand, after ten hands without a Great
  // Move, completing five hands worth what the boards offered: boxes 4, then 6 and 5 queued.
  Run(deadWith({{0, "01"}, {1, "12"}, {2, "23"}, {3, "34"}, {4, "45"}}) +
      "set AbleAction 0\ntick\n");
  ASSERT_EQ(State("GridHS"), "1500");
  Hand(0, 0, 4, 0,
       SpawnDraws(deadCode(4, 0)) + " " + SpawnDraws(deadCode(3, 0)) + " " + SpawnDraws("14") +
           " " + SpawnDraws("12") + " " + SpawnDraws("11"));
  expected += "*3|H0040|*2|*1|" + Spawn(4, deadCode(4, 0)) + Spawn(3, deadCode(3, 0)) +
              Spawn(2, "14") + Spawn(1, "12") + Spawn(0, "11");
  EXPECT_EQ(State("Score"), "2245");  // 325 + 1500 x 1.28
  Dismiss(kMsgKorVu);
  Dismiss(kMsgExcellent);
  Dismiss(kMsgGreatMove);
  EXPECT_EQ(State("ShowMsg"), "0");

  // Hands 15 to 17: three tiles, the same three reversed (an echo), then a pair that is paid
  // with the chain's factor and breaks it.
  Hand(0, 0, 2, 0, SpawnDraws("11") + " " + SpawnDraws("12") + " " + SpawnDraws("14"));
  expected += "H0020|" + Spawn(2, "11") + Spawn(1, "12") + Spawn(0, "14");
  EXPECT_EQ(State("Score"), "2309");  // + 50 x 1.28
  Hand(0, 0, 2, 0, SpawnDraws(deadCode(2, 0)) + " " + SpawnDraws("22") + " " + SpawnDraws("22"));
  expected += "H0020|" + Spawn(2, deadCode(2, 0)) + Spawn(1, "22") + Spawn(0, "22");
  EXPECT_EQ(State("EchoProg"), "1");
  EXPECT_EQ(State("EchoMultiplier"), "1.1");
  EXPECT_EQ(State("EchoLabelColour"), "[0,255,0]");
  EXPECT_EQ(State("Score"), "2379");  // + Int(64 x 1.1)
  Hand(0, 0, 1, 0, SpawnDraws("15") + " " + SpawnDraws("04"));
  expected += "H0010|" + Spawn(1, "15") + Spawn(0, "04");
  EXPECT_EQ(State("Score"), "2414");  // + Int(32 x 1.1)
  EXPECT_EQ(State("EchoProg"), "0");
  EXPECT_EQ(State("EchoMultiplier"), "1");
  EXPECT_EQ(State("EchoLabelColour"), "[255,0,0]");

  // Hands 18 and 19: the first target (no valid hand) and the second, taken reversed. Each new
  // target's tiles are drawn at the eleventh tick of the strip's change.
  Hand(0, 0, 1, 0, SpawnDraws("22") + " " + SpawnDraws("31"));
  expected += "H0010|" + Spawn(1, "22") + Spawn(0, "31");
  EXPECT_EQ(State("Score"), "2514");
  Run("draws " + TileDraws("22") + " " + TileDraws("31") + "\ntick 20\n");
  expected += "T22315 5 5 5 5 5 5 5 5 |";
  EXPECT_EQ(State("TLabel"), "for 250 pts");
  Hand(0, 0, 1, 0, SpawnDraws(deadCode(1, 0)) + " " + SpawnDraws(deadCode(0, 0)));
  expected += "H0010|" + Spawn(1, deadCode(1, 0)) + Spawn(0, deadCode(0, 0));
  EXPECT_EQ(State("Score"), "2764");
  Run("draws " + TileDraws("42") + " " + TileDraws("41") + "\ntick 20\n");
  expected += "T42415 5 5 5 5 5 5 5 5 |";
  EXPECT_EQ(State("TargetProg"), "3");
  EXPECT_EQ(Profile("TotalTargets2"), "2");

  // Hand 20: the spare pair; its refill leaves a board without a hand. "No Moves!" is dismissed
  // and a new grid is made from pinned draws: column 4 holds an orange run, and the tile
  // entering column 4 is a volatile.
  Hand(8, 0, 9, 0, SpawnDraws(deadCode(9, 0)) + " " + SpawnDraws(deadCode(8, 0)));
  expected += "H8090|" + Spawn(9, deadCode(9, 0)) + Spawn(8, deadCode(8, 0));
  EXPECT_EQ(State("GridHS"), "0");
  std::string grid;
  for (int c = 0; c < 10; ++c) {
    for (int r = 0; r < 9; ++r) {
      const std::string code = c == 4 && r < 5 ? "1" + std::to_string(r + 1) : deadCode(c, r + 1);
      grid += " " + TileDraws(code);
    }
  }
  std::string entering;
  for (int c = 9; c >= 0; --c) {
    const std::string code = c <= 1 ? "22" : c == 4 ? "43" : deadCode(c, 0);
    entering += " " + SpawnDraws(code, c == 4 ? 0.95 : 0.5);
    expected += Spawn(c, code, c == 4 ? 'b' : 'X');
  }
  Run("draws" + grid + entering + "\n");
  Dismiss(kMsgNoMoves);
  Run("settle\n");
  EXPECT_EQ(State("Score"), "2796");
  EXPECT_EQ(State("LvBurns"), "1");

  // Hand 21: the orange run under the volatile; it drops five rows and turns active.
  std::string column4;
  for (const char* code : {"21", "32", "43", "04", "15"})
    column4 += " " + SpawnDraws(code);
  Hand(4, 1, 4, 5, column4);
  expected += "H4145|";
  for (const char* code : {"21", "32", "43", "04", "15"})
    expected += Spawn(4, code);
  EXPECT_EQ(State("Score"), "3884");  // + 850 x 1.28
  const std::string volatileRow = JsonField(Run("state\n"), "Grid");
  EXPECT_NE(volatileRow.find("43B"), std::string::npos);

  // Hands 22 to 26: pairs in the top row. After each, the volatile burns the tile below it and
  // sinks a row; from the bottom row it ends the game.
  for (int k = 22; k <= 26; ++k) {
    const std::string next = k % 2 == 0 ? "33" : "22";
    std::string refill = SpawnDraws(next) + " " + SpawnDraws(next);
    if (k < 26) refill += " " + SpawnDraws("05");
    Hand(0, 0, 1, 0, refill);
    expected += "H0010|" + Spawn(1, next) + Spawn(0, next);
    if (k < 26) {
      expected += Spawn(4, "05");
      EXPECT_EQ(State("GameOver"), "0");
    }
  }
  EXPECT_EQ(State("GameOver"), "1");
  EXPECT_EQ(State("Score"), "4044");
  Run("tick 16\n");
  EXPECT_NE(State("ShowMsg"), "7");
  Run("tick\n");
  EXPECT_EQ(State("ShowMsg"), "7");
  EXPECT_EQ(State("Timer2"), "0");
  EXPECT_EQ(State("NewHs"), "1");
  EXPECT_EQ(Profile("GamesFinished"), "1");
  EXPECT_EQ(Profile("SumLevels"), "2.94");
  EXPECT_EQ(Profile("SumTargets"), "2");
  EXPECT_EQ(Profile("TotalGreatMoves"), "1");
  EXPECT_EQ(Profile("TotalExcellents"), "1");
  EXPECT_EQ(Profile("TotalPerfectStarts"), "1");
  EXPECT_EQ(Profile("TotalKorVus"), "1");
  EXPECT_EQ(Profile("TotalEchoUps"), "1");
  EXPECT_EQ(JsonField(Run("hiscores\n"), "score"), "4044");

  // The whole log after the opening, record by record.
  std::string log = Run("log\n");
  log.pop_back();
  ASSERT_EQ(log.substr(0, opening.size() - 1), opening.substr(0, opening.size() - 1));
  const auto records = [](const std::string& text) {
    std::vector<std::string> parts;
    std::string::size_type start = 0, bar;
    while ((bar = text.find('|', start)) != std::string::npos) {
      parts.push_back(text.substr(start, bar - start + 1));
      start = bar + 1;
    }
    return parts;
  };
  EXPECT_EQ(records(log.substr(opening.size() - 1)), records(expected));
}

}  // namespace
}  // namespace korvu::test
