// The list area of the profile selection window as drawing calls: the names in their rows, the
// selection bar behind a visible selection, the border, and the streaks with their wrap-round.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/num_val.h"
#include "profile/profile_list.h"
#include "support/recording_canvas.h"

namespace korvu::test {
namespace {

class ProfileListTest : public ::testing::Test {
 protected:
  // Profile files "P01.dat" .. as many as asked; nothing is read from disk.
  void List(int count) {
    select.File1.clear();
    for (int i = 1; i <= count; ++i)
      select.File1.push_back("P" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".dat");
  }
  // Every streak placed, so that a tick draws no random numbers unless one wraps round.
  void PlaceStreaksAt(double y) {
    for (auto& star : stars.Y)
      star = y;
  }
  void Draw() {
    log->clear();
    DrawBKRND(canvas, select, stars, cosmetic);
  }
  std::vector<std::string> Calls(const std::string& what) const {
    return CallsStartingWith(*log, "List " + what);
  }
  std::ptrdiff_t IndexOf(const std::string& call) const {
    const auto at = std::find(log->begin(), log->end(), call);
    EXPECT_NE(at, log->end()) << call << " was not drawn";
    return at - log->begin();
  }
  bool Drew(const std::string& fragment) const {
    return std::any_of(log->begin(), log->end(), [&](const std::string& call) {
      return call.find(fragment) != std::string::npos;
    });
  }

  Profile profile;
  HiScoreList hiScores;
  CollectedReports reports;
  TextStore store;
  Random noise{1};
  Storage storage{"/nonexistent/korvu-list", profile, hiScores, reports, store, noise};
  ProfileSelect select{storage, profile, hiScores};
  std::shared_ptr<DrawLog> log = std::make_shared<DrawLog>();
  RecordingCanvas canvas{"List", log};
  StarY stars;
  Random cosmetic{3};
};

// ---------------------------------------------------------------------------------------------
// Names and border

TEST_F(ProfileListTest, TheFiveRowsFromTheTopRowShowTheNamesWithoutExtension) {
  struct Case {
    int count;
    int itdf;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {7, 1, {"P02", "P03", "P04", "P05", "P06"}},
      {7, 2, {"P03", "P04", "P05", "P06", "P07"}},
      {2, 0, {"P01", "P02"}},
      {0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " profiles from row " << c.itdf);
    List(c.count);
    select.ITDF = c.itdf;
    PlaceStreaksAt(1000);
    Draw();
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
      expected.push_back("List Print " + c.shown[i] + " at 280," + std::to_string(190 + 430 * i) +
                         " rgb(255,255,255) Arial 14.25");
    }
    EXPECT_EQ(Calls("Print"), expected);
  }
}

TEST_F(ProfileListTest, ClearedFirstAndBorderedLastWithCutCorners) {
  List(3);
  select.CSel = 1;
  PlaceStreaksAt(1000);
  Draw();
  ASSERT_GE(log->size(), 7u);
  EXPECT_EQ((*log)[0], "List BackColor rgb(5,5,70)");
  EXPECT_EQ((*log)[1], "List Cls");
  const std::vector<std::string> border(log->end() - 5, log->end());
  EXPECT_EQ(border, (std::vector<std::string>{
                        "List Box 0,0-3615,2415 rgb(0,0,255) w4",
                        "List Line 0,189-189,0 rgb(0,0,50) w18",
                        "List Line 3615,2245-3445,2415 rgb(0,0,50) w18",
                        "List Line 0,350-350,0 rgb(0,0,255) w2",
                        "List Line 3265,2415-3615,2065 rgb(0,0,255) w2",
                    }));
  // The names lie on top of the bar, the bar on top of the streaks.
  const auto bar = IndexOf("List FilledBox -400,580-4015,980 rgb(130,130,0) w1");
  EXPECT_LT(IndexOf("List Line 112,1000-112,900 rgb(0,50,120) w1"), bar);
  EXPECT_LT(bar, IndexOf("List Print P01 at 280,190 rgb(255,255,255) Arial 14.25"));
}

// ---------------------------------------------------------------------------------------------
// The selection bar

TEST_F(ProfileListTest, TheBarShowsOnlyBehindASelectionInTheFiveVisibleRows) {
  List(9);
  select.ITDF = 2;
  struct Case {
    std::optional<int> cSel;
    std::optional<int> top;  // of the bar, or none
  };
  // clang-format off
  const Case cases[] = {
      {std::nullopt, std::nullopt}, {1, std::nullopt}, {7, std::nullopt},
      {2, 150},                     {4, 1010},         {6, 1870},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "selection " << c.cSel.value_or(-1));
    select.CSel = c.cSel;
    PlaceStreaksAt(1000);
    Draw();
    const bool yellow = Drew("rgb(130,130,0)") || Drew("rgb(250,250,0)") ||
                        Drew("rgb(150,150,0)") || Drew("rgb(200,200,0)");
    if (!c.top) {
      EXPECT_FALSE(yellow);
      continue;
    }
    const std::string top = std::to_string(*c.top);
    const std::string bottom = std::to_string(*c.top + 400);
    EXPECT_EQ(Calls("FilledBox"),
              (std::vector<std::string>{"List FilledBox -400," + top + "-4015," + bottom +
                                        " rgb(130,130,0) w1"}));
    EXPECT_TRUE(Drew("List Box -400," + top + "-4015," + bottom + " rgb(250,250,0) w3"));
  }
}

TEST_F(ProfileListTest, TheBarHas21RowsOfThreeSegmentsFollowingTheStreaks) {
  List(3);
  select.CSel = 0;  // top 150
  for (int k = 0; k < kStreaks; ++k)
    stars.Y[k] = 1000 + 100 * k;
  Draw();
  std::vector<std::string> rows;
  for (const auto& call : Calls("Line")) {
    if (call.find(",0) w1") != std::string::npos && call.find("rgb(0,") == std::string::npos)
      rows.push_back(call);
  }
  ASSERT_EQ(rows.size(), 63u);
  // Row 0: the streak has risen to 982; the colours are already exchanged once.
  const double xs0 = 982.0 / 2415 * 3615;
  const double ys0 = 150 + 1.0 / 22 * 430;
  const auto row = [](double xs, double ys, int j, const char* colour) {
    return "List Line " + NumText(xs + 150 * j) + "," + NumText(ys) + "-" +
           NumText(xs + 150 * (j + 1)) + "," + NumText(ys) + " " + colour + " w1";
  };
  EXPECT_EQ(rows[0], row(xs0, ys0, 0, "rgb(200,200,0)"));
  EXPECT_EQ(rows[1], row(xs0, ys0, 1, "rgb(180,180,0)"));
  EXPECT_EQ(rows[2], row(xs0, ys0, 2, "rgb(150,150,0)"));
  // Row 1 follows a falling streak (1100 + 18) and exchanges the colours back.
  const double xs1 = 1118.0 / 2415 * 3615;
  const double ys1 = 150 + 2.0 / 22 * 430;
  EXPECT_EQ(rows[3], row(xs1, ys1, 0, "rgb(150,150,0)"));
  EXPECT_EQ(rows[5], row(xs1, ys1, 2, "rgb(200,200,0)"));
  // The last row sits at 21/22 of the row's height.
  EXPECT_NE(rows[62].find("," + NumText(150 + 21.0 / 22 * 430) + " rgb("), std::string::npos)
      << rows[62];
}

// ---------------------------------------------------------------------------------------------
// Streaks

TEST_F(ProfileListTest, StreaksStartFromARandomHeightAndMoveEighteenTwipsATick) {
  List(0);
  for (int i = 0; i < kStreaks; ++i)
    cosmetic.Queue(0.5);  // (2415 + 1200) * 0.5 - 600 = 1207.5
  Draw();
  EXPECT_EQ(cosmetic.QueuedCount(), 0u);
  const auto lines = Calls("Line");
  ASSERT_GE(lines.size(), 93u);
  // Streak 0 rises with its tail at the bottom; streak 1 falls with its tail at the top.
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6),
            (std::vector<std::string>{
                "List Line 112,1207.5-112,1107.5 rgb(0,50,120) w1",
                "List Line 112,1107.5-112,1007.5 rgb(0,100,180) w1",
                "List Line 112,1007.5-112,907.5 rgb(0,150,250) w1",
                "List Line 225,1207.5-225,1307.5 rgb(0,50,120) w1",
                "List Line 225,1307.5-225,1407.5 rgb(0,100,180) w1",
                "List Line 225,1407.5-225,1507.5 rgb(0,150,250) w1",
            }));
  EXPECT_EQ(lines[90], "List Line 3502,1207.5-3502,1107.5 rgb(0,50,120) w1");
  EXPECT_EQ(stars.Y[0], 1189.5);
  EXPECT_EQ(stars.Y[1], 1225.5);
  EXPECT_EQ(stars.Y[30], 1189.5);

  // The next tick goes on from there without new draws.
  cosmetic.Queue(0.25);
  Draw();
  EXPECT_EQ(cosmetic.QueuedCount(), 1u);
  EXPECT_EQ(Calls("Line")[0], "List Line 112,1189.5-112,1089.5 rgb(0,50,120) w1");
  EXPECT_EQ(stars.Y[0], 1171.5);
  EXPECT_EQ(stars.Y[1], 1243.5);
}

TEST_F(ProfileListTest, AStreakWellOutsideTheAreaWrapsRoundToTheOtherSide) {
  struct Case {
    int streak;
    double y;
    double r;  // the draw for the new place, when it wraps
    double after;
  };
  // clang-format off
  const Case cases[] = {
      {0, -1200, 0.5, -1218},             // rising, at the limit: moves on
      {0, -1201, 0.5, 2415 + 600 + 300},  // rising, past it: below the area
      {2, -1300, 0.999, 2415 + 600 + 599},
      {1, 3615, 0.5, 3633},               // falling, at the limit: moves on
      {1, 3616, 0.999, -600 - 599},       // falling, past it: above the area
      {4, 3700, 0, -600},                 // the limits hold whichever way a streak moves
  };
  // clang-format on
  List(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "streak " << c.streak << " at " << c.y);
    PlaceStreaksAt(1000);
    stars.Y[c.streak] = c.y;
    cosmetic.Queue(c.r);
    Draw();
    EXPECT_EQ(stars.Y[c.streak], c.after);
    const bool wrapped = c.after != c.y - 18 && c.after != c.y + 18;
    EXPECT_EQ(cosmetic.QueuedCount(), wrapped ? 0u : 1u);
    // The streak is drawn at its old place in the tick it wraps.
    const double x = std::floor((c.streak + 1) * 3615.0 / 32);
    EXPECT_TRUE(Drew("List Line " + NumText(x) + "," + NumText(c.y) + "-")) << c.y;
    cosmetic.Reseed(3);
  }
}

}  // namespace
}  // namespace korvu::test
