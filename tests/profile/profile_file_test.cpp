// The profile file: its exact text, a full round trip, and what damaged or missing files and
// failed writes do.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/files.h"
#include "platform/random.h"
#include "profile/hi_scores.h"
#include "profile/profile.h"
#include "profile/profile_fields.h"
#include "profile/reports.h"
#include "profile/storage.h"
#include "profile/text_store.h"

namespace korvu {
namespace {

namespace fs = std::filesystem;

// The id that ResetProfile draws in these tests. A ProfileId still equal to it after a load means
// the id field was never read.
constexpr double kResetId = 4242;

// Reads the file in binary so the scrambled bytes come back unchanged. If the file cannot be
// opened, the result is empty.
std::string RawBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Splits on '\n'. getline drops the newline, and a last line without one is still kept.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// The text of a profile file: a header and then each field after a backslash, with the closing
// backslash the reader needs to take the last one.
std::string FileText(const std::vector<std::string>& fields) {
  std::string text = "Kor-Vu Profile 01/01/2026 00:00:00...File Begins>> ";
  for (const std::string& f : fields)
    text += "\\" + f;
  return text + "\\";
}

// Every profile variable as text, so two profiles compare with a readable difference.
std::string Describe(const Profile& p) {
  // Seventeen significant digits make any two different doubles print differently, so a one-bit
  // change in a loaded number shows in the comparison.
  std::ostringstream out;
  out.precision(17);
  out << "ProfileName=\"" << p.ProfileName << "\"\n";
  for (const ProfileField& field : kProfileFields) {
    out << field.name << "=";
    // WithStored hands over the member's value. Strings are quoted and every numeric kind is
    // printed as a double, so both profiles are described the same way.
    WithStored(p, field.member, [&](const auto& value) {
      if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
        out << "\"" << value << "\"\n";
      } else {
        out << static_cast<double>(value) << "\n";
      }
    });
  }
  for (const LevelField& levels : kLevelFields) {
    for (int i = 0; i < kLevelSlots; ++i)
      out << levels.name << "(" << i << ")=" << (p.*levels.member)[i] << "\n";
  }
  // Both grids are listed side by side, cell text then mark, for every column and row.
  const SavedGame& sg = p.Saved;
  for (int c = 0; c < 10; ++c) {
    for (int r = 0; r < 10; ++r)
      out << "SG(" << c << "," << r << ")=" << sg.SGGrid[c][r] << "/" << sg.SGGridSpcl[c][r]
          << "\n";
  }
  return out.str();
}

// A profile with every variable set to a value of its own and a saved game in progress.
Profile PlayedProfile() {
  Profile p;
  // The name is held in UTF-8 (ë as C3 AB). The round trip checks that it comes back the same.
  p.ProfileName = "Zo\xC3\xAB.dat";
  p.ProfileId = 7654321;
  p.ProfileMinor = 9;
  p.ProfileRevision = 99;
  p.BoardScale = 1.37;
  double* numbers[] = {
      &p.TotalPoints,        &p.TotalHands,      &p.TotalTime,     &p.TotalEchoUps,
      &p.TotalLevelUps,      &p.GamesStarted,    &p.GamesFinished, &p.TotalTargets2,
      &p.TotalTargets3,      &p.TotalTargets4,   &p.TotalTargets5, &p.TotalGreatMoves,
      &p.TotalPerfectStarts, &p.TotalExcellents, &p.TotalKorVus,   &p.BestScore,
      &p.MostHands,          &p.HighestTarget,   &p.LongestGame,   &p.LargestEcho,
      &p.BestHandScore,      &p.SumScores,       &p.SumHands,      &p.SumTargets,
  };
  // Each counter gets its own value (11, 12, ...) in list order, so a field read into the wrong
  // variable shows up. Several are overwritten just below.
  double v = 11;
  for (double* n : numbers)
    *n = v++;
  // The value is above the 32-bit range, so the test checks that a large total is written in full
  // (field 24).
  p.TotalPoints = 123456789012;
  p.HighestLevel = 7.43;
  p.SumLevels = 123.07;
  p.LargestEcho = 2.25;
  p.BestHand = "0102030405";
  for (int i = 0; i < 25; ++i) {
    p.LvRecords[i] = 1000 + i;
    p.LvTotals[i] = 5000 + 3 * i;
    p.LvCounts[i] = 1 + i;
  }
  SavedGame& sg = p.Saved;
  sg.SGExists = true;
  sg.SGDate = "7th March '26";
  static constexpr const char* kMarks[] = {"", "M", "b", "B"};
  for (int c = 0; c < 10; ++c) {
    for (int r = 0; r < 10; ++r) {
      // Cells where (c + r) % 7 == 0 hold "x". The rest hold two digits, for example column 0, row
      // 1 gives "02".
      sg.SGGrid[c][r] = (c + r) % 7 == 0 ? "x" : std::to_string(c % 5) + std::to_string(r % 5 + 1);
      // The marks cycle through all four values, the empty one included, so every kind of mark is
      // saved and read back.
      sg.SGGridSpcl[c][r] = kMarks[(3 * c + r) % 4];
    }
  }
  sg.SGScore = 45678;
  sg.SGLv = 6;
  sg.SGExp = 312.5;
  sg.SGNLv = 420;
  sg.SGTargetProg = 4;
  sg.SGTString = "1112131415";
  sg.SGEchoMultiplier = 3;
  sg.SGEchoProg = 2;
  sg.SGHandsMade = 87;
  sg.SGLvBestHand = "2122";
  sg.SGLvBestScore = 960;
  sg.SGLvScore = 2890;
  sg.SGEchoPrevScore = 4;  // the tiles of the previous hand, 0 to 5
  sg.SGGameTime = 1234;
  sg.SGHasExcellent = 1;
  // The UTF-8 ë and euro sign must come out as the single code-page bytes EB and 80 in the file
  // (field 386).
  sg.SGBestFile = "-Zo\xC3\xAB|H0002|11121314|\xE2\x82\xAC|";
  return p;
}

class ProfileFileTest : public ::testing::Test {
 protected:
  // Each fixture gets a fresh folder with an empty Profiles subfolder. The clock is fixed at
  // 9:05:04 on 7 March 2026 (tm_mon counts from 0), so the header date is known.
  ProfileFileTest() {
    fs::remove_all(folder);
    fs::create_directories(folder / "Profiles");
    ResetProfile(profile, [] { return kResetId; });
    storage.Now = [] {
      std::tm t{};
      t.tm_year = 2026 - 1900;
      t.tm_mon = 2;
      t.tm_mday = 7;
      t.tm_hour = 9;
      t.tm_min = 5;
      t.tm_sec = 4;
      return t;
    };
  }
  ~ProfileFileTest() override { fs::remove_all(folder); }

  // Puts a plain text into a profile file as the store writes it.
  void WriteProfileText(const std::string& name, const std::string& text) {
    // A separate TextStore is used so the fixture's own store keeps its text.
    TextStore writer;
    writer.RTB = text;
    writer.SaveRTB(folder / "Profiles" / name);
  }
  std::string PlainFile(const std::string& name) {
    return Unscramble(RawBytes(folder / "Profiles" / name), kFileKey);
  }
  // 401 fields that load without complaint, with values that show which were read.
  static std::vector<std::string> GoodFields() {
    // The values sit at the positions the later tests read: 4 is LargestEcho, 106 to 109 are
    // scale, id, minor and revision, 110 is the first grid cell, 369 the echo multiplier, 376
    // SGExists, and 386 SGBestFile. All other fields are empty texts.
    std::vector<std::string> f(401);
    f[0] = "2.0";
    f[4] = "77";
    f[106] = "1.5";
    f[107] = "7654321";
    f[108] = "3";
    f[109] = "36";
    f[110] = "31";
    f[369] = "4";
    f[376] = "1";
    f[377] = "6";
    f[386] = "log";
    return f;
  }

  // The process id plus a running count gives each fixture instance, and each test process running
  // at once, a folder of its own.
  static fs::path NewFolder() {
    static int count = 0;
    return fs::temp_directory_path() /
           ("korvu-profile-file-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
  }

  fs::path folder = NewFolder();
  Profile profile;
  HiScoreList hiScores;
  CollectedReports reports;
  TextStore store;
  Random noise{7};
  // Declared last, so the folder and every object it refers to already exist when it is built.
  Storage storage{folder, profile, hiScores, reports, store, noise};
};

TEST_F(ProfileFileTest, AFreshProfileIsWrittenAsTheFieldTableSays) {
  profile.ProfileName = "Ann.dat";
  ResetProfile(profile, [] { return 1234567.0; });
  storage.SaveProfile(-1);  // the clock says 7 March 2026, 09:05:04

  std::vector<std::string> f(401);
  f[0] = "2.0";  // program version, major.minor
  for (int i = 1; i <= 105; ++i)
    f[i] = "0";        // 1-3 fixed, then every total, record, sum and level statistic
  f[106] = "0";        // BoardScale
  f[107] = "1234567";  // ProfileId
  // These two fields hold the running program's minor version and revision, not the values held in
  // the profile.
  f[108] = "0";        // minor version of the program
  f[109] = "35";       // its revision
  // 110-309: the saved grid, empty; 310-368 empty.
  for (int i = 369; i <= 377; ++i)
    f[i] = "0";
  f[378] = "";  // SGLvBestHand
  for (int i = 379; i <= 382; ++i)
    f[i] = "0";
  f[383] = "";   // SGDate
  f[384] = "";   // SGTString
  f[385] = "0";  // SGTargetProg
  f[386] = "";   // SGBestFile
  // Unlike FileText, the written text has no closing backslash.
  std::string expected = "Kor-Vu Profile 07/03/2026 09:05:04...File Begins>> ";
  for (const std::string& field : f)
    expected += "\\" + field;

  EXPECT_TRUE(reports.shown.empty());
  EXPECT_EQ(PlainFile("Ann.dat"), expected);
  // The count is one backslash before each of the 401 fields and none after the last.
  EXPECT_EQ(std::count(expected.begin(), expected.end(), '\\'), 401);
  EXPECT_EQ(RawBytes(folder / "Profiles" / "Ann.dat"), Scramble(expected, kFileKey));
  // -1 leaves the hi-score list alone.
  EXPECT_FALSE(fs::exists(folder / "HSList.dat"));
}

TEST_F(ProfileFileTest, SavingWithTheDefaultArgumentAlsoWritesTheHiScoreList) {
  profile.ProfileName = "Ann.dat";
  storage.SaveProfile();
  EXPECT_TRUE(fs::exists(folder / "Profiles" / "Ann.dat"));
  EXPECT_TRUE(fs::exists(folder / "HSList.dat"));
  EXPECT_TRUE(reports.shown.empty());
}

TEST_F(ProfileFileTest, EveryVariableAndTheSavedGameSurviveSaveAndLoad) {
  const Profile played = PlayedProfile();
  profile = played;
  storage.SaveProfile(-1);
  ASSERT_TRUE(reports.shown.empty());

  // Fields sit where the table puts them, texts in the file's code page.
  const std::string plain = PlainFile("Zo\xC3\xAB.dat");
  std::vector<std::string> fields;
  // Each field runs from just after a backslash to the next one, and the last field runs to the
  // end of the text. The header before the first backslash is not kept.
  for (std::size_t at = plain.find('\\'), next; at != std::string::npos; at = next) {
    next = plain.find('\\', at + 1);
    fields.push_back(plain.substr(at + 1, next == std::string::npos ? next : next - at - 1));
  }
  ASSERT_EQ(fields.size(), 401u);
  EXPECT_EQ(fields[5], "0102030405");
  EXPECT_EQ(fields[24], "123456789012");
  EXPECT_EQ(fields[31], "1");     // LvCounts(0)
  EXPECT_EQ(fields[80], "1024");  // LvRecords(24)
  EXPECT_EQ(fields[81], "5000");  // LvTotals(0)
  EXPECT_EQ(fields[106], "1.37");
  EXPECT_EQ(fields[112], played.Saved.SGGrid[0][1]);  // column 0 top to bottom first
  EXPECT_EQ(fields[131], played.Saved.SGGridSpcl[1][0]);
  EXPECT_EQ(fields[309], played.Saved.SGGridSpcl[9][9]);
  EXPECT_EQ(fields[376], "1");
  EXPECT_EQ(fields[386], "-Zo\xEB|H0002|11121314|\x80|");

  Profile loaded;
  // The name is set before loading to show that the load leaves ProfileName to the caller. The
  // reset with id 1 makes an unread field visible.
  loaded.ProfileName = "Kept by the caller.dat";
  ResetProfile(loaded, [] { return 1.0; });
  TextStore otherStore;
  CollectedReports otherReports;
  Storage reader(folder, loaded, hiScores, otherReports, otherStore, noise);
  reader.LoadProfile("Zo\xC3\xAB.dat");

  Profile expected = played;
  expected.ProfileName = "Kept by the caller.dat";
  // The version fields say which program saved the file.
  expected.ProfileMinor = kVersionMinor;
  expected.ProfileRevision = kVersionRevision;
  EXPECT_TRUE(otherReports.shown.empty());
  EXPECT_EQ(Describe(loaded), Describe(expected));
}

// Every fractional field is written with a point under a comma-decimal locale and reads back
// equal; a file an earlier build wrote there with commas reads back the same values.
TEST_F(ProfileFileTest, FractionalFieldsKeepTheirPointUnderACommaLocale) {
  struct Case {
    // This points to a function that returns a reference to the variable. The same case can then
    // set the value before saving and read it after loading.
    double& (*of)(Profile&);
    int field;
    double value;
    const char* text;
  };
  const Case cases[] = {
      {[](Profile& p) -> double& { return p.LargestEcho; }, 4, 1.15, "1.15"},
      {[](Profile& p) -> double& { return p.HighestLevel; }, 8, 7.43, "7.43"},
      {[](Profile& p) -> double& { return p.SumLevels; }, 17, 123.07, "123.07"},
      {[](Profile& p) -> double& { return p.BoardScale; }, 106, 1.37, "1.37"},
      {[](Profile& p) -> double& { return p.Saved.SGEchoMultiplier; }, 369, 1.3225, "1.3225"},
      {[](Profile& p) -> double& { return p.Saved.SGExp; }, 372, 312.5, "312.5"},
  };
  for (const Case& c : cases)
    c.of(profile) = c.value;
  profile.ProfileName = "Comma.dat";

  // The current numeric locale is kept so it can be restored after the comma-decimal part.
  const std::string old = std::setlocale(LC_NUMERIC, nullptr);
  ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr)
      << "the locale de_DE.UTF-8 is missing (scripts/setup makes it)";
  storage.SaveProfile(-1);
  const std::string plain = PlainFile("Comma.dat");
  std::vector<std::string> fields;
  for (std::size_t at = plain.find('\\'), next; at != std::string::npos; at = next) {
    next = plain.find('\\', at + 1);
    fields.push_back(plain.substr(at + 1, next == std::string::npos ? next : next - at - 1));
  }
  Profile loaded;
  TextStore otherStore;
  Storage reader(folder, loaded, hiScores, reports, otherStore, noise);
  reader.LoadProfile("Comma.dat");

  // The same file as an earlier build wrote it under this locale.
  std::vector<std::string> commaFields = fields;
  for (const Case& c : cases) {
    std::string text = c.text;
    // Writing each fractional value with a comma gives a file like the one an earlier build wrote
    // under this locale.
    std::replace(text.begin(), text.end(), '.', ',');
    commaFields[static_cast<std::size_t>(c.field)] = text;
  }
  WriteProfileText("Damaged.dat", FileText(commaFields));
  Profile damaged;
  Storage damagedReader(folder, damaged, hiScores, reports, otherStore, noise);
  damagedReader.LoadProfile("Damaged.dat");
  // The locale is put back before the checks, so a failed expectation does not leave it set for
  // later tests.
  std::setlocale(LC_NUMERIC, old.c_str());

  ASSERT_TRUE(reports.shown.empty());
  ASSERT_EQ(fields.size(), 401u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(fields[static_cast<std::size_t>(c.field)], c.text);
    EXPECT_EQ(c.of(loaded), c.value);
    EXPECT_EQ(c.of(damaged), c.value);
  }
}

TEST_F(ProfileFileTest, AFileOf99CharactersIsIgnoredAndOneOf100IsRead) {
  // A full profile read first: a short file must not let its values through.
  profile = PlayedProfile();
  storage.SaveProfile(-1);
  // Loading a full profile first means any value a short file let through would differ from the
  // reset state.
  storage.LoadProfile("Zo\xC3\xAB.dat");

  const std::string body = "\\2.0\\0\\0\\0\\77\\";
  for (const std::size_t size : {99u, 100u}) {
    SCOPED_TRACE(size);
    ResetProfile(profile, [] { return kResetId; });
    // 'H' padding before the body brings the whole text to exactly the tested size.
    WriteProfileText("Short.dat", std::string(size - body.size(), 'H') + body);
    storage.LoadProfile("Short.dat");
    EXPECT_TRUE(reports.shown.empty());
    if (size == 99) {
      // The expected state is built the same way as the profile's own: the loaded name and saved
      // game, then the same reset. Equality therefore shows that the 99-character file changed
      // nothing.
      EXPECT_EQ(Describe(profile), [] {
        Profile reset;
        reset.ProfileName = "Zo\xC3\xAB.dat";
        reset.Saved = PlayedProfile().Saved;
        ResetProfile(reset, [] { return kResetId; });
        return Describe(reset);
      }());
    } else {
      EXPECT_EQ(profile.LargestEcho, 77);
      // The fields the file does not hold read as empty texts.
      EXPECT_EQ(profile.BestScore, 0);
      EXPECT_EQ(profile.ProfileId, 0);
      EXPECT_EQ(profile.BestHand, "");
      EXPECT_FALSE(profile.Saved.SGExists);
      EXPECT_EQ(profile.Saved.SGGrid[0][0], "");
    }
  }
}

TEST_F(ProfileFileTest, MoreThan501FieldsShowTheLoadProfileReportAndReadNothing) {
  std::vector<std::string> f = GoodFields();
  // 501 fields fill indices 0 to 500, the most that loads without a report.
  f.resize(501, "0");
  f[500] = "last";
  WriteProfileText("Full.dat", FileText(f));
  storage.LoadProfile("Full.dat");
  EXPECT_TRUE(reports.shown.empty());
  EXPECT_EQ(profile.LargestEcho, 77);

  ResetProfile(profile, [] { return kResetId; });
  f.push_back("one too many");
  WriteProfileText("Over.dat", FileText(f));
  storage.LoadProfile("Over.dat");
  ASSERT_EQ(reports.shown.size(), 1u);
  const FatalReport& r = reports.shown[0];
  EXPECT_EQ(r.label, "LoadProfile");
  EXPECT_EQ(r.number, 9);
  EXPECT_EQ(r.Title(), "Error 9");
  const std::vector<std::string> lines = Lines(r.Text());
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[2], "Error Subscript out of range");
  EXPECT_EQ(lines[4], "LoadProfile");
  EXPECT_EQ(lines[6], "We STRONLY recommend closing Kor-Vu immediately. Do you want to close?");
  // Fields 0 to 500 were taken, but none reached the variables.
  EXPECT_EQ(storage.ProfileFields[500], "last");
  EXPECT_EQ(profile.LargestEcho, 0);
  EXPECT_EQ(profile.ProfileId, kResetId);
}

TEST_F(ProfileFileTest, ANonNumberInAStrictFieldStopsTheReadingThere) {
  // Control: the good file reads whole.
  WriteProfileText("Good.dat", FileText(GoodFields()));
  storage.LoadProfile("Good.dat");
  EXPECT_TRUE(reports.shown.empty());
  EXPECT_EQ(profile.ProfileRevision, 36);
  EXPECT_TRUE(profile.Saved.SGExists);

  // Each case breaks one strict field. Fields before it hold GoodFields values and later ones keep
  // the reset state. For example, a bad 107 keeps BoardScale 1.5 but leaves ProfileId at kResetId.
  const struct {
    int field;
    double boardScale, profileId, minor, revision;
    const char* grid00;
    double echoMultiplier;
  } kCases[] = {
      {106, 0, kResetId, 0, 0, "", 0},     {107, 1.5, kResetId, 0, 0, "", 0},
      {108, 1.5, 7654321, 0, 0, "", 0},    {109, 1.5, 7654321, 3, 0, "", 0},
      {376, 1.5, 7654321, 3, 36, "31", 4},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.field);
    reports.shown.clear();
    // A new Profile and reset stop values from the previous case from hiding a field that was not
    // read.
    profile = Profile();
    ResetProfile(profile, [] { return kResetId; });
    std::vector<std::string> f = GoodFields();
    f[c.field] = "abc";
    WriteProfileText("Bad.dat", FileText(f));
    storage.LoadProfile("Bad.dat");

    ASSERT_EQ(reports.shown.size(), 1u);
    EXPECT_EQ(reports.shown[0].label, "DECompileHS");
    EXPECT_EQ(Lines(reports.shown[0].Text()).back(),
              "We recommend closing Kor-Vu immediately. Do you want to close?");
    EXPECT_EQ(profile.LargestEcho, 77);
    EXPECT_EQ(profile.BoardScale, c.boardScale);
    EXPECT_EQ(profile.ProfileId, c.profileId);
    EXPECT_EQ(profile.ProfileMinor, c.minor);
    EXPECT_EQ(profile.ProfileRevision, c.revision);
    EXPECT_EQ(profile.Saved.SGGrid[0][0], c.grid00);
    EXPECT_EQ(profile.Saved.SGEchoMultiplier, c.echoMultiplier);
    EXPECT_FALSE(profile.Saved.SGExists);
    EXPECT_EQ(profile.Saved.SGLv, 0);
    EXPECT_EQ(profile.Saved.SGBestFile, "");
  }
}

TEST_F(ProfileFileTest, ShortTextsInStrictFieldsReadTheirLeadingNumber) {
  std::vector<std::string> f = GoodFields();
  f[106] = "ab";
  // Two-character texts read their leading number: "ab" gives 0, "7x" gives 7, and "1z" gives 1.
  // Reading goes on to field 386, as SGBestFile "log" shows.
  f[107] = "7x";
  f[376] = "1z";
  WriteProfileText("Odd.dat", FileText(f));
  storage.LoadProfile("Odd.dat");
  EXPECT_TRUE(reports.shown.empty());
  EXPECT_EQ(profile.BoardScale, 0);
  EXPECT_EQ(profile.ProfileId, 7);
  EXPECT_TRUE(profile.Saved.SGExists);
  EXPECT_EQ(profile.Saved.SGBestFile, "log");
}

TEST_F(ProfileFileTest, ANonNumberInAnOrdinaryNumericFieldReadsAsZero) {
  std::vector<std::string> f = GoodFields();
  f[9] = "lots";    // BestScore
  // A longer text that is not a number as a whole reads as 0, not as its leading 12.
  f[24] = "12abc";  // TotalPoints
  f[30] = "600";    // TotalTime
  f[40] = "n/a";    // LvCounts(9)
  f[41] = "5";      // LvCounts(10)
  f[382] = "many";  // SGScore
  f[383] = "7th March '26";
  WriteProfileText("Damaged.dat", FileText(f));
  // Setting 99 beforehand shows that the bad field writes 0, not that the variable was left alone.
  profile.BestScore = 99;
  storage.LoadProfile("Damaged.dat");
  EXPECT_TRUE(reports.shown.empty());
  EXPECT_EQ(profile.BestScore, 0);
  EXPECT_EQ(profile.TotalPoints, 0);
  EXPECT_EQ(profile.TotalTime, 600);
  EXPECT_EQ(profile.LvCounts[9], 0);
  EXPECT_EQ(profile.LvCounts[10], 5);
  EXPECT_EQ(profile.Saved.SGScore, 0);
  EXPECT_EQ(profile.Saved.SGDate, "7th March '26");
  EXPECT_EQ(profile.ProfileId, 7654321);
  EXPECT_TRUE(profile.Saved.SGExists);
}

TEST_F(ProfileFileTest, AMissingFileShowsTheLoadProfileReportAndKeepsTheVariables) {
  profile.ProfileName = "Gone.dat";
  const std::string before = Describe(profile);
  storage.LoadProfile("Gone.dat");
  ASSERT_EQ(reports.shown.size(), 1u);
  EXPECT_EQ(reports.shown[0].label, "LoadProfile");
  // A missing file gives error 53, and every variable, the name included, keeps its value.
  EXPECT_EQ(reports.shown[0].number, 53);
  EXPECT_EQ(Describe(profile), before);
}

TEST_F(ProfileFileTest, SavingIntoAMissingFolderShowsTheSaveRTBReportWordForWord) {
  fs::remove_all(folder / "Profiles");
  profile = PlayedProfile();
  storage.SaveProfile(-1);

  // The failed write leaves nothing behind, and with -1 no list file is written either.
  EXPECT_FALSE(fs::exists(folder / "Profiles"));
  EXPECT_TRUE(fs::is_empty(folder));
  ASSERT_EQ(reports.shown.size(), 1u);
  const FatalReport& r = reports.shown[0];
  EXPECT_EQ(r.label, "SaveRTB");
  EXPECT_EQ(r.Title(), "Error 76");
  const std::vector<std::string> expected = {
      std::string("We're sorry but there has been a fatal error in Kor-Vu. We would be very "
                  "greatful if you could PrintScreen this error message and send it to ") +
          kContactAddress + ".",
      "",
      "Error Path not found",
      "Kor-Vu",
      "SaveRTB",
      "",
      "We recommend closing Kor-Vu immediately. Do you want to close?",
  };
  EXPECT_EQ(Lines(r.Text()), expected);
}

}  // namespace
}  // namespace korvu
