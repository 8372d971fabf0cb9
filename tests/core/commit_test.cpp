// Committing a released selection: the log record, the points with the level and echo factors or
// the target bonus, the milestones Perfect Start, Great Move and Excellent, the best-hand records,
// the start of the flying tiles and the removal of the hand's tiles.
#include <sstream>
#include <string>
#include <vector>

#include "support/fixtures.h"

namespace korvu::test {
namespace {

using test::With;

// A hand's tokens written over the board without any hand.
Rows With(const Tiles& tokens, int c, int r, bool across) {
  // Unqualified lookup would stop at this file's own With and hide the fixture's versions; the
  // using declaration above puts both in one overload set, so this call, with the board first,
  // reaches the fixture's With and this overload only reorders the arguments.
  return With(DeadBoard(), c, r, across, tokens);
}

// The board's rows with the cells of a hand emptied.
Rows Emptied(Rows rows, int c, int r, bool across, int n) {
  // Writes n copies of "x", the empty-cell token, over the hand's cells. The result is the board a
  // commit should leave: only the hand's cells are cleared, and nothing has fallen or been
  // refilled yet.
  return With(std::move(rows), c, r, across, Tiles(static_cast<std::size_t>(n), "x"));
}

// Goes after a target's leading tile codes in the text given to TargetHand::FromText, so every
// target here differs only in those codes.
const std::string kFiller = "5 5 5 5 5 5 5 5 5 ";

// Each game runs Start once, then Play, then any number of Rest and Play pairs. Play and Rest keep
// the game's counters, which the milestone tests need across hands.
class CommitTest : public GameTest {
 protected:
  // A new game on a resting board, with a first target that none of these boards offers.
  void Start(const Rows& rows) {
    StartOn(rows);
    // Set after StartOn so that starting the game cannot replace it. "4545" then stays the target
    // unless a test writes its own.
    play.TString = TargetHand::FromText("4545" + kFiller);
  }
  // The next resting board of the running game; every counter is kept.
  void Rest(const Rows& rows) {
    SetBoard(play, rows);
    // With AbleAction cleared, the next tick's board update finds the board at rest. It hands
    // control back by setting AbleAction to 1, as after a refill, so the following drag is
    // accepted.
    play.AbleAction = 0;
    game.Timer1Tick();
  }
  // Clears any box on screen with a click, then drags and lets the next tick evaluate.
  void Play(int c1, int r1, int c2, int r2) {
    // A click dismisses the box on screen and brings up the next queued one, so the loop runs
    // until no box is left. A box still up would take the drag's first click instead of the board.
    while (play.ShowMsg != 0)
      game.MouseUp(1, 250, 250);
    Drag(c1, r1, c2, r2);
    game.Timer1Tick();
  }
};

// The record lists the top or left end first, whatever the drag's direction. Dragging 5,3 to 3,3
// logs "H3353|", and dragging 7,6 to 7,4 logs "H7476|".
TEST_F(CommitTest, HandIsLoggedScoredAndRemoved) {
  struct Case {
    const char* name;
    Tiles tiles;
    int c, r;
    bool across;
    int dragFromC, dragFromR, dragToC, dragToR;
    const char* record;
    int base;
  };
  const Tiles better = {"22", "22", "22", "22"};
  const Case cases[] = {
      {"across, dragged leftwards", {"11", "11", "11"}, 3, 3, kAcross, 5, 3, 3, 3, "H3353|", 350},
      {"down, dragged upwards", {"12", "13", "14"}, 7, 4, kDown, 7, 6, 7, 4, "H7476|", 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    profile = Profile{};
    // A better hand elsewhere keeps the milestones out of the way.
    const Rows board = c.across ? With(With(c.tiles, c.c, c.r, kAcross), 8, 2, kDown, better)
                                : With(With(c.tiles, c.c, c.r, kDown), 0, 8, kAcross, better);
    Start(board);
    ASSERT_EQ(play.GridHS, 600);
    // Starts at 2 so the check below shows that a commit lowers it by exactly one.
    play.CoolDown = 2;
    Drag(c.dragFromC, c.dragFromR, c.dragToC, c.dragToR);
    game.Timer1Tick();

    const int n = static_cast<int>(c.tiles.size());
    EXPECT_EQ(play.BestFile, c.record);
    EXPECT_EQ(play.TScore, c.base);
    EXPECT_EQ(play.Score, c.base);
    EXPECT_EQ(play.LvScore, c.base);
    EXPECT_EQ(play.HandsMade, 1);
    EXPECT_EQ(profile.TotalHands, 1);
    EXPECT_EQ(profile.TotalPoints, c.base);
    // With no echo chain running, experience is the hand's tile count alone.
    EXPECT_EQ(play.Exp, n);
    EXPECT_EQ(play.CoolDown, 1);
    // The commit tick only empties the hand's cells. Tiles fall and new ones enter on later ticks.
    EXPECT_EQ(BoardRows(play), Emptied(board, c.c, c.r, c.across, n));
    std::string hand;
    for (const std::string& t : c.tiles)
      hand += t;
    EXPECT_EQ(show.BitTiles, hand);
    // The flying tiles start from the hand's top-left cell (c.c, c.r), even when the drag began at
    // the other end.
    EXPECT_EQ(play.TXVal, c.c);
    EXPECT_EQ(play.TYVal, c.r);
    EXPECT_EQ(show.BitLenX, c.across ? n : 1);
    EXPECT_EQ(show.BitLenY, c.across ? 1 : n);
    EXPECT_EQ(CellRefText(play.CSelStart), "");
    EXPECT_EQ(CellRefText(play.CSelEnd), "");
    EXPECT_EQ(play.CheckMe, 0);
    EXPECT_EQ(play.AbleAction, 0);
    // PrevGridHS takes the board's best value at the commit. The Great Move rule later compares
    // the next board's best against it.
    EXPECT_EQ(play.PrevGridHS, 600);
    EXPECT_EQ(play.ShowMsg, 0);
  }
}

TEST_F(CommitTest, PointsCarryTheLevelAndEchoFactorsRoundedDownOnce) {
  struct Case {
    int lv;
    double echo;
    Tiles tiles;
    std::int64_t points;
  };
  // The level factors in these cases rise by 0.28 a level: 1, 1.28, 1.56 and 2.12 at levels 1, 2,
  // 3 and 5. A multiplier block adds a quarter. Everything is multiplied first and floored once at
  // the end. For example, 55 × 1.56 × 1.5 = 128.7 gives 128, while flooring after the level (85)
  // would give 127.
  const Case cases[] = {
      {1, 1, {"11", "11", "11"}, 350},   {3, 1, {"11", "11", "11"}, 546},  // 350 x 1.56
      {2, 1, {"01", "13", "24"}, 70},                                      // 55 x 1.28 = 70.4
      {5, 1, {"01", "13", "24"}, 116},                                     // 55 x 2.12 = 116.6
      {3, 1, {"23", "23"}, 39},                                            // 25 x 1.56 = 39
      {1, 1, {"11M", "11", "11"}, 437},                                    // 437.5
      {3, 1, {"23M", "23"}, 48},                                           // 31.25 x 1.56 = 48.75
      {2, 1.5, {"11", "11", "11"}, 672},                                   // 350 x 1.28 x 1.5
      {3, 1.5, {"01", "13", "24"}, 128},  // 55 x 1.56 x 1.5 = 128.7
      {3, 1.3, {"23", "23"}, 50},         // 25 x 1.56 x 1.3 = 50.7
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "level " << c.lv << ", echo x" << c.echo << ", " << c.tiles[0] << c.tiles[1]);
    profile = Profile{};
    Start(With(c.tiles, 2, 5, kAcross));
    play.Lv = c.lv;
    play.EchoMultiplier = c.echo;
    // The drag runs across row 5 from column 2 to the hand's last tile.
    Drag(2, 5, 2 + static_cast<int>(c.tiles.size()) - 1, 5);
    game.Timer1Tick();
    EXPECT_EQ(play.TScore, c.points);
    EXPECT_EQ(play.Score, c.points);
    EXPECT_EQ(play.LvScore, c.points);
    EXPECT_EQ(profile.TotalPoints, c.points);
  }
}

TEST_F(CommitTest, AShorterHandBreaksTheEchoChainAfterBeingPaid) {
  struct Case {
    const char* name;
    int prevTiles, echoProg;
    double echo;
    std::int64_t points;
    int echoProgAfter;
    double echoAfter;
    bool flashesRed;
    double exp;
  };
  // A hand of 3 after one of 4 is still paid at the running factor (350 × 1.2 = 420) and only then
  // breaks the chain. A hand as long as the last keeps the chain, so experience is 3 tiles + 2 =
  // 5.
  const Case cases[] = {
      {"shorter than the last, chain running", 4, 2, 1.2, 420, 0, 1, true, 3},
      {"as long as the last", 3, 2, 1.2, 420, 2, 1.2, false, 5},
      {"shorter than the last, no chain", 4, 0, 1, 350, 0, 1, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(With({"11", "11", "11"}, 2, 5, kAcross));
    // EchoPrevScore carries the previous hand's tile count here; after the commit it holds this
    // hand's 3.
    play.EchoPrevScore = c.prevTiles;
    play.EchoProg = c.echoProg;
    play.EchoMultiplier = c.echo;
    // The label is set to white and the timer count is read first, so a red flash shows as a
    // change of both.
    show.EchoLabelColour = kWhite;
    const std::uint32_t flashes = host.EchoTimerStarts;
    Drag(2, 5, 4, 5);
    game.Timer1Tick();
    EXPECT_EQ(play.TScore, c.points);
    EXPECT_EQ(play.EchoProg, c.echoProgAfter);
    EXPECT_DOUBLE_EQ(play.EchoMultiplier, c.echoAfter);
    EXPECT_EQ(play.EchoPrevScore, 3);
    EXPECT_EQ(show.EchoLabelColour, c.flashesRed ? (Rgb{255, 0, 0}) : kWhite);
    EXPECT_EQ(host.EchoTimerStarts - flashes, c.flashesRed ? 1u : 0u);
    // Experience: the hand's tiles plus the chain as the hand left it.
    EXPECT_EQ(play.Exp, c.exp);
  }
}

TEST_F(CommitTest, PerfectStartNeedsTheFirstHandToPayTheBestAvailable) {
  struct Case {
    const char* name;
    Rows board;
    int lv;
    int handsBefore;
    bool perfect;
  };
  const Rows alone = With({"11", "11", "11"}, 2, 5, kAcross);
  // The comparison uses the points paid, not the base. With 375 on offer, 350 at level 3 pays 546
  // and counts; at level 1, a 150 hand against 350 does not. A Perfect Start adds "*4|" after the
  // hand's record.
  const Case cases[] = {
      {"first hand is the best", alone, 1, 0, true},
      {"first hand is worth less than the best",
       With(With({"12", "13", "14"}, 2, 5, kAcross), 8, 1, kDown, {"11", "11", "11"}), 1, 0, false},
      // 350 at level 3 pays 546, more than the 375 on offer.
      {"the level lifts the points above the best", With(alone, 8, 1, kDown, {"11", "22", "33"}), 3,
       0, true},
      {"not the first hand", alone, 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    profile = Profile{};
    Start(c.board);
    play.Lv = c.lv;
    play.HandsMade = c.handsBefore;
    Drag(2, 5, 4, 5);
    game.Timer1Tick();
    ASSERT_EQ(play.HandsMade, c.handsBefore + 1);
    EXPECT_EQ(play.BestFile, c.perfect ? "H2545|*4|" : "H2545|");
    EXPECT_EQ(play.ShowMsg, c.perfect ? kMsgPerfectStart : 0);
    EXPECT_EQ(profile.TotalPerfectStarts, c.perfect ? 1 : 0);
  }
}

TEST_F(CommitTest, GreatMoveRules) {
  const Rows best400 = With({"11", "12", "13", "14"}, 1, 6, kAcross);
  const Rows best375 = With({"11", "22", "33"}, 1, 6, kAcross);
  const Rows with600 = With(best400, 8, 1, kDown, {"22", "22", "22", "22"});
  struct Case {
    const char* name;
    Rows board;
    int n;
    std::int64_t handsBefore, lastGreat, prevBest;
    bool great;
  };
  // Together the cases require all of these: at least ten hands before this one; at least ten
  // since LastNMove (15 − 5 passes, 15 − 6 fails); a best value above PrevGridHS; a best of at
  // least 400; and the played hand being that best.
  const Case cases[] = {
      {"best hand of 400, ten hands in", best400, 4, 10, 0, 0, true},
      {"only nine hands in", best400, 4, 9, 0, 0, false},
      {"nine hands after the last", best400, 4, 15, 6, 0, false},
      {"ten hands after the last", best400, 4, 15, 5, 0, true},
      {"best no better than at the last hand", best400, 4, 10, 0, 400, false},
      {"best just better than at the last hand", best400, 4, 10, 0, 399, true},
      {"best hand below 400", best375, 3, 10, 0, 0, false},
      {"not the best hand", with600, 4, 10, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    profile = Profile{};
    Start(c.board);
    play.HandsMade = c.handsBefore;
    play.LastNMove = c.lastGreat;
    play.PrevGridHS = c.prevBest;
    Drag(1, 6, c.n, 6);
    game.Timer1Tick();
    // The hand runs along row 6 from column 1 to column n, so n is also its last column.
    const std::string record = "H16" + std::to_string(c.n) + "6|";
    ASSERT_EQ(play.HandsMade, c.handsBefore + 1);
    EXPECT_EQ(play.BestFile, c.great ? record + "*1|" : record);
    EXPECT_EQ(play.ShowMsg, c.great ? kMsgGreatMove : 0);
    EXPECT_EQ(profile.TotalGreatMoves, c.great ? 1 : 0);
    EXPECT_EQ(play.LastNMove, c.great ? c.handsBefore : c.lastGreat);
    // PrevGridHS follows GridHS whether or not the move was great.
    EXPECT_EQ(play.PrevGridHS, play.GridHS);
  }
}

TEST_F(CommitTest, TopHandThatIsAGreatMoveLogsAndQueuesInOrder) {
  Start(With({"45", "34", "23", "12", "01"}, 0, 4, kAcross));
  ASSERT_EQ(play.GridHS, 1500);
  play.HandsMade = 10;
  Drag(4, 4, 0, 4);
  game.Timer1Tick();
  // The five-tile hand worth 1500 logs "*3|" before its own record, and the Great Move's "*1|"
  // after it. The KorVu box is shown at once, and the Great Move box waits in the queue.
  EXPECT_EQ(play.BestFile, "*3|H0444|*1|");
  EXPECT_EQ(play.ShowMsg, kMsgKorVu);
  EXPECT_EQ(play.MsgQ, std::deque<int>{kMsgGreatMove});
  EXPECT_EQ(profile.TotalKorVus, 1);
  EXPECT_EQ(profile.TotalGreatMoves, 1);
}

// One hand of an Excellent sequence: the tiles played along row 3 from column 0, and a better
// line put down column 8 when the hand is not to be the best available.
struct Step {
  Tiles hand;
  Tiles better;
  // The value GridHS must show for this board before the hand is played.
  std::int64_t best;
};

Rows BoardOf(const Step& step) {
  Rows rows = With(step.hand, 0, 3, kAcross);
  // The better line runs down column 8 from row 4, clear of the hand on row 3.
  if (!step.better.empty()) rows = With(rows, 8, 4, kDown, step.better);
  return rows;
}

TEST_F(CommitTest, ExcellentRules) {
  const Tiles mm = {"11", "11", "11"};
  struct Case {
    const char* name;
    std::vector<Step> steps;
    int awardedAt;  // index of the hand that earns it; -1 for none
  };
  // In the cases, an Excellent needs five hands in a row that each paid the best on offer, adding
  // up to at least 500. The latest hand must pay more than 100: the 25 hand blocks it, and the
  // next hand of 150 earns it.
  const Case cases[] = {
      {"five best hands of 150",
       {{{"11", "12", "13"}, {}, 150},
        {{"21", "22", "23"}, {}, 150},
        {{"31", "32", "33"}, {}, 150},
        {{"42", "43", "44"}, {}, 150},
        {{"32", "33", "34"}, {}, 150}},
       4},
      {"five hands of 150 with 350 on offer",
       {{{"11", "12", "13"}, mm, 350},
        {{"21", "22", "23"}, mm, 350},
        {{"31", "32", "33"}, mm, 350},
        {{"42", "43", "44"}, mm, 350},
        {{"32", "33", "34"}, mm, 350}},
       -1},
      {"exactly 500 in five best hands",
       {{{"21", "24", "22"}, {}, 50},
        {{"31", "34", "32"}, {}, 50},
        {{"41", "44", "42"}, {}, 50},
        {{"11", "14", "12", "15"}, {}, 200},
        {{"21", "22", "23"}, {}, 150}},
       4},
      {"370 in five best hands",
       {{{"01", "13", "24"}, {}, 55},
        {{"11", "23", "34"}, {}, 55},
        {{"21", "33", "44"}, {}, 55},
        {{"01", "14", "22"}, {}, 55},
        {{"11", "12", "13"}, {}, 150}},
       -1},
      {"the latest hand must be worth more than 100",
       {{{"11", "22", "33"}, {}, 375},
        {{"12", "23", "34"}, {}, 375},
        {{"13", "24", "35"}, {}, 375},
        {{"21", "32", "43"}, {}, 375},
        {{"12", "12"}, {}, 25},
        {{"11", "12", "13"}, {}, 150}},
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    profile = Profile{};
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "hand " << i + 1);
      const Step& step = c.steps[i];
      if (i == 0) {
        Start(BoardOf(step));
      } else {
        Rest(BoardOf(step));
      }
      ASSERT_EQ(play.GridHS, step.best);
      Play(0, 3, static_cast<int>(step.hand.size()) - 1, 3);
      ASSERT_EQ(play.HandsMade, static_cast<std::int64_t>(i) + 1);
      // Once awarded, HasExcellent and the profile's count stay at 1 for every later hand of the
      // case.
      const bool awarded = c.awardedAt >= 0 && static_cast<int>(i) >= c.awardedAt;
      EXPECT_EQ(play.HasExcellent, awarded ? 1 : 0);
      EXPECT_EQ(profile.TotalExcellents, awarded ? 1 : 0);
      if (static_cast<int>(i) == c.awardedAt) {
        EXPECT_EQ(play.ShowMsg, kMsgExcellent);
        EXPECT_NE(play.BestFile.find("*2|"), std::string::npos);
      } else {
        EXPECT_EQ(play.BestFile.find("*2|"), std::string::npos);
      }
    }
  }
}

TEST_F(CommitTest, AfterExcellentTheHistoryIsFrozen) {
  const std::vector<Step> steps = {{{"11", "12", "13"}, {}, 150},
                                   {{"21", "22", "23"}, {}, 150},
                                   {{"31", "32", "33"}, {}, 150},
                                   {{"42", "43", "44"}, {}, 150},
                                   {{"32", "33", "34"}, {}, 150}};
  Start(BoardOf(steps[0]));
  Play(0, 3, 2, 3);
  for (std::size_t i = 1; i < steps.size(); ++i) {
    Rest(BoardOf(steps[i]));
    Play(0, 3, 2, 3);
  }
  ASSERT_EQ(play.HasExcellent, 1);
  // The five-hand history is copied so the next play can be shown to leave it unchanged.
  const auto scores = play.Last5Score;
  const auto bests = play.Last5HS;
  Rest(BoardOf({{"11", "11", "11"}, {}, 350}));
  Play(0, 3, 2, 3);
  ASSERT_EQ(play.HandsMade, 6);
  EXPECT_EQ(play.Last5Score, scores);
  EXPECT_EQ(play.Last5HS, bests);
  EXPECT_EQ(profile.TotalExcellents, 1);
  // The first and last "*2|" are at the same place, so the award was logged only once.
  EXPECT_EQ(play.BestFile.find("*2|"), play.BestFile.rfind("*2|"));
}

TEST_F(CommitTest, TargetThatIsNoValidHandStillCommits) {
  // The target's two tiles form no pair; the only hand on the board is a pair worth 25.
  Start(With(With({"12", "34"}, 2, 5, kAcross), 8, 1, kDown, {"23", "23"}));
  ASSERT_EQ(play.GridHS, 25);
  // The hand dragged from 2,5 to 3,5 reads "12" then "34", so it matches this target in reverse
  // order and still counts.
  play.TString = TargetHand::FromText("3412" + kFiller);  // shown in the other order
  play.Lv = 3;
  play.EchoMultiplier = 1.5;
  play.EchoProg = 2;
  play.EchoPrevScore = 5;
  play.EchoPrevLen = 2;
  play.EchoPrevHand = "1234";
  const Rows before = BoardRows(play);
  Drag(2, 5, 3, 5);
  game.Timer1Tick();

  EXPECT_EQ(play.BestFile, "H2535|");
  EXPECT_EQ(BoardRows(play), Emptied(before, 2, 5, kAcross, 2));
  // The bare bonus of the first target, whatever the level and the echo.
  EXPECT_EQ(play.TScore, 100);
  EXPECT_EQ(play.Score, 100);
  EXPECT_EQ(play.TargetProg, 2);
  EXPECT_EQ(play.HandsMade, 1);
  EXPECT_EQ(profile.TotalHands, 1);
  EXPECT_EQ(profile.TotalTargets2, 1);
  // Experience is the two tiles plus the untouched chain's EchoProg of 2.
  EXPECT_EQ(play.Exp, 2 + 2);
  // The echo chain is not touched.
  EXPECT_EQ(play.EchoProg, 2);
  EXPECT_DOUBLE_EQ(play.EchoMultiplier, 1.5);
  EXPECT_EQ(play.EchoPrevScore, 5);
  EXPECT_EQ(play.EchoPrevLen, 2);
  EXPECT_EQ(play.EchoPrevHand, "1234");
  // Neither a record nor a Perfect Start, though it pays more than the best hand on offer.
  EXPECT_EQ(play.LvBestScore, 0);
  EXPECT_EQ(play.LvBestHand, "0000000000");
  EXPECT_EQ(profile.BestHandScore, 0);
  EXPECT_EQ(play.ShowMsg, 0);
  EXPECT_EQ(profile.TotalPerfectStarts, 0);
  EXPECT_EQ(play.AbleAction, 0);
}

TEST_F(CommitTest, TargetThatIsAlsoTheBestHandIsNoGreatMove) {
  Start(With({"11", "12", "13", "14"}, 1, 6, kAcross));
  ASSERT_EQ(play.GridHS, 400);
  // At this target progress, four tiles pay the 7,500 bonus checked below, and the progress steps
  // to 9.
  play.TargetProg = 8;  // four tiles for 7,500
  play.TString = TargetHand::FromText("11121314" + kFiller);
  play.HandsMade = 10;
  Drag(1, 6, 4, 6);
  game.Timer1Tick();
  EXPECT_EQ(play.BestFile, "H1646|");
  EXPECT_EQ(play.TScore, 7500);
  EXPECT_EQ(play.TargetProg, 9);
  EXPECT_EQ(profile.TotalTargets4, 1);
  EXPECT_EQ(play.ShowMsg, 0);
  EXPECT_EQ(profile.TotalGreatMoves, 0);
  EXPECT_EQ(play.LastNMove, 0);
  EXPECT_EQ(play.LvBestScore, 0);
  EXPECT_EQ(profile.BestHandScore, 0);
  // It enters the Excellent history with its base score.
  EXPECT_EQ(play.Last5Score[4], 400);
  EXPECT_EQ(play.Last5HS[4], 400);
}

TEST_F(CommitTest, InvalidSelectionChangesNothing) {
  struct Case {
    const char* name;
    int c1, r1, c2, r2;
  };
  const Case cases[] = {
      {"three tiles without a pattern", 2, 5, 4, 5},
      {"two different tiles", 2, 5, 3, 5},
      {"one tile", 4, 4, 4, 4},
      {"four tiles without a pattern", 0, 0, 0, 3},
  };
  const Rows board = With({"11", "11", "11"}, 8, 1, kDown);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    profile = Profile{};
    Start(board);
    // A sentinel value; a commit would overwrite it with the hand's tiles.
    show.BitTiles = "121314";
    const korvu::Play before = play;
    const Show shownBefore = show;
    Drag(c.c1, c.r1, c.c2, c.r2);
    game.Timer1Tick();
    EXPECT_EQ(BoardRows(play), board);
    EXPECT_EQ(play.CheckMe, 0);
    // The rejected release keeps its anchor at the drag's start cell.
    EXPECT_EQ(CellRefText(play.CSelStart), std::to_string(c.c1) + std::to_string(c.r1));
    EXPECT_EQ(play.AbleAction, 1);
    EXPECT_EQ(play.BestFile, "");
    EXPECT_EQ(play.ShowMsg, 0);
    EXPECT_EQ(play.Score, before.Score);
    EXPECT_EQ(play.HandsMade, before.HandsMade);
    EXPECT_EQ(play.Exp, before.Exp);
    EXPECT_EQ(play.TargetProg, before.TargetProg);
    EXPECT_EQ(show.BitTiles, shownBefore.BitTiles);
    EXPECT_EQ(show.BitVX, shownBefore.BitVX);
    EXPECT_EQ(play.Last5Score, before.Last5Score);
    EXPECT_EQ(play.PrevGridHS, before.PrevGridHS);
    EXPECT_EQ(play.EchoPrevLen, before.EchoPrevLen);
    EXPECT_EQ(play.EchoPrevHand, before.EchoPrevHand);
    EXPECT_EQ(play.LvBestScore, before.LvBestScore);
    EXPECT_EQ(profile.TotalHands, 0);
    EXPECT_EQ(profile.TotalPoints, 0);
  }
}

TEST_F(CommitTest, AfterAnInvalidReleaseTheAnchorStaysForAnotherEnd) {
  Start(With({"11", "11", "11"}, 8, 1, kDown));
  // Five cells down from the anchor take in two tiles of no pattern.
  Drag(8, 1, 8, 5);
  game.Timer1Tick();
  ASSERT_EQ(play.HandsMade, 0);
  ASSERT_EQ(CellRefText(play.CSelStart), "81");
  // Without a new MouseDown, the earlier anchor at 8,1 is the start. Adding 250 to a cell times
  // 500 aims at the centre of cell 8,3.
  game.MouseMove(8 * 500 + 250, 3 * 500 + 250);
  game.MouseUp(1, 8 * 500 + 250, 3 * 500 + 250);
  game.Timer1Tick();
  // Only the hand's record is checked, since milestone records may follow it.
  EXPECT_EQ(play.BestFile.substr(0, 6), "H8183|");
  EXPECT_EQ(play.Score, 350);
  EXPECT_EQ(CellRefText(play.CSelStart), "");
}

TEST_F(CommitTest, LevelAndAllTimeBestHandsRecordOnlyBetterPoints) {
  struct Case {
    const char* name;
    std::int64_t lvBest;
    double best;
    bool newLvBest, newBest;
  };
  // Only strictly higher points replace a record, so a hand equal to both records leaves both
  // names in place.
  const Case cases[] = {
      {"first hand of the level and of the profile", 0, 0, true, true},
      {"equal to both records", 150, 150, false, false},
      {"better in the level only", 149, 1000, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    profile = Profile{};
    Start(With({"11", "12", "13"}, 6, 2, kDown));
    play.LvBestScore = c.lvBest;
    play.LvBestHand = "level";
    profile.BestHandScore = c.best;
    profile.BestHand = "profile";
    Drag(6, 4, 6, 2);
    game.Timer1Tick();
    ASSERT_EQ(play.TScore, 150);
    EXPECT_EQ(play.LvBestScore, c.newLvBest ? 150 : c.lvBest);
    // The hand dragged upwards from 6,4 is stored top to bottom as "111213".
    EXPECT_EQ(play.LvBestHand, c.newLvBest ? "111213" : "level");
    EXPECT_EQ(profile.BestHandScore, c.newBest ? 150 : c.best);
    EXPECT_EQ(profile.BestHand, c.newBest ? "111213" : "profile");
  }
}

TEST_F(CommitTest, FlyingTilesNeverStartWithoutHorizontalSpeed) {
  struct Case {
    double draw;
    double bitVX;
  };
  // The horizontal speed is draw × 0.2 − 0.1. Speeds of 0 and 0.0009 are replaced by −0.1, while
  // 0.0012 and the slightly negative −0.00002 are kept.
  const Case cases[] = {
      {0.5, -0.1},     // exactly 0
      {0.5045, -0.1},  // 0.0009
      {0.506, 0.506 * 0.2 - 0.1},
      {0.4999, 0.4999 * 0.2 - 0.1},
      {0.25, 0.25 * 0.2 - 0.1},
      {0.75, 0.75 * 0.2 - 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    Start(With({"11", "11", "11"}, 2, 5, kAcross));
    // The flight is only shown: its draws come from the cosmetic generator.
    cosmetic.Queue(c.draw);
    cosmetic.Queue(0.5);
    Drag(2, 5, 4, 5);
    // The selection painter, which the tick runs after the board update, commits the hand.
    game.PaintSel();
    ASSERT_EQ(play.HandsMade, 1);
    // Both queued cosmetic draws are used by the one commit.
    EXPECT_EQ(cosmetic.QueuedCount(), 0u);
    EXPECT_DOUBLE_EQ(show.BitVX, c.bitVX);
    EXPECT_DOUBLE_EQ(show.BitVY, -0.15);
    EXPECT_EQ(show.BitX, 2);
    EXPECT_EQ(show.BitY, 5);
  }
}

TEST_F(CommitTest, HandLeavesWithItsMarkers) {
  Rows board = With({"11M", "11B", "11b"}, 4, 3, kDown);
  board = With(board, 0, 0, kAcross, {"01M"});
  board = With(board, 4, 2, kAcross, {"33B"});
  Start(board);
  Drag(4, 3, 4, 5);
  game.Timer1Tick();
  // One block in the hand; the volatiles add nothing.
  EXPECT_EQ(play.Score, 437);
  EXPECT_EQ(BoardRows(play), Emptied(board, 4, 3, kDown, 3));
}

}  // namespace
}  // namespace korvu::test
