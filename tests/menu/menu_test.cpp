// The menu's logic: the curtain's timeline, the name's fades, the buttons on each pane, the
// saved-game block, hi-score dragging, and what the totals, records, hi-score and About panes
// print where.
#include "menu/menu.h"

#include <gmock/gmock.h>

#include "platform/num_val.h"
#include "support/fixtures.h"
#include "support/recording_canvas.h"

namespace korvu::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Fixture for the menu tests: one Menu over the base fixture's profile, hi-scores, game and
// cosmetic objects, with both canvases writing into one shared log so the order of area and
// curtain calls can be checked together.
class MenuTest : public GameTest {
 protected:
  MenuTest() : menu(profile, hiScores, game, cosmetic) {
    menu.Load();
    // SaveProfile is replaced after Load with a counter, so a test can read how many saves a click
    // caused (ButtonsActByPane expects none while the curtain moves and one for Profile Menu).
    menu.SaveProfile = [this] { ++saves; };
  }
  void Ticks(int n) {
    // Each tick paints both canvases; the transition tests count ticks exactly, 18 for a full
    // close-and-open of the curtain.
    for (int i = 0; i < n; ++i)
      menu.Tick(area, curtain);
  }
  // The whole log's prints, without their fonts and colours.
  std::vector<std::string> Prints() {
    std::vector<std::string> out;
    for (const auto& call : CallsStartingWith(*log, "Area Print ")) {
      // 11 is the length of "Area Print ", so "Area Print Game Totals at 3000,150 rgb(...) ..."
      // becomes "Game Totals at 3000,150": the text and its point, with colour and font cut off at
      // " rgb(".
      out.push_back(call.substr(11, call.find(" rgb(") - 11));
    }
    return out;
  }
  // Settles a transition to a pane.
  void GoTo(int pane) {
    // Setting SwitchPane and dF1Prog directly starts the same timeline a button click would, from
    // any pane; 18 ticks then run it to the end, as the transition test traces.
    menu.State.SwitchPane = pane;
    menu.State.dF1Prog = 1;
    Ticks(18);
    // An ASSERT in a void helper only leaves the helper; the failure is recorded, but the calling
    // test runs on.
    ASSERT_EQ(menu.State.Pane, pane);
  }

  Menu menu;
  // Both canvases tag their calls with their own name ("Area", "Curtain") in this one log, which
  // tests clear just before the tick they inspect.
  std::shared_ptr<DrawLog> log = std::make_shared<DrawLog>();
  RecordingCanvas area{"Area", log};
  RecordingCanvas curtain{"Curtain", log};
  int saves = 0;
};

TEST_F(MenuTest, StartsOnTheEmptyPaneWithTheVersionLabel) {
  EXPECT_EQ(menu.State.VLabel, "v2.0.35 ");
  // With no transition pending, a tick leaves the menu on the empty pane with every button picture
  // 0.
  Ticks(1);
  EXPECT_EQ(menu.State.Pane, kNoPane);
  EXPECT_EQ(menu.State.ButtonPicture, (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(menu.State.Line3Colour, (Rgb{0, 0, 0}));
  EXPECT_EQ(hiScores.RankWord(1), "First");
}

TEST_F(MenuTest, ATransitionClosesTheCurtainSwitchesThePaneAndOpensItIn18Ticks) {
  menu.State.Pane = kTotals;
  // On the totals pane Play Game returns no action but starts the curtain: the first tick below
  // already shows progress 1.
  EXPECT_EQ(menu.Click(MenuButton::PlayGame), Menu::Action::None);  // Play Game
  // Progress climbs one a tick to 9, the fully closed curtain, where the pane switches (tick 9),
  // then falls back to 0 by tick 18.
  const std::vector<int> progress = {1, 2, 3, 4, 5, 6, 7, 8, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
  for (int tick = 0; tick < 18; ++tick) {
    Ticks(1);
    const int p = progress[tick];
    EXPECT_EQ(menu.State.F1Prog, p) << "tick " << tick + 1;
    EXPECT_EQ(menu.State.Pane, tick + 1 >= 9 ? kPlay : kTotals) << "tick " << tick + 1;
    EXPECT_EQ(menu.State.Frame4Covering, p > 0) << "tick " << tick + 1;
    if (p > 0) {
      // For p = 1 the width is (kW − 2000) / 8 + 500; for p = 8 it is kW − 1500. Only p > 0 is
      // checked, since the resting width is 450, not the formula's 500 for p = 0.
      EXPECT_DOUBLE_EQ(menu.State.Frame3Width, p / 8.0 * (Menu::kW - 2000) + 500);
      EXPECT_FALSE(menu.State.Line3Visible);
    }
  }
  EXPECT_EQ(menu.State.dF1Prog, 0);
  EXPECT_DOUBLE_EQ(menu.State.Frame3Width, 450);
  EXPECT_TRUE(menu.State.Line3Visible);
}

TEST_F(MenuTest, TheCurtainDrawsItsEdgeInTheAccentColourAndTwoGreyLines) {
  menu.State.Pane = kTotals;
  Ticks(1);
  menu.Click(MenuButton::HiScores);
  // Clearing after the click leaves only the next tick, the first of the transition, where
  // progress is 1 and w is the p = 1 width.
  log->clear();
  Ticks(1);
  const double w = 1 / 8.0 * (Menu::kW - 2000) + 500;
  const auto lines = CallsStartingWith(*log, "Curtain Line");
  ASSERT_EQ(lines.size(), 3u);
  // First line: the curtain's edge 20 twips inside w, from y 0 to 6015, in the accent green; then
  // two grey lines, the one at w − 120 lighter than the last.
  EXPECT_THAT(lines[0],
              HasSubstr(NumText(w - 20) + ",0-" + NumText(w - 20) + ",6015 rgb(0,255,0)"));
  EXPECT_THAT(lines[1], HasSubstr(NumText(w - 120) + ",0-"));
  EXPECT_THAT(lines[1], HasSubstr("rgb(80,80,80)"));
  EXPECT_THAT(lines[2], HasSubstr("rgb(30,30,30)"));
}

TEST_F(MenuTest, AChosenProfilesNameFadesInOverElevenTicks) {
  // What the profile window hands over.
  menu.State.Label1 = "Tiger";
  // F1Prog 7 with dF1Prog 1 starts the hand-over partway through a closing curtain: progress then
  // runs 8, 9, then 8 down to 0, eleven ticks in all.
  menu.State.F1Prog = 7;
  menu.State.LightName = 1;
  menu.State.dF1Prog = 1;
  menu.State.SwitchPane = kTotals;
  std::vector<int> greys;
  for (int tick = 0; tick < 11; ++tick) {
    Ticks(1);
    greys.push_back(menu.State.Label1Colour.r);
  }
  // Each grey matches 250 × (9 − progress) / 9 rounded: progress 8 gives 28, the closed curtain at
  // 9 gives 0, and the open curtain at 0 gives 250.
  EXPECT_EQ(greys, (std::vector<int>{28, 0, 28, 56, 83, 111, 139, 167, 194, 222, 250}));
  EXPECT_EQ(menu.State.Pane, kTotals);
  EXPECT_EQ(menu.State.LightName, 0);
}

TEST_F(MenuTest, ButtonsActByPane) {
  // Play pane: New Game starts a game and counts it.
  GoTo(kPlay);
  // On the play pane the four slots show pictures 5, 0, 0 and 4; the home pane below shows 1, 2,
  // 3, 0, its fourth slot empty, hence no Return there.
  EXPECT_EQ(menu.State.ButtonPicture, (std::array<int, 4>{5, 0, 0, 4}));
  // From the play pane, Play Game starts a game at once: it counts the start and enables the
  // host's Timer1.
  EXPECT_EQ(menu.Click(MenuButton::PlayGame), Menu::Action::ShowGame);
  EXPECT_EQ(profile.GamesStarted, 1);
  EXPECT_EQ(host.Timer1Enabled, true);
  EXPECT_EQ(menu.Click(MenuButton::HiScores), Menu::Action::None);
  // dF1Prog still 0 means Hi-Scores started no transition from the play pane.
  EXPECT_EQ(menu.State.dF1Prog, 0);

  // Return leads home; Hi-Scores scrolls the list to the top.
  menu.Click(MenuButton::Return);
  Ticks(18);
  ASSERT_EQ(menu.State.Pane, kTotals);
  EXPECT_EQ(menu.State.ButtonPicture, (std::array<int, 4>{1, 2, 3, 0}));
  EXPECT_EQ(menu.Click(MenuButton::Return), Menu::Action::None);
  EXPECT_EQ(menu.State.dF1Prog, 0) << "no Return on the home pane";
  // Label5 is the hi-score list's scroll offset (the drag test moves it), so Hi-Scores is seen to
  // scroll back to the top.
  menu.State.Label5 = 800;
  menu.Click(MenuButton::HiScores);
  EXPECT_EQ(menu.State.Label5, 0);
  EXPECT_EQ(menu.State.SwitchPane, kHiScores);

  // Profile Menu and About are ignored while the curtain moves.
  Ticks(3);
  EXPECT_EQ(menu.Click(MenuButton::ProfileMenu), Menu::Action::None);
  menu.Click(MenuButton::About);
  EXPECT_EQ(menu.State.SwitchPane, kHiScores);
  EXPECT_EQ(saves, 0);
  // The remaining 15 ticks finish the 18-tick transition onto the hi-score pane.
  Ticks(15);

  // Tutorial: the two tutorials' buttons pick the tutorial and its first page.
  menu.Click(MenuButton::Return);
  Ticks(18);
  // Tutorial resets TSlide to page 1, whatever page was left before.
  menu.State.TSlide = 5;
  menu.Click(MenuButton::Tutorial);
  EXPECT_EQ(menu.State.TSlide, 1);
  Ticks(18);
  ASSERT_EQ(menu.State.Pane, kTutorial);
  menu.State.TSlide = 4;
  // On the tutorial pane the Hi-Scores and Play Game slots choose the advanced (TFlag 2) and basic
  // (TFlag 1) tutorials, each from page 1.
  menu.Click(MenuButton::HiScores);
  EXPECT_EQ(menu.State.TFlag, 2);
  EXPECT_EQ(menu.State.TSlide, 1);
  menu.Click(MenuButton::PlayGame);
  EXPECT_EQ(menu.State.TFlag, 1);

  // About, then About again does nothing; Profile Menu saves and heads for the empty pane.
  menu.Click(MenuButton::About);
  Ticks(18);
  ASSERT_EQ(menu.State.Pane, kAbout);
  // About on the About pane starts no transition.
  menu.Click(MenuButton::About);
  EXPECT_EQ(menu.State.dF1Prog, 0);
  // Profile Menu saves once and aims at the empty pane; after 9 ticks the curtain is closed and
  // the pane has switched.
  EXPECT_EQ(menu.Click(MenuButton::ProfileMenu), Menu::Action::ShowProfileSelect);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(menu.State.SwitchPane, kNoPane);
  Ticks(9);
  EXPECT_EQ(menu.State.Pane, kNoPane);
}

TEST_F(MenuTest, TheTutorialCountsItsTicksAndOtherPanesResetTheCount) {
  GoTo(kTutorial);
  // TCount counts ticks on the tutorial pane; after the 18-tick move home it is 0 again.
  const int before = menu.State.TCount;
  Ticks(3);
  EXPECT_EQ(menu.State.TCount, before + 3);
  menu.Click(MenuButton::Return);
  Ticks(18);
  EXPECT_EQ(menu.State.TCount, 0);
}

TEST_F(MenuTest, TheSavedGameBlockShowsOnThePlayPaneOnlyWhileAGameIsSaved) {
  GoTo(kPlay);
  EXPECT_FALSE(menu.State.Frame5Visible);
  profile.Saved.SGExists = true;
  profile.Saved.SGScore = 12345;
  profile.Saved.SGLv = 3;
  profile.Saved.SGDate = "12th December '26";
  // The block is read from profile.Saved on each tick, so it appears on the tick after the save is
  // set; the score gets thousands separators.
  Ticks(1);
  EXPECT_TRUE(menu.State.Frame5Visible);
  EXPECT_EQ(menu.State.Label3, "Score: 12,345  Level:3");
  EXPECT_EQ(menu.State.Label4, "12th December '26");

  // Continue resumes the game once; the block then hides.
  EXPECT_EQ(menu.Click(MenuButton::Continue), Menu::Action::ShowGame);
  EXPECT_EQ(profile.GamesStarted, 1);
  EXPECT_FALSE(profile.Saved.SGExists);
  Ticks(1);
  EXPECT_FALSE(menu.State.Frame5Visible);
  EXPECT_EQ(menu.Click(MenuButton::Continue), Menu::Action::None);

  menu.Click(MenuButton::Return);
  // The saved game is back, but after the move home the block stays hidden: it belongs to the play
  // pane alone.
  profile.Saved.SGExists = true;
  Ticks(18);
  EXPECT_FALSE(menu.State.Frame5Visible) << "only on the play pane";
}

TEST_F(MenuTest, TheTotalsPanePrintsEachLineAtItsPlace) {
  profile.TotalPoints = 1234567;
  profile.TotalHands = 1500;
  profile.TotalTime = 3725;
  profile.GamesFinished = 3;
  profile.GamesStarted = 5;
  profile.TotalTargets3 = 2;
  profile.TotalGreatMoves = 12;
  profile.ProfileId = 4242;
  // Settling first and clearing the log leaves one painted tick, so each print appears once.
  GoTo(kTotals);
  log->clear();
  Ticks(1);
  const auto prints = Prints();
  EXPECT_THAT(prints, Contains("Game Totals at 3000,150"));
  // Rows run 450 twips apart from y 1000. 3725 seconds is 1 hour, 2 minutes and 5 seconds, printed
  // 01:02:05; the echo-up and level-up totals were never set and print 0.
  EXPECT_THAT(prints, Contains("Total Points Scored:   1,234,567 at 3000,1000"));
  EXPECT_THAT(prints, Contains("Total Hands Made:     1,500 at 3000,1450"));
  EXPECT_THAT(prints, Contains("Total Time Played:      01:02:05 at 3000,1900"));
  EXPECT_THAT(prints, Contains("Total Echo-Ups:         0 at 3000,2350"));
  EXPECT_THAT(prints, Contains("Total Level-Ups:         0 at 3000,2800"));
  EXPECT_THAT(prints, Contains("Total Games Finished / Started:  3 / 5 at 3000," +
                               NumText(Menu::kH - 900)));
  EXPECT_THAT(prints, Contains("Total 3-piece Targets Made: 2 at 3200,3840"));
  EXPECT_THAT(prints,
              Contains("4242 at " + NumText(Menu::kW - 900) + "," + NumText(Menu::kH - 700)));
  EXPECT_THAT(prints, Contains("x 12 at 9500,1500"));
  EXPECT_THAT(*log, Contains("Area Picture Tag(0) at 7600,1000 copy"));
  EXPECT_THAT(*log, Contains("Area Picture Tag(4) at 7600,2100 copy"));
  EXPECT_THAT(*log, Contains("Area Picture Tag(4) at 7600,4300 copy"));
  EXPECT_EQ(menu.State.BackColour, (Rgb{0, 65, 0}));
}

TEST_F(MenuTest, FormatTimeKeepsTwoDigitsOfEachPart) {
  // 360000 seconds is 100 hours and prints 00:00:00, and 363600 (101 hours) prints 01:00:00: only
  // the last two digits of the hours are kept.
  const std::pair<double, const char*> cases[] = {{0, "00:00:00"},
                                                  {3725, "01:02:05"},
                                                  {86399, "23:59:59"},
                                                  {360000, "00:00:00"},
                                                  {363600, "01:00:00"}};
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(FormatTime(seconds), text) << seconds;
}

TEST_F(MenuTest, TheRecordsPaneShowsTheRankTheTargetAndTheBestHand) {
  for (int i = 0; i < 12; ++i)
    hiScores.AddHiScore(1000 - i, "Other", 2, 10, 77);
  profile.ProfileId = 555;
  // Twelve other rows score 1000 down to 989, so 988 ranks 13th, printed with its "th" suffix.
  hiScores.AddHiScore(988, "Tester", 3, 10, 555);  // the 13th row
  profile.BestScore = 988;
  // HighestTarget 3 is printed as 500 pts below.
  profile.HighestTarget = 3;
  profile.BestHandScore = 1500;
  // The hand is five pairs, 31 to 35, each a colour then a number, drawn as tiles 500 twips apart
  // from x 4950, so the fifth lands at 6950. A number sits 130 right of its tile, a 1 another 30:
  // 4950 + 160 = 5110, 5450 + 130 = 5580.
  profile.BestHand = "3132333435";
  GoTo(kPlay);
  log->clear();
  Ticks(1);
  const auto prints = Prints();
  EXPECT_THAT(prints, Contains("Highest Score: 988    Local Ranking: 13th at 3000,1400"));
  EXPECT_THAT(prints, Contains("Highest Target Reached:         500 pts at 3800,3290"));
  EXPECT_THAT(prints, Contains("Highest Scoring Single Hand: 1,500 pts at 3800,4150"));
  EXPECT_THAT(*log, Contains("Area Picture ColourBox(3) at 4950,4650 copy"));
  EXPECT_THAT(*log, Contains("Area Picture ColourBox(3) at 6950,4650 copy"));
  EXPECT_THAT(prints, Contains("1 at 5110,4680")) << "a 1 sits 30 twips further right";
  EXPECT_THAT(prints, Contains("2 at 5580,4680"));
}

TEST_F(MenuTest, AFreshProfilesRecordsShowZeroesAndNoHand) {
  GoTo(kPlay);
  log->clear();
  Ticks(1);
  const auto prints = Prints();
  // A fresh profile is Unranked, prints zero points and time, and draws no hand tiles at all.
  EXPECT_THAT(prints, Contains("Highest Score: 0    Local Ranking: Unranked at 3000,1400"));
  EXPECT_THAT(prints, Contains("Highest Target Reached:         0 pts at 3800,3290"));
  EXPECT_THAT(prints, Contains("Longest Game:                         00:00:00 at 3800,3720"));
  EXPECT_TRUE(CallsStartingWith(*log, "Area Picture ColourBox").empty());
}

TEST_F(MenuTest, TheHiScoreListScrollsByDraggingWithinItsRows) {
  for (int i = 0; i < 25; ++i)
    hiScores.AddHiScore(5000 - i, "P", 2, 10, i);
  GoTo(kHiScores);
  // The offset is the press y minus the current y: 3000 − 1000 = 2000. The move to −20000 would
  // give 23000 but stops at 400 × (25 − 10) = 6000, the last of 25 rows 400 twips apart with 10 in
  // view.
  menu.MouseDown(3000);
  menu.MouseMove(1000);
  EXPECT_EQ(menu.State.Label5, 2000);
  menu.MouseMove(-20000);
  EXPECT_EQ(menu.State.Label5, 6000) << "400 x (25 - 10)";
  menu.MouseUp();
  menu.MouseMove(5000);
  EXPECT_EQ(menu.State.Label5, 6000) << "no drag after the release";
  // A double click puts the list back at the top.
  menu.DblClick();
  EXPECT_EQ(menu.State.Label5, 0);

  // A press at y 0 starts no drag.
  menu.MouseDown(0);
  menu.MouseMove(-3000);
  EXPECT_EQ(menu.State.Label5, 0);

  // The rows scroll with it: the last row at the tenth row's place.
  menu.State.Label5 = 6000;
  log->clear();
  Ticks(1);
  EXPECT_THAT(Prints(), Contains("P at 4080,5220"));
}

TEST_F(MenuTest, AShortHiScoreListCannotScrollAndAnEmptyOneDrawsNoTable) {
  GoTo(kHiScores);
  log->clear();
  Ticks(1);
  // With no rows there is no table box and no sparks (PSet calls).
  EXPECT_TRUE(CallsStartingWith(*log, "Area FilledBox 3000,1550-10000").empty());
  EXPECT_TRUE(CallsStartingWith(*log, "Area PSet").empty());
  for (int i = 0; i < 5; ++i)
    hiScores.AddHiScore(100 + i, "P", 1, 1, i);
  // Five rows fit without scrolling, so a drag leaves the offset at 0.
  menu.MouseDown(3000);
  menu.MouseMove(0);
  EXPECT_EQ(menu.State.Label5, 0);
  log->clear();
  Ticks(1);
  // Sparks are counted in threes of PSet calls, so the count is a multiple of 3, at most 52 sparks
  // for 5 rows.
  EXPECT_EQ(CallsStartingWith(*log, "Area PSet").size() % 3, 0u);
  EXPECT_LE(CallsStartingWith(*log, "Area PSet").size(), 52u * 3) << "sparks 0..51 for 5 rows";
}

TEST_F(MenuTest, TheCurrentProfilesRowsPulseInBlue) {
  profile.ProfileId = 9;
  hiScores.AddHiScore(300, "Me", 2, 10, 9);
  hiScores.AddHiScore(200, "You", 2, 10, 8);
  GoTo(kHiScores);
  log->clear();
  Ticks(1);
  // Rows whose id matches the profile's print with blue at 150 plus the current pulse; other rows
  // stay white.
  const int pulse = menu.State.HSPulse;
  const auto mine = CallsStartingWith(*log, "Area Print Me at");
  const auto other = CallsStartingWith(*log, "Area Print You at");
  ASSERT_EQ(mine.size(), 1u);
  EXPECT_THAT(mine[0], HasSubstr("rgb(255,255," + std::to_string(pulse + 150) + ")"));
  EXPECT_THAT(other[0], HasSubstr("rgb(255,255,255)"));
}

TEST_F(MenuTest, TheAboutPaneShowsTheVersionAndItsCometsStayInRange) {
  GoTo(kAbout);
  log->clear();
  Ticks(1);
  const auto prints = Prints();
  EXPECT_THAT(prints, Contains("Kor-Vu Version 2.0 at 4800,750"));
  EXPECT_THAT(prints, Contains("Build Version 35 : 25th April 2008 at 4500,1500"));
  EXPECT_THAT(prints, Contains("Version History: at 3000,2200"));
  EXPECT_THAT(prints, Contains("   - Some score fixes at 3400,3250"));
  EXPECT_THAT(prints, Contains("Email Comments / Bestfiles to at 3000,5350"));
  // The version, history and contact lines print at fixed points, with the mini wheel picture at
  // 2975,400.
  EXPECT_THAT(*log, Contains("Area Picture MiniWheel(0) at 2975,400 copy"));
  // After a tick every comet angle lies within −2.1 and 3.03.
  for (double a : menu.State.CometAngle) {
    EXPECT_GE(a, -1.5 - 0.6);
    EXPECT_LE(a, 3.015 + 0.015);
  }
  // Away from the pane the comets keep their angles.
  menu.Click(MenuButton::Return);
  Ticks(18);
  // Once the pane is left, ten more ticks leave every comet angle as it was.
  const auto angles = menu.State.CometAngle;
  Ticks(10);
  EXPECT_EQ(menu.State.CometAngle, angles);
}

}  // namespace
}  // namespace korvu::test
