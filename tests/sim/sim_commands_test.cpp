// korvu-sim's command language: what each command answers, and that a command it cannot carry
// out prints one error line and changes nothing.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "korvu_sim/sim.h"
#include "support/fixtures.h"
#include "support/json.h"

namespace korvu::test {
namespace {

// Fixture holding one Sim that writes into `out`. Every Run in a test drives the same Sim, so the
// game, profile and log carry over from one call to the next.
class SimCommands : public ::testing::Test {
 protected:
  // Runs the lines; returns what was printed. `ok` says whether every command succeeded.
  std::string Run(const std::string& commands, bool* ok = nullptr) {
    // Clearing the buffer first makes each Run return only what this batch printed. Without it,
    // earlier output would leak into the comparisons.
    out.str("");
    std::istringstream in(commands);
    // The Sim reads lines until the stream ends. It returns false if any line failed, even though
    // it keeps going after an error (see ARunWithAnErrorGoesOnAndFailsAtTheEnd).
    const bool result = sim.Run(in);
    if (ok) *ok = result;
    return out.str();
  }
  // Joins rows into one command line, e.g. rows {"11 11", "24b 05B"} give "board 11 11 24b 05B\n".
  std::string Board(const std::vector<std::string>& rows) {
    std::string board = "board";
    for (const auto& row : rows)
      board += " " + row;
    return board + "\n";
  }

  std::ostringstream out;
  sim::Sim sim{out};
};

// Settles a game, snapshots state, profile and log, then feeds each refused command alone. The
// final check shows that none of them changed the snapshot.
TEST_F(SimCommands, RefusedCommandsPrintOneErrorAndChangeNothing) {
  Run("new\nsettle\n");
  const std::string before = Run("state\nprofile?\nlog\n");
  // board99 gives 99 cells, one fewer than the ten rows of ten that a full board has.
  std::string board99 = "board";
  for (int i = 0; i < 99; ++i)
    board99 += " 11";
  // Each of these two boards has 100 cells and differs from the plain "11" fill in one cell only:
  // "61" at index 57, or the marked empty "xM" at index 3.
  std::string badCell = "board";
  for (int i = 0; i < 100; ++i)
    badCell += i == 57 ? " 61" : " 11";
  std::string markedEmpty = "board";
  for (int i = 0; i < 100; ++i)
    markedEmpty += i == 3 ? " xM" : " 11";
  const char* refused[] = {
      "jump 3",
      "set Nothing 3",
      "set Lv three",
      "set CSelStart 123",
      "set GridHS 1.5",
      "set LvUpRating 7",
      // Values out of the ranges the engine indexes or codes with.
      "set SelFlash -1",
      "set SelFlash 4",
      "set BoxPhase 0 0 0 0 0 0 0 6",
      "set BoxPhase 0 -1 0 0 0 0 0 0",
      "set GOPhase 16",
      "set ShowMsg 9",
      "set ShowMsg -1",
      "set MsgQ 5 0",
      "set Lv 0",
      "set Grid 11",
      "profile Nothing 1",
      "profile LvRecords(26) 5",
      "profile BestScore lots",
      "draws 0.5 1",
      "draws -0.1",
      "draws 0.2 x",
      "tick many",
      "press M 1 1",
      "press L 10 1",
      "move 1",
      "release a b",
      "drag 1 1 1",
      "price 3 3 1 3",
      "price 0 0 1 1",
      "hand 0 0 0",
      "timer Timer9",
      "seed -4",
      "new now",
      "state 1",
      "autoplay x",
      board99.c_str(),
      badCell.c_str(),
      markedEmpty.c_str(),
  };
  for (const char* command : refused) {
    bool ok = true;
    // Each command runs in its own batch, so its output and result can be checked separately.
    const std::string printed = Run(std::string(command) + "\n", &ok);
    EXPECT_FALSE(ok) << command;
    // rfind with position 0 only matches at the start, so this checks that the output begins with
    // "error: ".
    EXPECT_EQ(printed.rfind("error: ", 0), 0u) << command << " printed " << printed;
    // Exactly one newline means the refusal is a single line, with nothing printed before or after
    // it.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << command;
  }
  EXPECT_EQ(Run("state\nprofile?\nlog\n"), before);
}

// Each case must print its exact error. A name made only of spaces and tabs counts as missing.
TEST_F(SimCommands, SetAndProfileWithoutANameSayWhatIsMissing) {
  const struct {
    const char* line;
    const char* error;
  } cases[] = {{"set", "error: set needs a name\n"},
               {"set  \t ", "error: set needs a name\n"},
               {"profile", "error: profile needs a name\n"}};
  for (const auto& c : cases) {
    bool ok = true;
    EXPECT_EQ(Run(std::string(c.line) + "\n", &ok), c.error) << c.line;
    EXPECT_FALSE(ok);
  }
  // The ends of a range are taken.
  bool ok = false;
  // These are the edge values next to the refused ones above: SelFlash 0 and 3 against -1 and 4,
  // GOPhase 15 against 16, BoxPhase 5 in each end slot against 6.
  Run("set SelFlash 3\nset SelFlash 0\nset GOPhase 15\nset BoxPhase 5 0 0 0 0 0 0 5\n", &ok);
  EXPECT_TRUE(ok);
}

TEST_F(SimCommands, ARunWithAnErrorGoesOnAndFailsAtTheEnd) {
  bool ok = true;
  // The comment line and the blank line pass silently, "bogus" fails, and the set and state lines
  // after it still run.
  const std::string printed = Run("# a comment\n\nset Lv 4\nbogus\nset Score 12\nstate\n", &ok);
  EXPECT_FALSE(ok);
  EXPECT_NE(printed.find("error: unknown command: bogus"), std::string::npos);
  EXPECT_EQ(JsonField(printed, "Lv"), "4");
  EXPECT_EQ(JsonField(printed, "Score"), "12");
}

TEST_F(SimCommands, StartsWithAFreshProfileNamedPlayer) {
  const std::string profile = Run("profile?\n");
  EXPECT_EQ(JsonField(profile, "ProfileName"), "Player.dat");
  EXPECT_EQ(JsonField(profile, "GamesStarted"), "0");
  EXPECT_EQ(JsonField(profile, "BestHand"), "0");
  // Starting a game raises GamesStarted, and the caption shows the profile name without ".dat".
  Run("new\n");
  EXPECT_EQ(JsonField(Run("profile?\n"), "GamesStarted"), "1");
  EXPECT_EQ(JsonField(Run("state\n"), "Caption"), "Kor-Vu: Player");
}

TEST_F(SimCommands, BoardSetsEveryCellWithItsMarkerAndStopsTheFall) {
  // Three ticks leave tiles mid-fall, so the board command must also clear their drop offsets.
  Run("new\ntick 3\n");  // tiles are mid-fall
  std::vector<std::string> rows = DeadBoard();
  rows[2].replace(0, 2, "31");
  rows[4] = "24b 05B 11M x 11 11 11 11 11 11";
  bool ok = false;
  Run(Board(rows), &ok);
  ASSERT_TRUE(ok);
  const std::string state = Run("state\n");
  std::string grid = "[";
  // Builds the expected Grid JSON, e.g. ["r0","r1",...]: rows as strings in order, commas only
  // after the first.
  for (const auto& row : rows)
    grid += (grid.size() > 1 ? ",\"" : "\"") + row + "\"";
  EXPECT_EQ(JsonField(state, "Grid"), grid + "]");
  // A drop offset other than zero would show as a digit 1–9.
  EXPECT_EQ(JsonField(state, "GridDrop").find_first_of("123456789"), std::string::npos);
}

TEST_F(SimCommands, TextValuesKeepTheRestOfTheLine) {
  // TString keeps "1122 5 5" whole. BestFile with no value becomes empty. MsgQ takes two numbers.
  // LvRecords(3) sets slot 3 of the 26.
  Run("set TString 1122 5 5\nset BestFile\nset MsgQ 5 6\nprofile LvRecords(3) 500\n");
  const std::string state = Run("state\n");
  EXPECT_EQ(JsonField(state, "TString"), "1122 5 5");
  EXPECT_EQ(JsonField(state, "BestFile"), "");
  EXPECT_EQ(JsonField(state, "MsgQ"), "[5,6]");
  EXPECT_EQ(JsonField(Run("profile?\n"), "LvRecords"),
            "[0,0,0,500,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]");
}

TEST_F(SimCommands, PricesHandsAndPrintsRealsShortly) {
  Run("new\n");
  std::vector<std::string> rows = DeadBoard();
  rows[0] = "23M 23 45 34 23 12 01M 11 11 11";
  Run(Board(rows));
  // Reals print without trailing zeros, so one price shows as 31.25 and another as a whole 1875.
  EXPECT_EQ(Run("price 0 0 1 0\n"), "31.25\n");
  EXPECT_EQ(Run("price 2 0 6 0\n"), "1875\n");
  EXPECT_EQ(Run("price 7 0 9 0\n"), "350\n");
  // Cells 2–6 of row 0 are "45 34 23 12 01M", so the hand prints as 4534231201, with the marker
  // left out.
  EXPECT_EQ(Run("hand 2 0 6 0\n"), "4534231201\n");
  // gridhs prints 1875, the same as the price of cells 2–6 above.
  EXPECT_EQ(Run("gridhs\n"), "1875\n");
  EXPECT_EQ(JsonField(Run("state\n"), "BitTiles"), "0000000000");  // search mode only
}

TEST_F(SimCommands, SeedAndDrawsMakeRunsRepeatable) {
  const std::string script = "seed 99\nnew\nsettle\nlog\n";
  // A second, independent Sim running the same script must print exactly the same. A different
  // seed must change the log.
  std::ostringstream other;
  sim::Sim second(other);
  std::istringstream in(script);
  second.Run(in);
  EXPECT_EQ(Run(script), other.str());
  EXPECT_NE(Run("seed 100\nnew\nsettle\nlog\n"), other.str());

  // Queued draws come first: the first target of a new game is drawn from them.
  Run("draws 0.95 0.05 0.45 0.65\nnew\n");
  // The four queued draws decide the first four characters of TString.
  EXPECT_EQ(JsonField(Run("state\n"), "TString").substr(0, 4), "4124");
}

TEST_F(SimCommands, MouseCommandsHitTheCellCentres) {
  Run("new\n");
  std::vector<std::string> rows = DeadBoard();
  rows[0].replace(0, 5, "11 11");
  Run(Board(rows));
  // AbleAction 0 and one tick come before the mouse. press L 3 4 anchors the selection and move 7
  // 6 extends it; both come back as column and row digits joined together.
  Run("set AbleAction 0\ntick\npress L 3 4\nmove 7 6\n");
  std::string state = Run("state\n");
  EXPECT_EQ(JsonField(state, "CSelStart"), "34");
  EXPECT_EQ(JsonField(state, "CSelEnd"), "76");
  // A right press clears the selection (CSelStart empty) and sets CheckMe.
  Run("press R 0 0\nrelease 0 0\n");
  state = Run("state\n");
  EXPECT_EQ(JsonField(state, "CSelStart"), "");
  EXPECT_EQ(JsonField(state, "CheckMe"), "1");
}

TEST_F(SimCommands, StoppedTimersDoNotFire) {
  // With no game started, ticks and clock leave the log empty and GameTime at 0. Settle also
  // fails, because input is never accepted.
  Run("tick 5\nclock 5\n");
  std::string state = Run("state\n");
  EXPECT_EQ(JsonField(state, "BestFile"), "");
  EXPECT_EQ(JsonField(state, "GameTime"), "0");
  bool ok = true;
  EXPECT_EQ(Run("set AbleAction 0\nsettle\n", &ok).rfind("error: ", 0), 0u);
  EXPECT_FALSE(ok);
  // Three seconds of clock add to both the game's GameTime and the profile's TotalTime.
  Run("new\nclock 3\n");
  EXPECT_EQ(JsonField(Run("state\n"), "GameTime"), "3");
  EXPECT_EQ(JsonField(Run("profile?\n"), "TotalTime"), "3");
}

TEST_F(SimCommands, SettleCountsTicksUntilInputIsAccepted) {
  Run("seed 3\nnew\n");
  // settle prints how many ticks it ran. A second settle prints 0 because input is already
  // accepted.
  const std::string ticks = Run("settle\n");
  EXPECT_GT(std::stoi(ticks), 36);  // ten rows, four ticks each
  EXPECT_EQ(JsonField(Run("state\n"), "AbleAction"), "1");
  EXPECT_EQ(Run("settle\n"), "0\n");
}

TEST_F(SimCommands, AutoplayPlaysAWholeGameAndReportsIt) {
  const std::string printed = Run("seed 11\nnew\nautoplay\n");
  EXPECT_EQ(printed.rfind("{\"hands\":", 0), 0u) << printed;
  EXPECT_EQ(JsonField(printed, "gameover"), "1");
  const std::string state = Run("state\n");
  // The autoplay report must agree with the state afterwards, and the finished game must rank
  // first in the high scores under the profile's name and id.
  EXPECT_EQ(JsonField(printed, "hands"), JsonField(state, "HandsMade"));
  EXPECT_EQ(JsonField(printed, "score"), JsonField(state, "Score"));
  EXPECT_EQ(JsonField(printed, "level"), JsonField(state, "Lv"));
  EXPECT_EQ(JsonField(state, "ShowMsg"), "7");

  const std::string hiscores = Run("hiscores\n");
  EXPECT_EQ(JsonField(hiscores, "rank"), "1");
  EXPECT_EQ(JsonField(hiscores, "name"), "Player");
  EXPECT_EQ(JsonField(hiscores, "score"), JsonField(state, "Score"));
  EXPECT_EQ(JsonField(hiscores, "id"), JsonField(Run("profile?\n"), "ProfileId"));
}

TEST_F(SimCommands, AutoplayStopsAfterItsHands) {
  // Stopping after three hands leaves the game running.
  const std::string printed = Run("seed 11\nnew\nautoplay 3\n");
  EXPECT_EQ(JsonField(printed, "hands"), "3");
  EXPECT_EQ(JsonField(printed, "gameover"), "0");
}

// A selection left anchored does not take the place of autoplay's own press.
TEST_F(SimCommands, AutoplayCancelsAnAnchoredSelectionFirst) {
  // press L 0 0 leaves a selection anchored before autoplay starts.
  Run("seed 11\nnew\nsettle\npress L 0 0\n");
  bool ok = false;
  const std::string printed = Run("autoplay 3\n", &ok);
  EXPECT_TRUE(ok) << printed;
  EXPECT_EQ(JsonField(printed, "hands"), "3");
  EXPECT_EQ(JsonField(Run("state\n"), "HandsMade"), "3");
}

TEST_F(SimCommands, AutoplayFailsWhenAHandIsNotMade) {
  // A game-over flag other than 1 refuses every new selection without a game-over box.
  Run("seed 11\nnew\nsettle\nset GameOver 2\n");
  bool ok = true;
  const std::string printed = Run("autoplay 2\n", &ok);
  EXPECT_FALSE(ok);
  // The failure is one line that starts "error: the hand " and contains " was not made".
  EXPECT_EQ(printed.rfind("error: the hand ", 0), 0u) << printed;
  EXPECT_NE(printed.find(" was not made\n"), std::string::npos) << printed;
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
}

// As in the window, a tick runs after each dismissal, so the next box is drawn before it is
// dismissed in turn.
TEST_F(SimCommands, AutoplayTicksAfterEachDismissal) {
  // One box is shown and two are queued. autoplay 0 makes no hand but dismisses all three, ticking
  // after each: ticks 3, then ShowMsg 0.
  Run("seed 11\nnew\nsettle\nset ShowMsg 5\nset MsgQ 6 2\n");
  const std::string printed = Run("autoplay 0\n");
  EXPECT_EQ(JsonField(printed, "ticks"), "3") << printed;
  EXPECT_EQ(JsonField(Run("state\n"), "ShowMsg"), "0");
}

// A game's tiles depend on its seed and its moves only: resting ticks before the moves, which
// run the multiplier glow (at level 1 too), change nothing of its log.
TEST_F(SimCommands, IdleTicksLeaveTheGameAsItWas) {
  std::string reference;
  // Each idle count gets a fresh Sim with the same seed. The run with no idle ticks is the
  // reference log.
  for (const int idle : {0, 1, 37, 200}) {
    SCOPED_TRACE(idle);
    std::ostringstream printed;
    sim::Sim fresh(printed);
    std::istringstream in("seed 42\nnew\nsettle\ntick " + std::to_string(idle) +
                          "\nautoplay 2\nlog\n");
    ASSERT_TRUE(fresh.Run(in)) << printed.str();
    // The log is read directly from the game's BestFile rather than from the printed output.
    const std::string log = fresh.game().play.BestFile;
    EXPECT_EQ(JsonField(printed.str(), "hands"), "2");
    if (idle == 0) {
      reference = log;
    } else {
      EXPECT_EQ(log, reference);
    }
  }
  // Ensures the reference log has content, so the equality checks do not pass against an empty
  // log.
  EXPECT_NE(reference.find("|H"), std::string::npos);
}

}  // namespace
}  // namespace korvu::test
