// The side panel's read-outs: thousands separators, the game time, the rolling score and the
// window title, the floating score of the last hand and the flight of its tiles.
#include <gmock/gmock.h>

#include "support/fixtures.h"
#include "support/recording_canvas.h"

namespace korvu::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// ---------------------------------------------------------------------------------------------
// Commatise and GetGameTime

TEST(Commatise, AtMostTwoCommas) {
  // Only the last two groups get commas: at ten digits and beyond, everything left of the millions
  // stays unbroken, as in 1234,567,890.
  const std::pair<const char*, const char*> cases[] = {
      {"0", "0"},
      {"7", "7"},
      {"999", "999"},
      {"1000", "1,000"},
      {"12345", "12,345"},
      {"123456", "123,456"},
      {"1000000", "1,000,000"},
      {"9876543", "9,876,543"},
      {"123456789", "123,456,789"},
      {"1234567890", "1234,567,890"},
      {"12345678901", "12345,678,901"},
  };
  for (const auto& [in, out] : cases) {
    // The string and integer overloads must agree for each case.
    EXPECT_EQ(Commatise(std::string_view(in)), out);
    EXPECT_EQ(Commatise(std::stoll(in)), out);
  }
}

TEST(GetGameTime, HoursMinutesSecondsOfTwoDigits) {
  // Hours wrap at 100, so 100 hours shows 00 and 123 hours plus 125 seconds shows 23:02:05.
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "00:00:00"},
      {5, "00:00:05"},
      {59, "00:00:59"},
      {60, "00:01:00"},
      {3599, "00:59:59"},
      {3725, "01:02:05"},
      {36000 + 600 + 6, "10:10:06"},
      {99 * 3600 + 3599, "99:59:59"},
      {100 * 3600, "00:00:00"},
      {123 * 3600 + 125, "23:02:05"},
  };
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(GetGameTime(seconds), text) << seconds;
}

// ---------------------------------------------------------------------------------------------
// RefreshScore

class ScoreReadout : public GameTest {
 protected:
  // Steps until the shown score stops moving; returns the shown values, one per tick.
  std::vector<std::int64_t> Roll() {
    std::vector<std::int64_t> shown;
    // The 1000-tick cap stops a score that never settles from hanging the test; each tick's shown
    // value is kept.
    for (int tick = 0; tick < 1000 && show.ShownScore != play.Score; ++tick) {
      game.RefreshScore();
      shown.push_back(show.ShownScore);
    }
    return shown;
  }
};

TEST_F(ScoreReadout, RollsUpInDecimalSteps) {
  // NewGame sets the shown score to zero. Each tick then adds the largest power of ten not above
  // the remaining gap: for a gap of 375, three steps of 100, seven of 10, then five of 1.
  game.RefreshScore(Request::NewGame);
  play.Score = 375;
  EXPECT_THAT(Roll(), ElementsAre(100, 200, 300, 310, 320, 330, 340, 350, 360, 370, 371, 372, 373,
                                  374, 375));
  EXPECT_EQ(show.ScoreLabel, "375");

  play.Score = 2375;
  EXPECT_THAT(Roll(), ElementsAre(1375, 2375));
  EXPECT_EQ(show.ScoreLabel, "2,375");

  // A gap of 21010 rolls up as two steps of 10000, one of 1000, then one of 10.
  play.Score = 2375 + 21010;
  EXPECT_THAT(Roll(), ElementsAre(12375, 22375, 23375, 23385));
  EXPECT_EQ(show.ScoreLabel, "23,385");
}

TEST_F(ScoreReadout, LabelFollowsEachStep) {
  game.RefreshScore(Request::NewGame);
  play.Score = 1200;
  // Each step relabels the shown score at once, so a gap of 1200 shows 1,000 and then 1,100.
  game.RefreshScore();
  EXPECT_EQ(show.ScoreLabel, "1,000");
  game.RefreshScore();
  EXPECT_EQ(show.ScoreLabel, "1,100");
}

TEST_F(ScoreReadout, TitleShowsTheProfileNameNotTheScore) {
  game.RefreshScore(Request::NewGame);
  EXPECT_EQ(show.Caption, "Kor-Vu: Tester");
  EXPECT_EQ(show.ScoreLabel, "0");
  EXPECT_EQ(show.ShownScore, 0);

  // The caption is cleared so the next call shows whether it gets rewritten; a call with nothing
  // to roll leaves it untouched.
  show.Caption = "";
  game.RefreshScore();  // nothing to roll: not even the title changes
  EXPECT_EQ(show.Caption, "");

  play.Score = 50;
  game.RefreshScore();
  EXPECT_EQ(show.Caption, "Kor-Vu: Tester");
}

TEST_F(ScoreReadout, ResumeShowsTheScoreAtOnce) {
  play.Score = 1234567;
  // Resume skips the roll and shows the full score and title in one call.
  game.RefreshScore(Request::Resume);
  EXPECT_EQ(show.ShownScore, 1234567);
  EXPECT_EQ(show.ScoreLabel, "1,234,567");
  EXPECT_EQ(show.Caption, "Kor-Vu: Tester");
  game.RefreshScore();
  EXPECT_EQ(show.ScoreLabel, "1,234,567");
}

// ---------------------------------------------------------------------------------------------
// PaintTScore

class FloatingScore : public GameTest {
 protected:
  std::vector<std::string> Digits() const {
    // Only the digit blits from TBox(0) onto PBox count; other drawing is filtered out.
    return CallsStartingWith(*rec.log, "PBox Picture TBox(0)");
  }
  std::vector<std::string> Frame() {
    rec.log->clear();
    game.PaintTScore();
    return Digits();
  }
  void Float(std::int64_t points, int col, int row) {
    play.TScore = points;
    // Score is raised too, so the score read-out has something to roll alongside the floating
    // digits.
    play.Score += points;
    play.TXVal = col;
    play.TYVal = row;
  }

  RecordingCanvases rec{game};
};

std::string DigitCall(const std::string& at, const std::string& from) {
  // Each digit is copied from the digit strip at the given source point, 173 wide and 220.4 tall.
  return "PBox Picture TBox(0) at " + at + " size 173x220.4 from " + from + " 173x220.4 or";
}

TEST_F(FloatingScore, DigitsRiseFromTheHandsCell) {
  Float(375, 3, 5);
  // 500 x 3 + 200 = 1700; 570 x 5 - 490 - 23 = 2337. Digit d sits at y = 220.4 (d - 1) + 19 d.
  EXPECT_THAT(Frame(),
              ElementsAre(DigitCall("1700,2337", "20,497.8"), DigitCall("1890.3,2337", "20,1455.4"),
                          DigitCall("2080.6,2337", "20,976.6")));
  // Each later frame rises 23 units; the digits keep their 190.3 spacing and source rows.
  EXPECT_THAT(Frame(),
              ElementsAre(DigitCall("1700,2314", "20,497.8"), DigitCall("1890.3,2314", "20,1455.4"),
                          DigitCall("2080.6,2314", "20,976.6")));
}

TEST_F(FloatingScore, ZeroIsTheTenthDigitRow) {
  // Zero takes row ten of the strip: 220.4 x 9 + 19 x 10 = 2173.6, while 1 sits at 19.
  Float(1050, 3, 5);
  EXPECT_THAT(
      Frame(),
      ElementsAre(DigitCall("1700,2337", "20,19"), DigitCall("1890.3,2337", "20,2173.6"),
                  DigitCall("2080.6,2337", "20,976.6"), DigitCall("2270.9,2337", "20,2173.6")));
}

TEST_F(FloatingScore, StaysOnTheBoardNearTheTopAndTheRightEdge) {
  const struct {
    int col, row;
    const char* at;
  } cases[] = {{0, 0, "200,627"},   {0, 1, "200,627"},   {0, 2, "200,627"},
               {8, 9, "4200,4617"}, {9, 9, "4200,4617"}, {9, 0, "4200,627"}};
  for (const auto& c : cases) {
    // Resetting the frame counter makes each case draw as its first frame.
    show.TScoreFrame = 0;
    Float(5, c.col, c.row);
    EXPECT_THAT(Frame(), ElementsAre(DigitCall(c.at, "20,976.6"))) << c.col << "," << c.row;
  }
}

TEST_F(FloatingScore, TwentyFramesFadingInTheLastSix) {
  Float(8, 4, 6);
  std::vector<std::string> sourceX;
  int drawn = 0;
  for (int frame = 1; frame <= 22; ++frame) {
    const auto calls = Frame();
    if (calls.empty()) continue;
    ++drawn;
    ASSERT_EQ(calls.size(), 1u);
    // y falls 23 units per frame from the cell's starting height.
    const std::string y = std::to_string(570 * 6 - 490 - 23 * frame);
    const auto from = calls[0].find(" from ");
    EXPECT_EQ(calls[0].substr(0, from), "PBox Picture TBox(0) at 2200," + y + " size 173x220.4")
        << frame;
    sourceX.push_back(calls[0].substr(from + 6, calls[0].find(',', from) - from - 6));
  }
  EXPECT_EQ(drawn, 20);
  // The first 14 frames copy from x 20; the last six step 173 across the strip as the digits fade,
  // and afterwards TScore and the frame counter are zero.
  std::vector<std::string> expected(14, "20");
  for (const char* x : {"193", "366", "539", "712", "885", "1058"})
    expected.push_back(x);
  EXPECT_THAT(sourceX, ElementsAreArray(expected));
  EXPECT_EQ(play.TScore, 0);
  EXPECT_EQ(show.TScoreFrame, 0);
}

TEST_F(FloatingScore, NewHandStartsAgainFromItsFirstFrame) {
  Float(25, 1, 5);
  for (int frame = 0; frame < 10; ++frame)
    Frame();
  Float(39, 6, 4);
  EXPECT_THAT(Frame(), ElementsAre(DigitCall("3200,1767", "20,497.8"),
                                   DigitCall("3390.3,1767", "20,1934.2")));
}

TEST_F(FloatingScore, NothingWithoutAScore) {
  play.TScore = 0;
  show.TScoreFrame = 7;
  // With no score to float nothing is drawn, and a leftover frame counter is cleared.
  EXPECT_TRUE(Frame().empty());
  EXPECT_EQ(show.TScoreFrame, 0);
}

// ---------------------------------------------------------------------------------------------
// PaintBits

class FlyingTiles : public GameTest {
 protected:
  void Launch(const std::string& tiles, int lenX, int lenY) {
    // Two characters per tile; lenX by lenY gives the hand's shape, and the flight starts at cell
    // (3, 4) moving right and up.
    show.BitTiles = tiles;
    show.BitLenX = lenX;
    show.BitLenY = lenY;
    show.BitX = 3;
    show.BitY = 4;
    show.BitVX = 0.05;
    show.BitVY = -0.15;
  }
  std::vector<std::string> Tiles() const {
    return CallsStartingWith(*rec.log, "PBox Picture ColourBox");
  }

  RecordingCanvases rec{game};
};

std::string TileAt(int colour, const std::string& at) {
  // The colour box is chosen by the first character of a tile's code, and each tile is drawn 510
  // square on a 500 grid.
  return "PBox Picture ColourBox(" + std::to_string(colour) + ") at " + at +
         " size 510x510 from 0,0 500x500 copy";
}

TEST_F(FlyingTiles, RowHandFliesAsARowWithItsOutline) {
  Launch("112233", 3, 1);
  game.painter().PaintBits();
  EXPECT_THAT(Tiles(),
              ElementsAre(TileAt(1, "1500,2000"), TileAt(2, "2000,2000"), TileAt(3, "2500,2000")));
  EXPECT_THAT(CallsStartingWith(*rec.log, "PBox Print"),
              ElementsAre("PBox Print 1 at 1550,2020 rgb(255,255,255) Rockwell 20.25",
                          "PBox Print 2 at 2030,2020 rgb(255,255,255) Rockwell 20.25",
                          "PBox Print 3 at 2530,2020 rgb(255,255,255) Rockwell 20.25"));
  EXPECT_THAT(CallsStartingWith(*rec.log, "PBox Box"),
              ElementsAre("PBox Box 1500,2000-3000,2500 rgb(255,255,255) w3"));
  // One tick moves x by 0.05 and y by -0.15, then gravity adds 0.09 to the vertical speed; the
  // next frame draws at 3.05 x 500 = 1525 and 3.85 x 500 = 1925.
  EXPECT_DOUBLE_EQ(show.BitX, 3.05);
  EXPECT_DOUBLE_EQ(show.BitY, 3.85);
  EXPECT_DOUBLE_EQ(show.BitVY, -0.06);

  rec.log->clear();
  game.painter().PaintBits();
  EXPECT_THAT(Tiles(),
              ElementsAre(TileAt(1, "1525,1925"), TileAt(2, "2025,1925"), TileAt(3, "2525,1925")));
}

TEST_F(FlyingTiles, ColumnHandFliesAsAColumn) {
  Launch("4141", 1, 2);
  game.painter().PaintBits();
  // A column hand stacks its tiles down at 500 spacing, and its outline is one tile wide and lenY
  // tiles tall.
  EXPECT_THAT(Tiles(), ElementsAre(TileAt(4, "1500,2000"), TileAt(4, "1500,2500")));
  EXPECT_THAT(CallsStartingWith(*rec.log, "PBox Box"),
              ElementsAre("PBox Box 1500,2000-2000,3000 rgb(255,255,255) w3"));

  rec.log->clear();
  Launch("0102030405", 1, 5);
  game.painter().PaintBits();
  EXPECT_THAT(Tiles(),
              ElementsAre(TileAt(0, "1500,2000"), TileAt(0, "1500,2500"), TileAt(0, "1500,3000"),
                          TileAt(0, "1500,3500"), TileAt(0, "1500,4000")));
}

// From row 4 rising at 0.15 with 0.09 of gravity per tick: 4 - 0.15 n + 0.045 n (n - 1) first
// reaches 10 after 14 frames.
TEST_F(FlyingTiles, FlightEndsBelowTheBoard) {
  Launch("2222", 2, 1);
  int frames = 0;
  // A zero horizontal speed marks the end of the flight, so the loop stops there or after 100
  // frames.
  while (show.BitVX != 0 && frames < 100) {
    game.painter().PaintBits();
    ++frames;
  }
  EXPECT_EQ(frames, 14);
  EXPECT_GE(show.BitY, 10);
  // When the flight ends, x is parked at -1, and further calls draw nothing at all.
  EXPECT_EQ(show.BitX, -1);

  rec.log->clear();
  game.painter().PaintBits();
  EXPECT_TRUE(rec.log->empty());
}

}  // namespace
}  // namespace korvu::test
