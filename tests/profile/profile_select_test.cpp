// The profile selection window without its drawing: the listed profile files, selecting with
// the mouse and the keys, Load Profile with what it hands the menu, Delete Profile, and Create!
// of the new-profile window with its name rules.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/files.h"
#include "profile/profile_select.h"
#include "support/temp_folder.h"

namespace korvu {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// The fields of a profile file as a fresh save writes them.
std::vector<std::string> SplitFields(const std::string& plain) {
  // The header before the first backslash is dropped, and each field is the text between one
  // backslash and the next. For example, "H\ab\c" gives "ab" and then "c". A trailing backslash
  // yields a last field that is empty.
  std::vector<std::string> fields;
  std::size_t at = plain.find('\\');
  while (at != std::string::npos) {
    const std::size_t next = plain.find('\\', at + 1);
    // When no further backslash exists, a length of npos takes the rest of the text; otherwise the
    // length leaves out both backslashes. In "H\ab\c" the first pass has at 1 and next 4, so it
    // takes substr(2, 2), which is "ab".
    fields.push_back(plain.substr(at + 1, next == std::string::npos ? next : next - at - 1));
    at = next;
  }
  return fields;
}

// Each test gets its own temporary root, with the game folder two levels below it so that AllFiles
// can also see anything written beside or above the game folder. The tests read profile and
// hiScores after calling select and storage, so these fixture objects are the ones those calls
// change.
class ProfileSelectTest : public ::testing::Test {
 protected:
  // Only the game folder is made here. The Profiles folder comes from Touch, WriteProfile or Open,
  // so tests that need it absent can remove it or never create it.
  ProfileSelectTest() { fs::create_directories(folder); }

  // Each file holds a single byte, because listing and selecting go by the file names alone.
  void Touch(const std::vector<std::string>& names) {
    fs::create_directories(storage.ProfilesFolder());
    for (const auto& name : names)
      std::ofstream(storage.ProfilesFolder() / name) << "x";
  }
  // Names "P01.dat" .. as many as asked.
  void TouchNumbered(int n) {
    // The names are padded to two digits so that their sorted order matches their numbers, with
    // P09 before P10. Each call rewrites P01 onwards, so growing from five to six files only adds
    // P06.
    for (int i = 1; i <= n; ++i)
      Touch({"P" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".dat"});
  }
  // The profile file as another run of the program wrote it, with some fields replaced.
  void WriteProfile(const Profile& written, const std::vector<std::pair<int, std::string>>& edits) {
    // The profile is copied, and a separate Storage with its own list, reports, store and noise
    // writes it. The fixture's in-memory state and its collected reports stay untouched; only the
    // file on disk changes.
    Profile p = written;
    HiScoreList list;
    CollectedReports quiet;
    TextStore otherStore;
    Random otherNoise{99};
    Storage other(folder, p, list, quiet, otherStore, otherNoise);
    // CompileHS fills ProfileFields from the copied profile. The edits then overwrite chosen
    // indexes before the fields are joined. This is how the tests make files of older revisions,
    // such as field 109, or files that break reading, such as "abc" in field 107.
    other.CompileHS();
    for (const auto& [index, text] : edits)
      other.ProfileFields[index] = text;
    // Everything before the first backslash is the header, so the joined fields come back out of
    // SplitFields in the same order.
    std::string text = "Kor-Vu Profile 01/02/2008 10:11:12...File Begins>> ";
    for (int i = 0; i < kProfileFieldsWritten; ++i)
      text += "\\" + other.ProfileFields[i];
    fs::create_directories(storage.ProfilesFolder());
    // Both Storage objects use the same game folder, so the file lands where the fixture's select
    // lists it, under the profile's own file name.
    WriteFileSafely(storage.ProfilesFolder() / p.ProfileName, Scramble(text, kFileKey));
  }
  // This reverses Scramble with the same key, so the tests can check the header and the fields of
  // what a save wrote.
  std::string PlainFile(const fs::path& path) const {
    return Unscramble(ReadWholeFile(path), kFileKey);
  }
  // Tests set CSel from this lookup because the case-blind sort, not the order of creation,
  // decides each name's index. A name that is missing fails the test and gives -1.
  int IndexOf(const std::string& fileName) const {
    for (std::size_t i = 0; i < select.File1.size(); ++i) {
      if (select.File1[i] == fileName) return static_cast<int>(i);
    }
    ADD_FAILURE() << fileName << " is not listed";
    return -1;
  }
  // Every regular file anywhere below the temporary root, relative to the game's folder.
  std::vector<std::string> AllFiles() const {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      if (entry.is_regular_file())
        files.push_back(fs::relative(entry.path(), folder).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
  }

  // The members are initialised in declaration order. root needs temp, folder needs root, storage
  // needs folder and the objects above it, and select needs storage, so this order has to stay.
  TempFolder temp;
  const fs::path root = temp.path();
  const fs::path folder = root / "a" / "game";
  Profile profile;
  HiScoreList hiScores;
  CollectedReports reports;
  TextStore store;
  Random noise{5};
  Storage storage{folder, profile, hiScores, reports, store, noise};
  ProfileSelect select{storage, profile, hiScores};
};

// ---------------------------------------------------------------------------------------------
// Opening and the list

TEST_F(ProfileSelectTest, OpeningMakesBothFoldersAndListsNothing) {
  // Opening on a game folder that has neither subfolder creates both of them and starts with an
  // empty list, no scroll bar, the top row at 0 and no selection.
  select.Open();
  EXPECT_TRUE(fs::is_directory(folder / "Profiles"));
  EXPECT_TRUE(fs::is_directory(folder / "BestFiles"));
  EXPECT_TRUE(select.File1.empty());
  EXPECT_FALSE(select.ScrollBarVisible);
  EXPECT_EQ(select.ITDF, 0);
  EXPECT_FALSE(select.CSel.has_value());
}

TEST_F(ProfileSelectTest, OpeningKeepsExistingFoldersAndTheirFiles) {
  // The Profiles folder and a best file exist before Open, which must keep them and their
  // contents.
  Touch({"Ann.dat"});
  fs::create_directories(folder / "BestFiles");
  std::ofstream(folder / "BestFiles" / "Ann.best") << "log";
  select.Open();
  EXPECT_EQ(select.File1, std::vector<std::string>{"Ann.dat"});
  EXPECT_TRUE(fs::exists(folder / "BestFiles" / "Ann.best"));
}

TEST_F(ProfileSelectTest, ListHoldsTheProfileFilesSortedWithoutRegardToCase) {
  // Only regular files ending in ".dat", in any case, are listed. "notes.txt" and "dat" with no
  // dot are left out, while "Old.DAT" stays. The sort ignores case, so "alice", "bob" and "Carol"
  // follow one another.
  Touch({"bob.dat", "Zed.dat", "alice.dat", "Carol.dat", "notes.txt", "dat", "Old.DAT"});
  // A directory named like a profile is not a profile, so it is skipped.
  fs::create_directories(storage.ProfilesFolder() / "folder.dat");
  select.Open();
  EXPECT_EQ(select.File1,
            (std::vector<std::string>{"alice.dat", "bob.dat", "Carol.dat", "Old.DAT", "Zed.dat"}));
}

TEST_F(ProfileSelectTest, ScrollBarShowsOnlyForMoreThanFiveProfiles) {
  // Five names fit the five visible rows, so no scrolling is needed.
  TouchNumbered(5);
  select.Open();
  EXPECT_FALSE(select.ScrollBarVisible);
  EXPECT_EQ(select.ITDF, 0);

  TouchNumbered(6);
  select.UpdFile1();
  EXPECT_TRUE(select.ScrollBarVisible);
  // The maximum is the highest top row that still fills the view: six names less five rows gives
  // 1.
  EXPECT_EQ(select.ScrollBarMax, 1);
  select.ScrollTo(1);
  EXPECT_EQ(select.ITDF, 1);

  // Back to five: the bar goes and the list shows its top again.
  fs::remove(storage.ProfilesFolder() / "P06.dat");
  // After P06 is removed, rereading the list hides the bar and moves the top back to 0. Otherwise
  // the view would start past the shortened list.
  select.UpdFile1();
  EXPECT_FALSE(select.ScrollBarVisible);
  EXPECT_EQ(select.ITDF, 0);
}

// ---------------------------------------------------------------------------------------------
// Mouse and keys

TEST_F(ProfileSelectTest, ClickSelectsTheRowUnderTheMouse) {
  TouchNumbered(7);
  select.Open();
  // A click picks the row ITDF + floor((y − 190) / 430), clamped to the five visible rows. y 619
  // gives 0.998, so row 0; y 620 gives exactly 1. y 2400 gives 5.14, clamped to 4. y 100 is
  // negative and clamps to 0. With the top at 2, y 2300 gives 2 + 4, so name 6.
  const struct {
    int itdf;
    double y;
    int selected;
  } cases[] = {
      {0, 190, 0},  {0, 619, 0},  {0, 620, 1},
      {0, 1910, 4}, {0, 2400, 4}, {0, 100, 0},  // above the first row's line
      {2, 190, 2},  {2, 1050, 4}, {2, 2300, 6},
  };
  for (const auto& c : cases) {
    select.ScrollTo(c.itdf);
    select.CSel.reset();
    select.MouseDown(1, c.y);
    ASSERT_TRUE(select.CSel.has_value());
    EXPECT_EQ(*select.CSel, c.selected) << "top " << c.itdf << ", y " << c.y;
  }
  // Button 2 on a row leaves no selection, even though the loop left name 6 selected just before.
  select.MouseDown(2, 620);
  EXPECT_FALSE(select.CSel.has_value());
}

TEST_F(ProfileSelectTest, ClickBelowTheLastNameOfAShortListSelectsTheLastName) {
  TouchNumbered(3);
  select.Open();
  // y 1695 would be row 3, but only names 0 to 2 exist, so the click selects the last name.
  select.MouseDown(1, 190 + 430 * 3.5);
  ASSERT_TRUE(select.CSel.has_value());
  EXPECT_EQ(*select.CSel, 2);
}

TEST_F(ProfileSelectTest, EmptyListIgnoresClicksKeysAndButtons) {
  select.Open();
  int asked = 0;
  // The comma operator counts the question and then answers Yes. Any deletion that asked would go
  // ahead, so a count of 0 shows that nothing asked.
  const AskYesNo ask = [&](const std::string&, const std::string&) { return ++asked, true; };
  select.MouseDown(1, 620);
  for (ListKey key : {ListKey::Down, ListKey::Up, ListKey::Other, ListKey::Delete})
    select.KeyDown(key, ask);
  EXPECT_FALSE(select.CSel.has_value());
  EXPECT_FALSE(select.LoadProfile().has_value());
  select.DeleteProfile(ask);
  EXPECT_EQ(asked, 0);
}

TEST_F(ProfileSelectTest, ArrowKeysMoveTheSelectionAndScrollItIntoView) {
  TouchNumbered(7);
  select.Open();
  // Any question fails the test, which shows that the arrow keys and the other keys never reach
  // the delete question.
  const AskYesNo never = [](const std::string&, const std::string&) {
    ADD_FAILURE() << "asked";
    return false;
  };
  // Without a selection any key selects the first name.
  select.KeyDown(ListKey::Other, never);
  ASSERT_TRUE(select.CSel.has_value());
  EXPECT_EQ(*select.CSel, 0);
  select.KeyDown(ListKey::Up, never);  // already the first
  EXPECT_EQ(*select.CSel, 0);

  // Moving down past the fifth visible row scrolls so the selection becomes the bottom row:
  // selection 5 gives top 1, and selection 6 gives top 2. Moving up keeps the top until the
  // selection goes above it: selection 1 with top 2 gives top 1. At either end, the key leaves
  // both the selection and the top as they are.
  const struct {
    ListKey key;
    int selected;
    int top;
  } steps[] = {
      {ListKey::Down, 1, 0},  {ListKey::Down, 2, 0}, {ListKey::Down, 3, 0}, {ListKey::Down, 4, 0},
      {ListKey::Down, 5, 1},  {ListKey::Down, 6, 2}, {ListKey::Down, 6, 2},  // already the last
      {ListKey::Other, 6, 2}, {ListKey::Up, 5, 2},   {ListKey::Up, 4, 2},   {ListKey::Up, 3, 2},
      {ListKey::Up, 2, 2},    {ListKey::Up, 1, 1},   {ListKey::Up, 0, 0},   {ListKey::Up, 0, 0},
  };
  int n = 0;
  for (const auto& step : steps) {
    select.KeyDown(step.key, never);
    EXPECT_EQ(*select.CSel, step.selected) << "step " << n;
    EXPECT_EQ(select.ITDF, step.top) << "step " << n;
    ++n;
  }

  // A selection scrolled out of view comes back into view with the next key.
  select.ScrollTo(2);
  select.KeyDown(ListKey::Other, never);
  EXPECT_EQ(select.ITDF, 0);
}

// ---------------------------------------------------------------------------------------------
// Delete Profile

TEST_F(ProfileSelectTest, DeleteAsksFirstAndNoKeepsTheFile) {
  // In the sorted list Bob is index 1, which the test then selects.
  Touch({"Alice.dat", "Bob.dat", "Carol.dat"});
  fs::create_directories(folder / "BestFiles");
  std::ofstream(folder / "BestFiles" / "Bob.best") << "log";
  // Bob gets a hi-score row and a best file so the test can show that deleting the profile leaves
  // both of them.
  hiScores.AddHiScore(980, "Bob", 4, 61, 77);
  select.Open();
  select.CSel = 1;

  std::vector<std::pair<std::string, std::string>> questions;
  bool answer = false;
  const AskYesNo ask = [&](const std::string& title, const std::string& text) {
    questions.emplace_back(title, text);
    return answer;
  };

  select.DeleteProfile(ask);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0].first, "Delete?");
  // The name appears without ".dat" between two pairs of apostrophes.
  EXPECT_EQ(questions[0].second, "Do you really want to delete the profile ''Bob'' ?");
  EXPECT_TRUE(fs::exists(storage.ProfilesFolder() / "Bob.dat"));
  EXPECT_EQ(select.CSel, 1);
  EXPECT_EQ(select.File1.size(), 3u);

  answer = true;
  // With the answer now Yes, the Delete key asks the same question and removes the file. It also
  // drops the selection and rereads the list.
  select.KeyDown(ListKey::Delete, ask);  // the Delete key does the same
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_EQ(questions[1], questions[0]);
  EXPECT_FALSE(fs::exists(storage.ProfilesFolder() / "Bob.dat"));
  EXPECT_FALSE(select.CSel.has_value());
  EXPECT_EQ(select.File1, (std::vector<std::string>{"Alice.dat", "Carol.dat"}));
  // Its best file and its hi-score rows stay.
  EXPECT_TRUE(fs::exists(folder / "BestFiles" / "Bob.best"));
  EXPECT_EQ(hiScores.HSNames[0], "Bob");

  // Without a selection nothing is asked.
  select.DeleteProfile(ask);
  EXPECT_EQ(questions.size(), 2u);
}

// ---------------------------------------------------------------------------------------------
// Load Profile

class LoadProfileTest : public ProfileSelectTest {
 protected:
  // The hero is written with the current minor and revision, so loading him opens the totals pane.
  // The revision test edits field 109 to reach the other pane.
  LoadProfileTest() {
    hero.ProfileName = "Hero.dat";
    hero.ProfileId = 777;
    hero.ProfileMinor = kVersionMinor;
    hero.ProfileRevision = kVersionRevision;
    hero.TotalPoints = 5000;
    hero.TotalHands = 12;
    hero.BestScore = 980;
    hero.HighestLevel = 4.14;
    hero.BestHand = "1112";
    hero.Saved.SGExists = true;
    hero.Saved.SGScore = 300;
    hero.Saved.SGDate = "3rd May '08";

    // What the other profile left in memory.
    profile.ProfileName = "Old.dat";
    profile.ProfileId = 123456;
    profile.TotalPoints = 1;
    profile.TotalHands = 999;
    profile.Saved.SGExists = true;
    profile.Saved.SGScore = 999;
    profile.ProfileRevision = kVersionRevision;
    // The Ghost row stands for a stale in-memory list that loading must replace or clear.
    hiScores.AddHiScore(5, "Ghost", 1, 2, 3);
  }
  // The hi-score list on disk, as another run saved it.
  void WriteHiScores() {
    // The list file is written by a separate Storage on the same game folder, as another run would
    // have left it. The hero's row is first and Ann's second.
    HiScoreList list;
    list.AddHiScore(980, "Hero", 4, 61, 777);
    list.AddHiScore(400, "Ann", 2, 20, 55);
    Profile p;
    CollectedReports quiet;
    TextStore otherStore;
    Random otherNoise{98};
    Storage(folder, p, list, quiet, otherStore, otherNoise).SaveHSList();
  }

  Profile hero;
};

TEST_F(LoadProfileTest, LoadsTheListAndTheFileAndHandsTheMenuTheTotalsPane) {
  WriteProfile(hero, {});
  WriteHiScores();
  // Ann.dat makes a second entry, so Hero's index comes from the sort and not from being alone.
  Touch({"Ann.dat"});
  select.Open();
  select.CSel = IndexOf("Hero.dat");

  const auto handoff = select.LoadProfile();

  ASSERT_TRUE(handoff.has_value());
  EXPECT_EQ(handoff->Label1, "Hero");
  EXPECT_EQ(handoff->F1Prog, 7);
  EXPECT_EQ(handoff->LightName, 1);
  EXPECT_EQ(handoff->dF1Prog, 1);
  // SwitchPane 0 is the totals pane that a profile of the current revision opens.
  EXPECT_EQ(handoff->SwitchPane, 0);
  EXPECT_EQ(profile.ProfileName, "Hero.dat");
  EXPECT_EQ(profile.ProfileId, 777);
  EXPECT_EQ(profile.TotalPoints, 5000);
  EXPECT_EQ(profile.TotalHands, 12);
  EXPECT_EQ(profile.BestScore, 980);
  EXPECT_EQ(profile.HighestLevel, 4.14);
  EXPECT_EQ(profile.BestHand, "1112");
  EXPECT_TRUE(profile.Saved.SGExists);
  EXPECT_EQ(profile.Saved.SGScore, 300);
  EXPECT_EQ(profile.Saved.SGDate, "3rd May '08");
  // The list on disk replaced the one in memory.
  EXPECT_EQ(hiScores.HSNames[0], "Hero");
  EXPECT_EQ(hiScores.HSNames[1], "Ann");
  // The list on disk had two rows, so the third stays empty and nothing of Ghost is left anywhere.
  EXPECT_EQ(hiScores.HSScores[2], "");
  EXPECT_EQ(hiScores.HSCount, 2);
  EXPECT_TRUE(reports.shown.empty());
}

TEST_F(LoadProfileTest, WithoutAListFileTheListInMemoryIsCleared) {
  WriteProfile(hero, {});
  select.Open();
  select.CSel = IndexOf("Hero.dat");
  ASSERT_TRUE(select.LoadProfile().has_value());
  // Without a list file, loading empties the in-memory list and does not create the file.
  EXPECT_EQ(hiScores.HSScores[0], "");
  EXPECT_EQ(hiScores.HSCount, 0);
  EXPECT_FALSE(fs::exists(folder / "HSList.dat"));
}

TEST_F(LoadProfileTest, OlderRevisionOpensTheAboutPane) {
  const struct {
    const char* revision;
    int pane;
  } cases[] = {{"34", 4}, {"0", 4}, {"35", 0}, {"36", 0}};
  for (const auto& c : cases) {
    WriteProfile(hero, {{109, c.revision}});
    select.Open();
    select.CSel = IndexOf("Hero.dat");
    const auto handoff = select.LoadProfile();
    ASSERT_TRUE(handoff.has_value());
    EXPECT_EQ(handoff->SwitchPane, c.pane) << "revision " << c.revision;
  }
}

// A profile file that does not load whole is set aside before anything can write it; play goes
// on with a fresh profile of the same name only after the player says so.
TEST_F(LoadProfileTest, ADamagedFileIsSetAsideAndAFreshProfileStartsOnlyOnYes) {
  // Field 107 holds the identity, which a fresh file shows as 4321. The text "abc" is not a number
  // there.
  WriteProfile(hero, {{107, "abc"}});  // the reading would stop at the identity
  const std::string original = ReadWholeFile(storage.ProfilesFolder() / "Hero.dat");
  // The No pass runs first and leaves Hero.dat.damaged behind. In the Yes pass, setting aside
  // therefore takes the next free name, Hero.dat.damaged-2, and does not write over the first
  // copy.
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    select.Open();
    select.CSel = IndexOf("Hero.dat");
    std::vector<std::string> questions;
    // The title and text are joined so that the checks can find the file paths in either of them.
    const auto handoff = select.LoadProfile([&](const std::string& title, const std::string& text) {
      questions.push_back(title + ": " + text);
      return yes;
    });

    ASSERT_EQ(questions.size(), 1u);
    // The question names the file's place under Profiles and the name it was moved to.
    EXPECT_NE(questions[0].find("Profiles/Hero.dat"), std::string::npos) << questions[0];
    const std::string aside = yes ? "Hero.dat.damaged-2" : "Hero.dat.damaged";
    EXPECT_NE(questions[0].find("Profiles/" + aside), std::string::npos) << questions[0];
    EXPECT_EQ(ReadWholeFile(storage.ProfilesFolder() / aside), original);
    EXPECT_TRUE(reports.shown.empty());
    if (!yes) {
      EXPECT_FALSE(handoff.has_value());
      EXPECT_FALSE(fs::exists(storage.ProfilesFolder() / "Hero.dat"));
      // On No, nothing is read into memory, so the old profile's name and totals remain.
      EXPECT_EQ(profile.ProfileName, "Old.dat");  // nothing read into the profile
      EXPECT_EQ(profile.TotalPoints, 1);
      // The file is written damaged again so that the Yes pass has a file to set aside.
      WriteProfile(hero, {{107, "abc"}});  // damaged again, for Yes
      continue;
    }
    ASSERT_TRUE(handoff.has_value());
    EXPECT_EQ(handoff->Label1, "Hero");
    EXPECT_EQ(profile.ProfileName, "Hero.dat");
    // The fresh profile has zero totals, no saved game and a new identity, so none of the damaged
    // file or the old profile carries over.
    EXPECT_EQ(profile.TotalPoints, 0);  // fresh, nothing of the damaged file
    EXPECT_NE(profile.ProfileId, 123456);
    EXPECT_FALSE(profile.Saved.SGExists);
    // The fresh profile is on disk under the name; the damaged ones beside it.
    EXPECT_EQ(SplitFields(PlainFile(storage.ProfilesFolder() / "Hero.dat")).size(), 401u);
    EXPECT_EQ(ReadWholeFile(storage.ProfilesFolder() / "Hero.dat.damaged"), original);
    // The set-aside copies do not end in ".dat", so only the fresh profile is listed.
    EXPECT_EQ(select.File1, std::vector<std::string>{"Hero.dat"});
  }
}

// Files that cannot be loaded as they are: never written over. The bytes stay, set aside where
// the profile list does not show them, or in place when only the write is refused.
TEST_F(LoadProfileTest, DamagedFilesAreSetAsideWithTheirBytesAndAMessage) {
  std::string good;
  {
    // A correct file is written under another name to get its bytes, then removed, so that each
    // case below controls the only file in the folder.
    Profile written = hero;
    written.ProfileName = "Probe.dat";
    WriteProfile(written, {});
    good = ReadWholeFile(storage.ProfilesFolder() / "Probe.dat");
    fs::remove(storage.ProfilesFolder() / "Probe.dat");
  }
  const std::string plain = Unscramble(good, kFileKey);
  std::string over = plain;
  // Each addition is a backslash followed by the character '0', not a NUL byte. This adds 200
  // fields whose text is "0".
  for (int i = 0; i < 200; ++i)
    over += "\\0";
  std::string strict = plain;
  {
    // Field 376 (the saved game's flag) made no number.
    std::size_t at = 0;
    // Starting from 0, the first find stops at the backslash that opens field 0. After i passes,
    // at is the backslash that opens field i, so the last pass stops at field 376.
    for (int i = 0; i <= 376; ++i)
      at = strict.find('\\', at + 1);
    // The field's text, up to the next backslash, is replaced with "yes", so this one field is the
    // only one that is not a number.
    strict.replace(at + 1, strict.find('\\', at + 1) - at - 1, "yes");
  }
  const struct {
    const char* what;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"cut at half", good.substr(0, good.size() / 2), "cut short"},
      {"cut before the last field", good.substr(0, plain.rfind('\\')), "cut short"},
      {"empty", "", "not a Kor-Vu profile"},
      {"NUL bytes", std::string(good.size(), '\0'), "not a Kor-Vu profile"},
      {"600 fields", Scramble(over, kFileKey), "more fields"},
      {"a strict field that is no number", Scramble(strict, kFileKey), "field 376"},
      {"over 1 MiB", good + std::string(kMaxFileSize, 'x'), "File too large"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The Profiles folder starts empty in each case, so the set-aside name is always the plain
    // ".damaged" one and no file from an earlier case is listed.
    fs::remove_all(storage.ProfilesFolder());
    fs::create_directories(storage.ProfilesFolder());
    // Binary mode writes NUL and scrambled bytes exactly as they are.
    std::ofstream(storage.ProfilesFolder() / "Hero.dat", std::ios::binary) << c.bytes;
    select.Open();
    select.CSel = IndexOf("Hero.dat");
    std::vector<std::string> questions;
    const auto handoff = select.LoadProfile([&](const std::string& title, const std::string& text) {
      questions.push_back(title + ": " + text);
      return false;
    });
    EXPECT_FALSE(handoff.has_value());
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find(c.reason), std::string::npos) << questions[0];
    EXPECT_NE(questions[0].find("Profiles/Hero.dat.damaged"), std::string::npos) << questions[0];
    EXPECT_FALSE(fs::exists(storage.ProfilesFolder() / "Hero.dat"));
    std::ifstream aside(storage.ProfilesFolder() / "Hero.dat.damaged", std::ios::binary);
    // The set-aside copy holds exactly the bytes that were written, including the empty case.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), c.bytes);
    EXPECT_TRUE(select.File1.empty());
    EXPECT_EQ(profile.ProfileName, "Old.dat");
  }

  // A read-only profile loads and plays; its saves are refused with the write's report and the
  // file stays as it was.
  fs::remove_all(storage.ProfilesFolder());
  WriteProfile(hero, {});
  const fs::path file = storage.ProfilesFolder() / "Hero.dat";
  const std::string bytes = ReadWholeFile(file);
  // The file is made read-only for everyone. Loading only reads it, so the profile still loads.
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  select.Open();
  select.CSel = IndexOf("Hero.dat");
  ASSERT_TRUE(select.LoadProfile().has_value());
  EXPECT_EQ(profile.TotalPoints, 5000);
  profile.TotalPoints = 6000;
  // The changed total cannot be written. The save reports SaveRTB with the permission error, and
  // the file's bytes and permissions stay as they were.
  storage.SaveProfile(-1);
  ASSERT_EQ(reports.shown.size(), 1u);
  EXPECT_EQ(reports.shown[0].label, "SaveRTB");
  EXPECT_EQ(reports.shown[0].number, kErrPermission);
  EXPECT_EQ(ReadWholeFile(file), bytes);
  // Masking with perms::all compares only the permission bits and ignores any other bits of the
  // status.
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

// Loaded by its storage directly (no selection), a damaged file shows the reading's report and
// the profile's saves leave it alone.
TEST_F(LoadProfileTest, AFileThatDidNotLoadWholeIsNeverSavedOver) {
  WriteProfile(hero, {{107, "abc"}});
  const std::string bytes = ReadWholeFile(storage.ProfilesFolder() / "Hero.dat");
  storage.LoadProfile("Hero.dat");
  profile.ProfileName = "Hero.dat";
  storage.SaveProfile(-1);
  EXPECT_EQ(ReadWholeFile(storage.ProfilesFolder() / "Hero.dat"), bytes);
  // The refused save adds its own SaveProfile report after the reading's report, and the bytes on
  // disk do not change.
  ASSERT_EQ(reports.shown.size(), 2u);
  EXPECT_EQ(reports.shown[0].label, "DECompileHS");
  EXPECT_EQ(reports.shown[1].label, "SaveProfile");
}

// One profile is played by one running copy at a time.
TEST_F(LoadProfileTest, AProfileOpenInAnotherCopyIsNeitherLoadedNorDeleted) {
  WriteProfile(hero, {});
  Profile ann = hero;
  ann.ProfileName = "Ann.dat";
  WriteProfile(ann, {});
  const std::string bytes = ReadWholeFile(storage.ProfilesFolder() / "Hero.dat");

  Profile otherProfile;
  HiScoreList otherList;
  CollectedReports otherReports;
  TextStore otherStore;
  Random otherNoise{8};
  // A second Storage and select on the same game folder stand for another running copy. Its sorted
  // list is Ann.dat then Hero.dat, so index 1 is Hero.
  Storage otherStorage(folder, otherProfile, otherList, otherReports, otherStore, otherNoise);
  ProfileSelect other(otherStorage, otherProfile, otherList);
  other.Open();
  other.CSel = 1;  // Hero
  ASSERT_TRUE(other.LoadProfile().has_value());
  EXPECT_EQ(otherStorage.LockedProfile(), "Hero.dat");

  select.Open();
  select.CSel = IndexOf("Hero.dat");
  std::vector<std::string> told;
  const Tell tell = [&](const std::string& title, const std::string& text) {
    told.push_back(title + ": " + text);
  };
  // Hero is locked by the other copy, so loading tells the in-use message and reads nothing into
  // memory. The nullptr asker is never needed here.
  EXPECT_FALSE(select.LoadProfile(nullptr, tell).has_value());
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], "Profile in use: This profile is open in another copy of Kor-Vu.");
  EXPECT_EQ(profile.ProfileName, "Old.dat");
  EXPECT_EQ(profile.TotalPoints, 1);
  // Deleting is refused for the same reason, even when the answer is Yes. The refusal is told a
  // second time and the file keeps its bytes.
  select.DeleteProfile([](const std::string&, const std::string&) { return true; }, tell);
  EXPECT_EQ(told.size(), 2u);
  EXPECT_EQ(ReadWholeFile(storage.ProfilesFolder() / "Hero.dat"), bytes);

  // Another profile loads; once the other copy moves on, this one does too.
  select.CSel = IndexOf("Ann.dat");
  // Loading Ann takes her lock for this copy.
  ASSERT_TRUE(select.LoadProfile(nullptr, tell).has_value());
  other.CSel = 0;  // Ann, now held here
  // The other copy cannot take Ann, and its failed load keeps its own lock on Hero, which is told
  // as the third message.
  EXPECT_FALSE(other.LoadProfile(nullptr, tell).has_value());
  EXPECT_EQ(otherStorage.LockedProfile(), "Hero.dat");
  // Releasing Hero in the other copy is what lets this copy load him next.
  otherStorage.UnlockProfile();
  select.CSel = IndexOf("Hero.dat");
  // Changing to Hero moves this copy's lock off Ann, so the other copy's next try at Ann succeeds
  // and tells nothing more.
  ASSERT_TRUE(select.LoadProfile(nullptr, tell).has_value());
  EXPECT_EQ(profile.TotalPoints, 5000);
  EXPECT_EQ(storage.LockedProfile(), "Hero.dat");
  // Ann's lock went with the change: the other copy may have her now.
  other.CSel = 0;
  EXPECT_TRUE(other.LoadProfile(nullptr, tell).has_value());
  EXPECT_EQ(told.size(), 3u);
  // The lock files are not profiles.
  select.UpdFile1();
  EXPECT_EQ(select.File1, (std::vector<std::string>{"Ann.dat", "Hero.dat"}));
  EXPECT_TRUE(reports.shown.empty());
}

TEST_F(LoadProfileTest, MissingFileShowsItsReportAndTheProfileStaysReset) {
  WriteProfile(hero, {});
  select.Open();
  select.CSel = IndexOf("Hero.dat");
  // The file disappears after listing, so the load still hands off. It reports LoadProfile and
  // leaves a reset profile that carries the chosen name.
  fs::remove(storage.ProfilesFolder() / "Hero.dat");

  const auto handoff = select.LoadProfile();

  ASSERT_TRUE(handoff.has_value());
  ASSERT_EQ(reports.shown.size(), 1u);
  EXPECT_EQ(reports.shown[0].label, "LoadProfile");
  EXPECT_EQ(profile.ProfileName, "Hero.dat");
  EXPECT_EQ(profile.TotalPoints, 0);
  EXPECT_EQ(profile.TotalHands, 0);
  EXPECT_FALSE(profile.Saved.SGExists);
}

TEST_F(LoadProfileTest, NothingHappensWithoutASelection) {
  WriteProfile(hero, {});
  select.Open();
  // With no selection, nothing is loaded: the in-memory profile and the Ghost row stay.
  EXPECT_FALSE(select.LoadProfile().has_value());
  EXPECT_EQ(profile.ProfileName, "Old.dat");
  EXPECT_EQ(profile.TotalHands, 999);
  EXPECT_EQ(hiScores.HSNames[0], "Ghost");
}

// ---------------------------------------------------------------------------------------------
// Create!

class CreateTest : public ProfileSelectTest {
 protected:
  // The memory holds an old profile with a saved game and a hi-score row, and Open makes the
  // folders with an empty list, before any name is created.
  CreateTest() {
    profile.ProfileName = "Old.dat";
    profile.TotalPoints = 999;
    profile.BestScore = 5;
    profile.Saved.SGExists = true;
    profile.Saved.SGBestFile = "-000X11|";
    hiScores.AddHiScore(700, "Old", 2, 9, 1);
    select.Open();
  }
  // The identity source always returns 4321, so the new ProfileId and field 107 can be checked.
  // The box is passed by reference because creating writes the trimmed name back into it.
  CreateResult Create(std::string& box) {
    return CreateProfile(box, select, storage, profile, [] { return 4321.0; });
  }
  CreateResult Create(const std::string& name) {
    std::string box = name;
    return Create(box);
  }
};

// Every refusal below has the same title, is not critical, and writes nothing.
TEST_F(CreateTest, RefusesNamesThatCannotBeAFileName) {
  const std::string separators =
      "A profile name cannot contain any of these characters: / \\ < > : \" | ? *";
  const std::string control = "A profile name cannot contain control characters.";
  const std::string western =
      "A profile name can only use the letters, digits and signs of Western European alphabets.";
  const std::string dots = "A profile name cannot be made of dots alone.";
  const struct {
    std::string name;
    std::string message;
  } cases[] = {
      {"ABCDEFGHIJKLMNOP", "A profile name can have at most 15 characters."},
      {"\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9"
       "\u00E9",
       "A profile name can have at most 15 characters."},
      {"a/b", separators},
      {"a\\b", separators},
      {"a<b", separators},
      {"a>b", separators},
      {"a:b", separators},
      {"a\"b", separators},
      {"a|b", separators},
      {"a?b", separators},
      {"a*b", separators},
      {"a\tb", control},
      {"a\x7F"
       "b",
       control},
      {"a\u0081b", control},
      {"\u6F22\u5B57", western},  // CJK
      {"smile\U0001F600", western},
      {"\u00FFvonne", "A profile name cannot use the character \u00FF."},
      {".", dots},
      {"..", dots},
      {"...", dots},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CreateResult result = Create(c.name);
    EXPECT_FALSE(result.created);
    ASSERT_TRUE(result.message.has_value());
    EXPECT_EQ(result.message->text, c.message);
    EXPECT_EQ(result.message->title, "Cannot create new profile");
    EXPECT_FALSE(result.message->critical);
  }
  // No refusal wrote any file anywhere under the temporary root, and the memory profile and the
  // reports are unchanged.
  EXPECT_TRUE(AllFiles().empty());
  EXPECT_TRUE(select.File1.empty());
  EXPECT_EQ(profile.ProfileName, "Old.dat");
  EXPECT_EQ(profile.TotalPoints, 999);
  EXPECT_TRUE(reports.shown.empty());
}

// Only leading and trailing spaces are removed: the double space inside "Big  Cat" stays. Five
// accepted names leave five listed files.
TEST_F(CreateTest, AcceptsUpToFifteenCharactersAndTrimsOnlyTheEnds) {
  const struct {
    std::string typed;
    std::string trimmed;
  } cases[] = {
      {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO"},
      {"\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9",
       "\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9"
       "\u00E9"},
      {"   Big  Cat   ", "Big  Cat"},
      {" \u20ACuro \u0178s ", "\u20ACuro \u0178s"},
      {"a.b", "a.b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    std::string box = c.typed;
    const CreateResult result = Create(box);
    EXPECT_TRUE(result.created);
    EXPECT_FALSE(result.message.has_value());
    EXPECT_EQ(box, c.trimmed);
    EXPECT_TRUE(fs::exists(storage.ProfilesFolder() / (c.trimmed + ".dat")));
    EXPECT_EQ(profile.ProfileName, c.trimmed + ".dat");
  }
  EXPECT_EQ(select.File1.size(), 5u);
  EXPECT_TRUE(reports.shown.empty());
}

TEST_F(CreateTest, EmptyNameDoesNothing) {
  // A box of spaces only counts as empty. It is cleared, and nothing is shown or written.
  for (const char* typed : {"", "   "}) {
    std::string box = typed;
    const CreateResult result = Create(box);
    EXPECT_FALSE(result.created);
    EXPECT_FALSE(result.message.has_value());
    EXPECT_EQ(box, "");
  }
  EXPECT_TRUE(AllFiles().empty());
  EXPECT_EQ(profile.ProfileName, "Old.dat");
}

// Names are compared without regard to case, for é and É as well as ASCII, and after trimming, so
// "  Tiger " matches too.
TEST_F(CreateTest, RefusesANameTakenWithoutRegardToCase) {
  ASSERT_TRUE(Create("Tiger").created);
  ASSERT_TRUE(Create("\u00C9mile").created);
  for (const char* name : {"tiger", "TIGER", "  Tiger ", "\u00E9mile", "\u00C9MILE"}) {
    SCOPED_TRACE(name);
    std::string box = name;
    const CreateResult result = Create(box);
    EXPECT_FALSE(result.created);
    ASSERT_TRUE(result.message.has_value());
    EXPECT_EQ(result.message->text, "A Profile with that name already exists");
    EXPECT_EQ(result.message->title, "Cannot create new profile");
    EXPECT_FALSE(result.message->critical);
  }
  EXPECT_EQ(select.File1.size(), 2u);

  // New names join the list in its order, case aside.
  ASSERT_TRUE(Create("tiger2").created);
  ASSERT_TRUE(Create("apple").created);
  std::vector<std::string> plain;
  for (const std::string& file : select.File1) {
    // A byte of 0xC3 starts the UTF-8 form of É. Leaving out that name keeps only the ASCII names,
    // whose case-blind order is checked.
    if (file.find('\xC3') == std::string::npos) plain.push_back(file);
  }
  EXPECT_EQ(plain, (std::vector<std::string>{"apple.dat", "Tiger.dat", "tiger2.dat"}));
}

// Creating a profile writes its file, makes it the profile in memory and lists it. It does not
// write the hi-score list file.
TEST_F(CreateTest, NewFileHoldsFreshDefaultsAndTheListIsNotWritten) {
  const CreateResult result = Create("Tiger");
  ASSERT_TRUE(result.created);

  // The new profile is the one in memory, with its new identity.
  EXPECT_EQ(profile.ProfileName, "Tiger.dat");
  EXPECT_EQ(profile.ProfileId, 4321);
  EXPECT_EQ(profile.TotalPoints, 0);
  EXPECT_EQ(profile.BestScore, 0);
  EXPECT_FALSE(profile.Saved.SGExists);
  EXPECT_EQ(profile.Saved.SGBestFile, "");
  EXPECT_EQ(select.File1, std::vector<std::string>{"Tiger.dat"});
  EXPECT_FALSE(fs::exists(folder / "HSList.dat"));

  const std::string plain = PlainFile(storage.ProfilesFolder() / "Tiger.dat");
  // rfind with position 0 only matches at the start, so this checks that the plain text begins
  // with the header.
  EXPECT_EQ(plain.rfind("Kor-Vu Profile ", 0), 0u);
  const std::vector<std::string> f = SplitFields(plain);
  // Field 107 holds the identity from the fixed source, and field 109 the current revision 35.
  ASSERT_EQ(f.size(), 401u);
  EXPECT_EQ(f[0], "2.0");
  EXPECT_EQ(f[9], "0");    // BestScore
  EXPECT_EQ(f[24], "0");   // TotalPoints
  EXPECT_EQ(f[106], "0");  // BoardScale
  EXPECT_EQ(f[107], "4321");
  EXPECT_EQ(f[108], "0");
  EXPECT_EQ(f[109], "35");
  EXPECT_EQ(f[376], "0");
  EXPECT_EQ(f[386], "");
  EXPECT_EQ(f[400], "");

  // Loaded, it opens the totals pane.
  select.CSel = 0;
  const auto handoff = select.LoadProfile();
  ASSERT_TRUE(handoff.has_value());
  EXPECT_EQ(handoff->SwitchPane, 0);
  EXPECT_EQ(profile.ProfileId, 4321);
  EXPECT_TRUE(reports.shown.empty());
}

// Names become file names: blanks of every kind go from the ends, characters that show nothing
// and the names Windows keeps for its devices are refused, and a duplicate is one after that.
TEST_F(CreateTest, NamesAreTrimmedOfEveryBlankAndRefusedWhenTheyHideOrReserveSomething) {
  // Tiger exists first, so names that trim down to it count as duplicates.
  ASSERT_TRUE(Create("Tiger").created);
  const std::string invisible =
      "A profile name cannot contain invisible characters (such as a soft hyphen, a zero-width "
      "space or a direction mark).";
  const std::string blank = "A profile name can only use the ordinary space between its words.";
  const std::string reserved =
      "A profile name cannot be CON, PRN, AUX, NUL, COM1 to COM9 or LPT1 to LPT9: Windows keeps "
      "these names for its devices.";
  const std::string end = "A profile name cannot end with a dot or a space.";
  const std::string taken = "A Profile with that name already exists";
  const struct {
    std::string typed;
    std::string message;  // empty: created, under the name in file
    // Refused cases need no file name, so this member defaults to empty.
    std::string file = "";
  } cases[] = {
      {"\u00A0Ann\u3000", "", "Ann.dat"},           // no-break and ideographic spaces
      {"\u2003\t Bo\u202F\u205F\n", "", "Bo.dat"},  // em, narrow and mathematical spaces
      {"\u00A0Tiger\u2002", taken},
      {"TIGER\u3000", taken},
      {"Ti\u00ADger", invisible},  // soft hyphen
      {"Ti\u200Bger", invisible},  // zero-width space
      {"Ti\u200Cger", invisible},
      {"Ti\u200Dger", invisible},
      {"Ti\u2060ger", invisible},  // word joiner
      {"\uFEFFTiger", invisible},
      {"Ti\u200Eger", invisible},  // direction marks and embeddings
      {"Ti\u200Fger", invisible},
      {"Ti\u202Eger", invisible},
      {"Ti\u202Ager", invisible},
      {"Ti\u2066ger", invisible},
      {"Ti\u2069ger", invisible},
      {"Big\u00A0Cat", blank},  // looks like "Big Cat"
      {"con", reserved},
      {"CON", reserved},
      {"Nul", reserved},
      {"prn", reserved},
      {"aux", reserved},
      {"com1", reserved},
      {"COM9", reserved},
      {"lpt1", reserved},
      {"Lpt9", reserved},
      {"con.txt", reserved},
      {"nul.tar.gz", reserved},
      {"com\u00B9", reserved},
      {"COM0", "", "COM0.dat"},
      {"LPT10", "", "LPT10.dat"},
      {"console", "", "console.dat"},
      {"icon", "", "icon.dat"},
      {"Ann.", end},
      {"evil..", end},
      {"Mr. Ann", "", "Mr. Ann.dat"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const CreateResult result = Create(c.typed);
    if (c.message.empty()) {
      EXPECT_TRUE(result.created);
      EXPECT_FALSE(result.message.has_value());
      EXPECT_TRUE(fs::exists(storage.ProfilesFolder() / c.file));
    } else {
      EXPECT_FALSE(result.created);
      ASSERT_TRUE(result.message.has_value());
      EXPECT_EQ(result.message->text, c.message);
    }
  }
  // The list is sorted without regard to case, so COM0 falls between Bo and console.
  EXPECT_EQ(select.File1,
            (std::vector<std::string>{"Ann.dat", "Bo.dat", "COM0.dat", "console.dat", "icon.dat",
                                      "LPT10.dat", "Mr. Ann.dat", "Tiger.dat"}));
  EXPECT_TRUE(reports.shown.empty());
}

TEST_F(CreateTest, FilesAlreadyNamedSoStillLoadAndCountAsTaken) {
  Profile old;
  // The fixed source gives identity 55, so a successful load of each odd name shows in ProfileId.
  ResetProfile(old, [] { return 55.0; });
  // Files whose names Create would refuse are still listed and load under their names as they
  // stand.
  for (const char* name : {"con.dat", "Ti\u00ADger.dat", "\u00A0Pad\u00A0.dat", "dot..dat"}) {
    SCOPED_TRACE(name);
    old.ProfileName = name;
    WriteProfile(old, {});
    select.Open();
    select.CSel = IndexOf(name);
    const auto handoff = select.LoadProfile();
    ASSERT_TRUE(handoff.has_value());
    EXPECT_EQ(profile.ProfileName, name);
    EXPECT_EQ(profile.ProfileId, 55);
  }
  // The blanks around the name on disk are no different name.
  const CreateResult result = Create("Pad");
  EXPECT_FALSE(result.created);
  ASSERT_TRUE(result.message.has_value());
  EXPECT_EQ(result.message->text, "A Profile with that name already exists");
  EXPECT_TRUE(reports.shown.empty());
}

TEST_F(CreateTest, NoNameWritesOutsideTheProfilesFolder) {
  // These names try parent steps, absolute paths, drive prefixes, separators, control bytes,
  // all-dot names and device names.
  const char* names[] = {"../evil",      "../../evil", "..\\evil", "/tmp/evil", "sub/evil",
                         "C:evil",       ".",          "..",       "....",      " ../../x ",
                         "a\\..\\..\\b", "evil\x01",   "..evil",   "evil..",    ".evil",
                         "~/evil",       "$HOME",      "*",        "con",       "nul.txt"};
  for (const char* name : names)
    Create(name);
  // Paths are relative to the game folder, so any file outside it would start with "../". A slash
  // after the nine characters of "Profiles/" would mean a subfolder.
  for (const std::string& file : AllFiles()) {
    EXPECT_EQ(file.rfind("Profiles/", 0), 0u) << file;
    EXPECT_EQ(file.find('/', 9), std::string::npos) << file;
  }
  EXPECT_FALSE(fs::exists("/tmp/evil.dat"));
  // The names that are refused write nothing; the others are plain files in the folder.
  // Windows's device names and names ending in a dot are refused too.
  EXPECT_EQ(select.File1, (std::vector<std::string>{"$HOME.dat", "..evil.dat", ".evil.dat"}));
}

TEST_F(CreateTest, FailedWriteShowsTheWriteReportAndListsNoNewFile) {
  // Without the Profiles folder the write fails, and the write does not create the folder again.
  fs::remove_all(storage.ProfilesFolder());
  const CreateResult result = Create("Tiger");
  // Creation still reports true, so the window hides. The write's SaveRTB report is shown, and no
  // file is listed or found anywhere.
  EXPECT_TRUE(result.created);  // the window hides
  ASSERT_EQ(reports.shown.size(), 1u);
  EXPECT_EQ(reports.shown[0].label, "SaveRTB");
  EXPECT_TRUE(select.File1.empty());
  EXPECT_TRUE(AllFiles().empty());
}

}  // namespace
}  // namespace korvu
