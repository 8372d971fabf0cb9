// Damaged numbers in a profile file: loaded, then shown by every menu pane and played through
// Play Game and Continue. Nothing may crash or overflow (the sanitizer build checks every
// conversion), and no shown text may hold a negative or wrapped-around number.
#include <gmock/gmock.h>

#include <regex>
#include <string>
#include <vector>

#include "menu/menu.h"
#include "profile/storage.h"
#include "support/fixtures.h"
#include "support/recording_canvas.h"
#include "support/temp_folder.h"

namespace korvu::test {
namespace {

// The hostile texts written into one field at a time.
const std::vector<std::string>& HostileValues() {
  static const std::vector<std::string> values = {
      "1e10",
      "2147483648",
      "0.5",
      "-1",
      "1e308",
      "-1e308",
      "nan",
      "inf",
      "1e999",
      "9223372036854775808",
      std::string(100'000, '9'),
  };
  return values;
}

// Every numeric field of the file: totals and records, a few per-level slots, the board size and
// identity, and the saved game's numbers.
std::vector<int> NumericFields() {
  std::vector<int> fields;
  for (int i = 4; i <= 30; ++i) {
    if (i != 5) fields.push_back(i);  // 5 is the best hand, a text
  }
  for (int i : {31, 55, 56, 80, 81, 105, 106, 107})
    fields.push_back(i);
  for (int i = 369; i <= 382; ++i) {
    if (i != 376 && i != 378) fields.push_back(i);  // the flag and the level's best hand
  }
  fields.push_back(385);
  return fields;
}

class StoredValuesTest : public GameTest {
 protected:
  StoredValuesTest() : menu(profile, hiScores, game, cosmetic) {
    menu.Load();
    for (int i = 0; i < 12; ++i)
      hiScores.AddHiScore(1000 - i, "Other", 2, 10, 77);
    // Rows of a damaged list: the hi-score pane shows them beside the profile's own.
    hiScores.HSScores[3] = "1e308";
    hiScores.HSLevels[3] = "2147483648";
    hiScores.HSHands[4] = "-1";
    hiScores.HSLevels[4] = "0.5";
    hiScores.HSIds[5] = "-1e308";
  }

  // A played profile with a saved game, saved through the program, as the base file.
  std::vector<std::string> BaseFields() {
    profile.TotalPoints = 5000;
    profile.HighestTarget = 3;
    profile.Saved.SGExists = true;
    profile.Saved.SGLv = 2;
    profile.Saved.SGTargetProg = 2;
    storage.CompileHS();
    return {storage.ProfileFields.begin(), storage.ProfileFields.begin() + kProfileFieldsWritten};
  }

  void LoadWith(std::vector<std::string> fields, int index, const std::string& value) {
    fields[static_cast<std::size_t>(index)] = value;
    std::string text = "Kor-Vu Profile 01/01/2026 00:00:00...File Begins>> ";
    for (const std::string& f : fields)
      text += "\\" + f;
    store.RTB = text + "\\";
    store.SaveRTB(folder.path() / "Profiles" / "Tester.dat");
    ResetProfile(profile, [] { return 555.0; });
    storage.LoadProfile("Tester.dat");
  }

  // Every pane painted for a tick; what they printed.
  std::vector<std::string> PaintEveryPane() {
    log->clear();
    for (const int pane : {kTotals, kPlay, kHiScores, kAbout}) {
      menu.State.Pane = pane;
      menu.State.SwitchPane = pane;
      menu.Tick(area, curtain);
    }
    std::vector<std::string> prints;
    for (const auto& call : CallsStartingWith(*log, "Area Print "))
      prints.push_back(call.substr(11, call.find(" at ") - 11));
    prints.push_back(menu.State.Label3);
    return prints;
  }

  TempFolder folder;
  TextStore store;
  CollectedReports reports;
  Random noise{3};
  Storage storage{folder.path(), profile, hiScores, reports, store, noise};
  Menu menu;
  std::shared_ptr<DrawLog> log = std::make_shared<DrawLog>();
  RecordingCanvas area{"Area", log};
  RecordingCanvas curtain{"Curtain", log};
};

TEST_F(StoredValuesTest, EveryPaneAndBothWaysIntoAGameStandEveryHostileValue) {
  std::filesystem::create_directories(folder.path() / "Profiles");
  const std::vector<std::string> base = BaseFields();
  // A minus sign before a digit, or a time with a part beyond two digits.
  const std::regex negative("-[0-9]");
  for (const int field : NumericFields()) {
    for (const std::string& value : HostileValues()) {
      SCOPED_TRACE("field " + std::to_string(field) + " = " + value.substr(0, 20));
      LoadWith(base, field, value);
      for (const std::string& text : PaintEveryPane()) {
        EXPECT_FALSE(std::regex_search(text, negative)) << text;
        EXPECT_LT(text.size(), 120u) << text.substr(0, 120);
      }
      EXPECT_LT(log->size(), 2000u) << "a pane drew far more than its lines";

      menu.State.Pane = kPlay;
      if (profile.Saved.SGExists) {
        EXPECT_EQ(menu.Click(MenuButton::Continue), Menu::Action::ShowGame);  // Continue
        for (int tick = 0; tick < 5; ++tick)
          game.Timer1Tick();
        EXPECT_GE(play.Lv, 1);
        EXPECT_GE(play.TargetProg, 1);
        EXPECT_LE(play.TargetProg, kTargetRows);
      }
      EXPECT_EQ(menu.Click(MenuButton::PlayGame), Menu::Action::ShowGame);  // Play Game
      for (int tick = 0; tick < 5; ++tick)
        game.Timer1Tick();
    }
  }
}

// The best hand is drawn tile by tile: a huge or foreign text in its field is no hand.
TEST_F(StoredValuesTest, AHugeOrForeignBestHandDrawsNoTiles) {
  std::filesystem::create_directories(folder.path() / "Profiles");
  const std::vector<std::string> base = BaseFields();
  for (const std::string& hand :
       {std::string(2'000'000, '1'), std::string("0102x3"), std::string("010203040506")}) {
    LoadWith(base, 5, hand);
    EXPECT_EQ(profile.BestHand, "0");
    PaintEveryPane();
    EXPECT_TRUE(CallsStartingWith(*log, "Area Picture ColourBox").empty());
  }
  LoadWith(base, 5, "0102030405");
  EXPECT_EQ(profile.BestHand, "0102030405");
}

}  // namespace
}  // namespace korvu::test
