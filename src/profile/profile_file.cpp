// The profile file: a header, then 401 fields each after a backslash, scrambled by the store.
#include <cmath>

#include "platform/cp1252.h"
#include "platform/files.h"
#include "profile/num_val.h"
#include "profile/storage.h"

namespace korvu {

namespace {

// A text field in the file's code page; a backslash would end the field early.
std::string ToFile(const std::string& text) {
  std::string bytes = Utf8ToCp1252Lossy(text);
  for (char& c : bytes) {
    if (c == '\\') c = '/';
  }
  return bytes;
}

}  // namespace

std::string ShortDate(const std::tm& when) {
  char buf[32];
  std::strftime(buf, sizeof buf, "%d/%m/%Y", &when);
  return buf;
}

std::string TimeText(const std::tm& when) {
  char buf[32];
  std::strftime(buf, sizeof buf, "%H:%M:%S", &when);
  return buf;
}

std::string StrDate(const std::tm& when) {
  static constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};
  const int d = when.tm_mday;
  std::string suffix = "th";
  if (d % 10 == 1) suffix = "st";
  if (d % 10 == 2) suffix = "nd";
  if (d % 10 == 3) suffix = "rd";
  if (d >= 10 && d <= 19) suffix = "th";
  const int year = (when.tm_year + 1900) % 100;
  const std::string yy = (year < 10 ? "0" : "") + std::to_string(year);
  return std::to_string(d) + suffix + " " + kMonths[std::clamp(when.tm_mon, 0, 11)] + " '" + yy;
}

std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

double FieldNumber(const std::string& text) {
  try {
    return NumVal(text);
  } catch (const ConversionError&) {
    return 0;
  }
}

Storage::Storage(std::filesystem::path folder, Profile& profile, HiScoreList& hiScores,
                 Reports& reports, TextStore& store, Random& noise)
    : m_folder(std::move(folder)),
      m_profile(profile),
      m_hiScores(hiScores),
      m_reports(reports),
      m_store(store),
      m_noise(noise) {}

void Storage::Report(const std::string& label, int number, const std::string& description) {
  m_reports.Fatal({label, number, description});
}

bool Storage::TrySaveRTB(const std::filesystem::path& path) {
  try {
    m_store.SaveRTB(path);
    return true;
  } catch (const FileError& e) {
    Report("SaveRTB", e.number(), e.what());
    return false;
  }
}

void Storage::CompileHS() {
  const Profile& p = m_profile;
  auto& f = ProfileFields;
  for (int i = 0; i < kProfileFieldsWritten; ++i)
    f[i].clear();
  f[0] = std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor);
  f[1] = f[2] = f[3] = "0";
  const double numbers[] = {p.LargestEcho,   0,  // 5 is BestHand, a text
                            p.MostHands,     p.BestHandScore,
                            p.HighestLevel,  p.BestScore,
                            p.HighestTarget, p.LongestGame,
                            p.TotalEchoUps,  p.TotalExcellents,
                            p.GamesFinished, p.TotalGreatMoves,
                            p.SumHands,      p.SumLevels,
                            p.SumScores,     p.SumTargets,
                            p.GamesStarted,  p.TotalHands,
                            p.TotalLevelUps, p.TotalPerfectStarts,
                            p.TotalPoints,   p.TotalTargets2,
                            p.TotalTargets3, p.TotalTargets4,
                            p.TotalTargets5, p.TotalKorVus,
                            p.TotalTime};
  for (int i = 0; i < 27; ++i)
    f[4 + i] = NumText(numbers[i]);
  f[5] = ToFile(p.BestHand);
  for (int i = 0; i < 25; ++i) {
    f[31 + i] = NumText(p.LvCounts[i]);
    f[56 + i] = NumText(p.LvRecords[i]);
    f[81 + i] = NumText(p.LvTotals[i]);
  }
  f[106] = NumText(p.BoardScale);
  f[107] = NumText(p.ProfileId);
  f[108] = std::to_string(kVersionMinor);
  f[109] = std::to_string(kVersionRevision);
  const SavedGame& sg = p.Saved;
  for (int j = 0; j < 100; ++j) {
    f[110 + 2 * j] = ToFile(sg.SGGrid[j / 10][j % 10]);
    f[111 + 2 * j] = ToFile(sg.SGGridSpcl[j / 10][j % 10]);
  }
  f[369] = NumText(sg.SGEchoMultiplier);
  f[370] = NumText(sg.SGEchoPrevScore);
  f[371] = NumText(sg.SGEchoProg);
  f[372] = NumText(sg.SGExp);
  f[373] = NumText(sg.SGGameTime);
  f[374] = NumText(sg.SGHandsMade);
  f[375] = NumText(sg.SGHasExcellent);
  f[376] = sg.SGExists ? "1" : "0";
  f[377] = NumText(sg.SGLv);
  f[378] = ToFile(sg.SGLvBestHand);
  f[379] = NumText(sg.SGLvBestScore);
  f[380] = NumText(sg.SGLvScore);
  f[381] = NumText(sg.SGNLv);
  f[382] = NumText(sg.SGScore);
  f[383] = ToFile(sg.SGDate);
  f[384] = ToFile(sg.SGTString);
  f[385] = NumText(sg.SGTargetProg);
  f[386] = ToFile(sg.SGBestFile);
}

void Storage::DECompileHS() {
  Profile& p = m_profile;
  const auto& f = ProfileFields;
  const auto text = [&](int i) { return Cp1252ToUtf8(f[i]); };
  double* numbers[] = {&p.LargestEcho,   nullptr,
                       &p.MostHands,     &p.BestHandScore,
                       &p.HighestLevel,  &p.BestScore,
                       &p.HighestTarget, &p.LongestGame,
                       &p.TotalEchoUps,  &p.TotalExcellents,
                       &p.GamesFinished, &p.TotalGreatMoves,
                       &p.SumHands,      &p.SumLevels,
                       &p.SumScores,     &p.SumTargets,
                       &p.GamesStarted,  &p.TotalHands,
                       &p.TotalLevelUps, &p.TotalPerfectStarts,
                       &p.TotalPoints,   &p.TotalTargets2,
                       &p.TotalTargets3, &p.TotalTargets4,
                       &p.TotalTargets5, &p.TotalKorVus,
                       &p.TotalTime};
  try {
    for (int i = 0; i < 27; ++i) {
      if (numbers[i]) *numbers[i] = FieldNumber(f[4 + i]);
    }
    p.BestHand = text(5);
    for (int i = 0; i < 25; ++i) {
      p.LvCounts[i] = FieldNumber(f[31 + i]);
      p.LvRecords[i] = FieldNumber(f[56 + i]);
      p.LvTotals[i] = FieldNumber(f[81 + i]);
    }
    // These five are read strictly: a field that is no number stops the reading here.
    p.BoardScale = NumVal(f[106]);
    p.ProfileId = NumVal(f[107]);
    p.ProfileMinor = NumVal(f[108]);
    p.ProfileRevision = NumVal(f[109]);
    SavedGame& sg = p.Saved;
    for (int j = 0; j < 100; ++j) {
      sg.SGGrid[j / 10][j % 10] = text(110 + 2 * j);
      sg.SGGridSpcl[j / 10][j % 10] = text(111 + 2 * j);
    }
    sg.SGEchoMultiplier = FieldNumber(f[369]);
    sg.SGEchoPrevScore = FieldNumber(f[370]);
    sg.SGEchoProg = FieldNumber(f[371]);
    sg.SGExp = FieldNumber(f[372]);
    sg.SGGameTime = FieldNumber(f[373]);
    sg.SGHandsMade = FieldNumber(f[374]);
    sg.SGHasExcellent = FieldNumber(f[375]);
    sg.SGExists = NumVal(f[376]) == 1;
    sg.SGLv = FieldNumber(f[377]);
    sg.SGLvBestHand = text(378);
    sg.SGLvBestScore = FieldNumber(f[379]);
    sg.SGLvScore = FieldNumber(f[380]);
    sg.SGNLv = FieldNumber(f[381]);
    sg.SGScore = FieldNumber(f[382]);
    sg.SGDate = text(383);
    sg.SGTString = text(384);
    sg.SGTargetProg = FieldNumber(f[385]);
    sg.SGBestFile = text(386);
  } catch (const ConversionError& e) {
    Report("DECompileHS", kErrTypeMismatch, "Type mismatch");
  }
  // Whatever was read, even up to a field that stopped the reading, is in range from here on.
  ClampProfile(p);
}

void Storage::SaveProfile(int keepHiScores) {
  try {
    const std::tm now = Now();
    std::string text =
        "Kor-Vu Profile " + ShortDate(now) + " " + TimeText(now) + "...File Begins>> ";
    CompileHS();
    for (int i = 0; i < kProfileFieldsWritten; ++i)
      text += "\\" + ProfileFields[i];
    m_store.RTB = std::move(text);
    TrySaveRTB(ProfilesFolder() / m_profile.ProfileName);
    if (keepHiScores == 0) SaveHSList();
  } catch (const std::exception& e) {
    Report("SaveProfile", kErrFileAccess, e.what());
  }
}

void Storage::LoadProfile(const std::string& fileName) {
  try {
    m_store.LoadRTB(ProfilesFolder() / fileName);
  } catch (const FileError& e) {
    Report("LoadProfile", e.number(), e.what());
    return;
  }
  m_hiScores.CountHS();
  LoadProfileText(m_store.RTB);
}

void Storage::LoadProfileText(const std::string& text) {
  if (text.size() < 100) return;
  // Fields a short file does not hold read as empty texts, never as leftovers of an earlier
  // file.
  for (auto& field : ProfileFields)
    field.clear();
  std::size_t at = text.find('\\');
  int index = 0;
  while (at != std::string::npos) {
    const std::size_t next = text.find('\\', at + 1);
    if (next == std::string::npos) break;
    if (index >= kProfileFieldSlots) {
      Report("LoadProfile", kErrSubscript, "Subscript out of range");
      return;
    }
    ProfileFields[index++] = text.substr(at + 1, next - at - 1);
    at = next;
  }
  DECompileHS();
}

}  // namespace korvu
