// The pop-up boxes: fading in and out, blending onto the board, and what each box shows.
#include <algorithm>
#include <string>
#include <vector>

#include "support/fixtures.h"
#include "support/recording_canvas.h"

namespace korvu::test {
namespace {

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.rfind(prefix, 0) == 0;
}
bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

class PopupBoxTest : public GameTest {
 protected:
  // The boxes' part of a tick, in the tick's order.
  void Tick() {
    rec.log->clear();
    game.painter().PaintLvUpBox(play);
    game.painter().PaintPerfLvUpBox(play);
    game.painter().PaintNoMovesBox(play);
    game.painter().PaintKorVuBox(play);
    game.painter().PaintNMoveBox(play);
    game.painter().PaintExBox(play);
    game.PaintGOBox(0);
    game.painter().PaintPairKing(play);
  }
  // A click on the resting board.
  void Click() { game.MouseUp(1, 250, 250); }

  // The boxes drawn by the last tick, in order: the mask frame ANDed onto the board and the
  // background colour of the box drawn with it, e.g. "PerfBox(2) rgb(0,100,0)".
  std::vector<std::string> Drawn() const {
    std::vector<std::string> out;
    for (const auto& call : *rec.log) {
      if ((StartsWith(call, "PBox Picture PerfBox(") ||
           StartsWith(call, "PBox Picture LvUpMask(")) &&
          EndsWith(call, " and")) {
        out.push_back(call.substr(13, call.find(' ', 13) - 13));
      } else if (StartsWith(call, "LVPic FilledBox 0,0-") && !out.empty()) {
        const auto colour = call.find("rgb(");
        out.back() += " " + call.substr(colour, call.find(')', colour) - colour + 1);
      }
    }
    return out;
  }

  // Ticks n times and collects what each tick drew.
  std::vector<std::vector<std::string>> Ticks(int n) {
    std::vector<std::vector<std::string>> out;
    for (int i = 0; i < n; ++i) {
      Tick();
      out.push_back(Drawn());
    }
    return out;
  }

  std::vector<std::string> Calls(const std::string& prefix) const {
    return CallsStartingWith(*rec.log, prefix);
  }

  RecordingCanvases rec{game};
};

using Frames = std::vector<std::vector<std::string>>;
const std::string kGreen = "rgb(0,100,0)";       // Great Move
const std::string kYellowBg = "rgb(180,180,0)";  // Excellent

TEST_F(PopupBoxTest, PhaseClimbsToFiveHoldsAndFallsAfterDismissal) {
  game.ShowMessage(kMsgGreatMove);
  EXPECT_EQ(Ticks(7), (Frames{{"PerfBox(0) " + kGreen},
                              {"PerfBox(1) " + kGreen},
                              {"PerfBox(2) " + kGreen},
                              {"PerfBox(3) " + kGreen},
                              {"PerfBox(4) " + kGreen},
                              {"PerfBox(4) " + kGreen},
                              {"PerfBox(4) " + kGreen}}));
  Click();
  EXPECT_EQ(play.ShowMsg, 0);
  EXPECT_EQ(Ticks(6), (Frames{{"PerfBox(3) " + kGreen},
                              {"PerfBox(2) " + kGreen},
                              {"PerfBox(1) " + kGreen},
                              {"PerfBox(0) " + kGreen},
                              {},
                              {}}));
  EXPECT_TRUE(rec.log->empty());
}

TEST_F(PopupBoxTest, BoxDismissedAtPhaseTwoFadesOutFromOne) {
  game.ShowMessage(kMsgGreatMove);
  EXPECT_EQ(Ticks(2), (Frames{{"PerfBox(0) " + kGreen}, {"PerfBox(1) " + kGreen}}));
  Click();
  EXPECT_EQ(Ticks(2), (Frames{{"PerfBox(0) " + kGreen}, {}}));
}

// After the first of two queued boxes is dismissed, one fades out while the other fades in on
// the same ticks, the later box drawn over the earlier.
TEST_F(PopupBoxTest, QueuedBoxFadesInWhileTheDismissedOneFadesOut) {
  game.ShowMessage(kMsgGreatMove);
  game.ShowMessage(kMsgExcellent);
  EXPECT_EQ(Ticks(5).back(), (std::vector<std::string>{"PerfBox(4) " + kGreen}));
  Click();
  EXPECT_EQ(play.ShowMsg, kMsgExcellent);
  EXPECT_TRUE(play.MsgQ.empty());
  EXPECT_EQ(Ticks(5), (Frames{{"PerfBox(3) " + kGreen, "PerfBox(0) " + kYellowBg},
                              {"PerfBox(2) " + kGreen, "PerfBox(1) " + kYellowBg},
                              {"PerfBox(1) " + kGreen, "PerfBox(2) " + kYellowBg},
                              {"PerfBox(0) " + kGreen, "PerfBox(3) " + kYellowBg},
                              {"PerfBox(4) " + kYellowBg}}));
}

// Mask frame p - 1 darkens the board and builds the brightness mask on LVMix; the box drawn on
// LVPic is cut by that mask and ORed onto the middle of the board; both canvases are cleared.
TEST_F(PopupBoxTest, BoxIsBlendedThroughTheMaskOntoTheMiddleOfTheBoard) {
  struct Case {
    int code;
    int ticks;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {kMsgGreatMove,
       3,
       {"PBox Picture PerfBox(2) at 1562.5,2155 and", "LVMix Picture PerfBox(2) at 0,0 xor",
        "LVPic FilledBox 0,0-1875,690 ", "LVMix Blit LVPic 0,0 125x46 to 0,0 125x46 and",
        "PBox Blit LVMix 0,0 125x46 to 104.166666666667,143.666666666667 125x46 or", "LVPic Cls",
        "LVMix Cls"}},
      {kMsgLevelUp,
       1,
       {"PBox Picture LvUpMask(0) at 1067.5,1172.5 and", "LVMix Picture LvUpMask(0) at 0,0 xor",
        "LVPic FilledBox 0,0-2865,2655 ", "LVMix Blit LVPic 0,0 191x177 to 0,0 191x177 and",
        "PBox Blit LVMix 0,0 191x177 to 71.1666666666667,78.1666666666667 191x177 or", "LVPic Cls",
        "LVMix Cls"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    game.ShowMessage(c.code);
    for (int i = 0; i < c.ticks; ++i)
      Tick();
    std::size_t from = 0;
    for (const std::string& expected : c.calls) {
      const auto it =
          std::find_if(rec.log->begin() + static_cast<std::ptrdiff_t>(from), rec.log->end(),
                       [&](const std::string& call) { return StartsWith(call, expected); });
      ASSERT_NE(it, rec.log->end()) << "missing, or out of order: " << expected;
      from = static_cast<std::size_t>(it - rec.log->begin()) + 1;
    }
    Click();
    for (int i = 0; i < 6; ++i)
      Tick();
  }
}

struct Look {
  int code;
  std::string background;
  std::vector<std::string> texts;  // LVPic prints, in order
  std::string pen;                 // border colour and pen
  int streaks;
  std::string up, down;
};

TEST_F(PopupBoxTest, EachBoxShowsItsTextsColoursBorderAndStreaks) {
  const std::string white = "rgb(255,255,255) MS Sans Serif ";
  const Look looks[] = {
      {kMsgPerfectStart,
       "rgb(0,100,100)",
       {"LVPic Print Perfect Start! at 150,180 " + white + "16"},
       "rgb(0,255,255) w3",
       10,
       "PerfSlash(0)",
       "PerfSlashUD(0)"},
      {kMsgNoMoves,
       "rgb(0,0,100)",
       {"LVPic Print No Moves! at 280,50 " + white + "16",
        "LVPic Print Click to continue at 100,430 rgb(150,150,250) MS Sans Serif 8"},
       "rgb(0,150,255) w3",
       0,
       "",
       ""},
      {kMsgKorVu,
       "rgb(0,0,0)",
       {"LVPic Print Kor-Vu at 220,80 " + white + "24"},
       "rgb(255,255,255) w3",
       0,
       "",
       ""},
      {kMsgGreatMove,
       "rgb(0,100,0)",
       {"LVPic Print Great Move! at 170,180 " + white + "16"},
       "rgb(0,255,0) w3",
       10,
       "NMoveSlash(0)",
       "NMoveSlashUD(0)"},
      {kMsgExcellent,
       "rgb(180,180,0)",
       {"LVPic Print Excellent at 260,180 " + white + "16 bold"},
       "rgb(255,255,0) w3",
       10,
       "XMoveSlash(0)",
       "XMoveSlashUD(0)"},
      {kMsgPairKing,
       "rgb(255,255,0)",
       {"LVPic Print Pair King! at 320,180 rgb(0,0,0) MS Sans Serif 16"},
       "rgb(180,180,0) w8",
       0,
       "",
       ""},
  };
  for (const Look& look : looks) {
    SCOPED_TRACE(look.code);
    play = Play{};
    show = Show{};
    host = Host{};
    game.ShowMessage(look.code);
    Tick();
    const auto fill = Calls("LVPic FilledBox");
    ASSERT_EQ(fill.size(), 1u);
    EXPECT_TRUE(StartsWith(fill[0], "LVPic FilledBox 0,0-1875,690 " + look.background + " "))
        << fill[0];
    EXPECT_EQ(Calls("LVPic Print"), look.texts);
    EXPECT_EQ(Calls("LVPic Box"), (DrawLog{"LVPic Box 0,0-1860,675 " + look.pen}));
    EXPECT_EQ(Calls("LVPic Line"), (DrawLog{"LVPic Line 0,240-240,0 " + look.pen,
                                            "LVPic Line 1875,460-1645,690 " + look.pen}));
    // Streaks alternate upward and downward pictures, 200 twips apart.
    std::vector<std::string> streaks;
    for (const auto& call : Calls("LVPic Picture ")) {
      if (call.find("Slash") != std::string::npos) streaks.push_back(call);
    }
    ASSERT_EQ(static_cast<int>(streaks.size()), look.streaks);
    for (int i = 0; i < look.streaks; ++i) {
      const std::string head = "LVPic Picture " + (i % 2 == 0 ? look.up : look.down) + " at " +
                               std::to_string(200 * i) + ",";
      EXPECT_TRUE(StartsWith(streaks[i], head) && EndsWith(streaks[i], " size 15x615 copy"))
          << streaks[i];
    }
  }
}

// Streaks start at Int((600 + H) * u) - 300, even ones rise and odd ones fall by the box's speed,
// and a streak that has left the box re-enters at the other side.
TEST_F(PopupBoxTest, StreaksMoveEachTickAndReEnterAtTheOtherSide) {
  for (int i = 0; i < 10; ++i)
    cosmetic.Queue(0.5);  // each starts at Int(1290 * 0.5) - 300
  game.ShowMessage(kMsgGreatMove);
  const auto streakY = [&] {
    std::vector<int> ys;
    for (const auto& call : Calls("LVPic Picture ")) {
      if (call.find("Slash") == std::string::npos) continue;
      const auto comma = call.find(',', call.find(" at "));
      ys.push_back(std::stoi(call.substr(comma + 1)));
    }
    return ys;
  };
  Tick();
  EXPECT_EQ(streakY(), std::vector<int>(10, 345));
  Tick();
  EXPECT_EQ(streakY(), (std::vector<int>{310, 380, 310, 380, 310, 380, 310, 380, 310, 380}));

  auto& ys = show.Streaks[kMsgGreatMove - 1];
  ASSERT_EQ(ys.size(), 10u);
  ys[0] = -970;  // rises past -1000
  ys[1] = 1670;  // falls past H + 1000 = 1690
  ys[2] = -960;  // rises to -995: still inside
  cosmetic.Queue(0.5);
  cosmetic.Queue(0.5);
  Tick();
  EXPECT_EQ(streakY()[0], -970);
  EXPECT_EQ(streakY()[1], 1670);
  Tick();
  EXPECT_EQ(streakY()[0], 100 + 690 + 200);
  EXPECT_EQ(streakY()[1], -500 - 300);
  EXPECT_EQ(streakY()[2], -995);
}

// The star behind the board is ORed on bright while the box opens (phases 1 to 3) and dark at
// phases 4 and 5, before the box darkens the board.
TEST_F(PopupBoxTest, TopHandBoxFlashesTheStar) {
  const auto star = [&] {
    std::string seen;
    std::size_t starAt = 0, maskAt = 0;
    for (std::size_t i = 0; i < rec.log->size(); ++i) {
      const auto& call = (*rec.log)[i];
      if (call == "PBox Picture MyBKrnd(0) at 880,780 or") seen += "bright ", starAt = i;
      if (call == "PBox Picture MyBkrnd2(0) at 880,780 or") seen += "dark ", starAt = i;
      if (StartsWith(call, "PBox Picture PerfBox(")) maskAt = i;
    }
    if (!seen.empty()) {
      EXPECT_LT(starAt, maskAt);
    }
    return seen;
  };
  game.ShowMessage(kMsgKorVu);
  std::string opening, closing;
  for (int i = 0; i < 6; ++i) {
    Tick();
    opening += star();
  }
  EXPECT_EQ(opening, "bright bright bright dark dark dark ");
  Click();
  for (int i = 0; i < 5; ++i) {
    Tick();
    closing += star();
  }
  EXPECT_EQ(closing, "dark bright bright bright ");
}

TEST_F(PopupBoxTest, LevelUpBoxShowsScoreRatingAndBestHand) {
  play.Lv = 2;
  play.LvScore = 12345;
  play.LvBestScore = 1500;
  play.LvBestHand = "2134";
  play.Exp = static_cast<double>(play.NLv);
  game.ChkLevelUp();
  Tick();
  std::vector<std::string> content;
  for (const auto& call : *rec.log) {
    if (StartsWith(call, "LVPic Print") ||
        (StartsWith(call, "LVPic Picture") && call.find("Slash") == std::string::npos)) {
      content.push_back(call);
    }
  }
  const std::string font = " MS Sans Serif ";
  EXPECT_EQ(
      content,
      (std::vector<std::string>{
          "LVPic Picture LvArrow(0) at 850,200 and",
          "LVPic Print Level Up! at 500,200 rgb(255,255,0)" + font + "24",
          "LVPic Print Level Score: at 100,1200 rgb(255,255,0)" + font + "12",
          "LVPic Print 12,345 at 1750,1200 rgb(255,255,255)" + font + "12",
          "LVPic Picture LVScorePic(4) at 1380,1250 or",  // first completion; clear of the score
          "LVPic Print Top Hand: at 100,1700 rgb(255,255,0)" + font + "12",
          "LVPic Picture ColourBox(2) at 1300,1680 size 306x306 from 0,0 500x500 copy",
          "LVPic Print 1 at 1330,1692 rgb(255,255,255)" + font + "12",
          "LVPic Picture ColourBox(3) at 1600,1680 size 306x306 from 0,0 500x500 copy",
          "LVPic Print 4 at 1618,1692 rgb(255,255,255)" + font + "12",
          "LVPic Print for 1,500 pts at 1400,2040 rgb(200,255,200)" + font + "10",
          "LVPic Print Click to continue at 100,2365 rgb(250,150,150)" + font + "10"}));

  EXPECT_EQ(Calls("LVPic Box"), (DrawLog{"LVPic Box 0,0-2850,2640 rgb(255,0,0) w3"}));
  EXPECT_EQ(Calls("LVPic Line"), (DrawLog{"LVPic Line 0,530-530,0 rgb(255,0,0) w3",
                                          "LVPic Line 2865,2115-2325,2655 rgb(255,0,0) w3"}));
  int streaks = 0;
  for (const auto& call : Calls("LVPic Picture ")) {
    if (call.find("Slash") == std::string::npos) continue;
    const std::string head =
        std::string(streaks % 2 == 0 ? "LVPic Picture LvSlash(0)" : "LVPic Picture LVSlashUD(0)") +
        " at " + std::to_string(120 * streaks) + ",";
    EXPECT_TRUE(StartsWith(call, head)) << call;
    ++streaks;
  }
  EXPECT_EQ(streaks, 30);
}

// A level is rated when it is gained, and its box shows that level's own figures and rating
// whenever (and whether) it is drawn: the profile's per-level statistics depend on play alone,
// not on clicks or on the boxes drawn.
enum class LevelUpTiming {
  SecondClickInTheSameTick,
  QueuedBehindExcellent,
  ConsecutiveTicks,
  DroppedAtGameOver
};

struct LevelUpTimingCase {
  const char* name;
  LevelUpTiming timing;
  std::vector<std::string> shown;  // each level-up box's content in turn, as drawn
};

// The case's name in test output, in place of its bytes.
void PrintTo(const LevelUpTimingCase& c, std::ostream* os) {
  *os << c.name;
}

class LevelUpTimingTest : public PopupBoxTest,
                          public ::testing::WithParamInterface<LevelUpTimingCase> {
 protected:
  // A full tick, noting what the level-up box drew when that changed: its score, its rating icon
  // and its best hand's score.
  void FullTick() {
    rec.log->clear();
    game.Timer1Tick();
    std::string score, rating, best;
    for (const auto& call : Calls("LVPic Print ")) {
      if (call.find(" at 1750,1200 ") != std::string::npos)
        score = call.substr(12, call.find(" at ") - 12);
      if (call.find(" at 1400,2040 ") != std::string::npos)
        best = call.substr(12, call.find(" at ") - 12);
    }
    for (const auto& call : Calls("LVPic Picture LVScorePic("))
      rating = call.substr(25, 1);
    if (score.empty()) return;
    const std::string now = score + " rated " + rating + ", " + best;
    if (shown.empty() || shown.back() != now) shown.push_back(now);
  }

  std::vector<std::string> shown;
};

TEST_P(LevelUpTimingTest, LevelsAreRatedWhenGainedAndBoxesShowTheirOwnLevel) {
  const LevelUpTimingCase& c = GetParam();
  // A resting board with one pair; an active volatile waits in the bottom row for a burn step.
  StartOn(With(DeadBoard(), {{4, 9, "33"}, {5, 9, "33"}, {0, 9, "12B"}}));
  // Level 1 is complete with 300 points: its fifth completion, at the rounded-down average of
  // all five (rating 2), below the record of 500.
  profile.LvRecords[1] = 500;
  profile.LvTotals[1] = 1200;
  profile.LvCounts[1] = 4;
  play.LvScore = 300;
  play.LvBestScore = 120;
  play.LvBestHand = "2122";
  play.Exp = c.timing == LevelUpTiming::ConsecutiveTicks ? 63 : 25;  // 25 + 38: level 3 too
  if (c.timing != LevelUpTiming::ConsecutiveTicks) game.ShowMessage(kMsgExcellent);

  FullTick();  // the level-up
  switch (c.timing) {
    case LevelUpTiming::SecondClickInTheSameTick:
      Click();
      Click();
      break;
    case LevelUpTiming::QueuedBehindExcellent:
      FullTick();
      Click();
      break;
    case LevelUpTiming::ConsecutiveTicks:
      FullTick();  // level 3
      FullTick();
      Click();
      break;
    case LevelUpTiming::DroppedAtGameOver:
      // The next rest runs a burn step: the volatile in the bottom row ends the game.
      play.AbleAction = 0;
      play.HandsMade += 1;
      break;
  }
  for (int i = 0; i < 30; ++i)
    FullTick();
  if (c.timing != LevelUpTiming::DroppedAtGameOver) Click();
  for (int i = 0; i < 10; ++i)
    FullTick();

  EXPECT_EQ(shown, c.shown);
  EXPECT_EQ(profile.LvCounts[1], 5);
  EXPECT_EQ(profile.LvTotals[1], 1500);
  EXPECT_EQ(profile.LvRecords[1], 500);
  const bool twoLevels = c.timing == LevelUpTiming::ConsecutiveTicks;
  // Level 2 passed without a hand: a first completion with 0 points.
  EXPECT_EQ(profile.LvCounts[2], twoLevels ? 1 : 0);
  EXPECT_EQ(profile.LvTotals[2], 0);
  EXPECT_EQ(profile.LvRecords[2], 0);
  EXPECT_EQ(play.Lv, twoLevels ? 3 : 2);
  EXPECT_EQ(play.LvScore, 0);  // the next level starts from nothing
  EXPECT_TRUE(play.LvUpQueue.empty());
  EXPECT_EQ(play.GameOver, c.timing == LevelUpTiming::DroppedAtGameOver ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Timings, LevelUpTimingTest,
    ::testing::Values(
        // Box 6 and the level-up box behind it dismissed before a tick drew the latter.
        LevelUpTimingCase{"SecondClickInTheSameTick", LevelUpTiming::SecondClickInTheSameTick, {}},
        LevelUpTimingCase{"QueuedBehindExcellent",
                          LevelUpTiming::QueuedBehindExcellent,
                          {"300 rated 2, for 120 pts"}},
        LevelUpTimingCase{"ConsecutiveTicks",
                          LevelUpTiming::ConsecutiveTicks,
                          {"300 rated 2, for 120 pts", "0 rated 4, for 0 pts"}},
        // Box 6 stays until the collapse replaces it and drops the queued level-up box.
        LevelUpTimingCase{"DroppedAtGameOver", LevelUpTiming::DroppedAtGameOver, {}}),
    [](const ::testing::TestParamInfo<LevelUpTimingCase>& p) { return std::string(p.param.name); });

// A new game's level best hand "0000000000" shows five red tiles numbered 0; after a dismissal
// the best hand is empty and no tiles show.
TEST_F(PopupBoxTest, LevelUpBoxMiniTilesForStartAndEmptyBestHands) {
  play.LvBestHand = "0000000000";
  play.LvBestScore = 0;
  play.Exp = static_cast<double>(play.NLv);
  game.ChkLevelUp();
  Tick();
  DrawLog expected;
  for (int i = 1; i <= 5; ++i) {
    const int x = 1000 + 300 * i;
    expected.push_back("LVPic Picture ColourBox(0) at " + std::to_string(x) +
                       ",1680 size 306x306 from 0,0 500x500 copy");
  }
  EXPECT_EQ(Calls("LVPic Picture ColourBox"), expected);
  std::vector<std::string> prints;
  for (const auto& call : Calls("LVPic Print 0 at ")) {
    if (call.find(",1692 ") != std::string::npos) prints.push_back(call);
  }
  ASSERT_EQ(prints.size(), 5u);
  EXPECT_EQ(prints[0], "LVPic Print 0 at 1318,1692 rgb(255,255,255) MS Sans Serif 12");
  EXPECT_EQ(prints[4], "LVPic Print 0 at 2518,1692 rgb(255,255,255) MS Sans Serif 12");
  EXPECT_EQ(Calls("LVPic Print for ").size(), 1u);
  EXPECT_EQ(Calls("LVPic Print for ")[0],
            "LVPic Print for 0 pts at 1400,2040 rgb(200,255,200) MS Sans Serif 10");

  Click();
  EXPECT_EQ(play.LvBestHand, "");
  play.Exp = static_cast<double>(play.NLv);
  game.ChkLevelUp();
  Tick();
  EXPECT_FALSE(Calls("LVPic Print Top Hand:").empty());
  EXPECT_TRUE(Calls("LVPic Picture ColourBox").empty());
}

}  // namespace
}  // namespace korvu::test
