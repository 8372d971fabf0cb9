// The profile file: a header, then 401 fields each after a backslash, scrambled by the store.
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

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

constexpr std::string_view kProfileHeader = "Kor-Vu Profile ";

// Why a profile file's text cannot be loaded as it is, or nothing when it can: the checks the
// reading itself makes (a header, the 401 fields the program writes and no more than the 501
// the reader holds, numbers in the fields read strictly), made before anything is read.
std::optional<std::string> DamageOfText(const std::string& text) {
  if (text.compare(0, kProfileHeader.size(), kProfileHeader) != 0) {
    return "it is not a Kor-Vu profile file";
  }
  std::vector<std::size_t> bars;
  for (std::size_t at = text.find('\\'); at != std::string::npos; at = text.find('\\', at + 1))
    bars.push_back(at);
  // The program writes each field after a backslash; the reader takes the text between two.
  if (bars.size() < kProfileFieldsWritten) {
    return "it is cut short (" + std::to_string(bars.size()) + " of its " +
           std::to_string(kProfileFieldsWritten) + " fields)";
  }
  if (bars.size() - 1 > kProfileFieldSlots) return "it holds more fields than a profile has";
  for (const std::size_t i : {106u, 107u, 108u, 109u, 376u}) {
    try {
      NumVal(text.substr(bars[i] + 1, bars[i + 1] - bars[i] - 1));
    } catch (const ConversionError&) {
      return "field " + std::to_string(i) + " should be a number and is not";
    }
  }
  return std::nullopt;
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
  if (!m_unloadedProfile.empty() && m_profile.ProfileName == m_unloadedProfile) {
    // Written over, the file's own values would be lost for good.
    Report("SaveProfile", kErrFileAccess,
           "The profile file did not load whole and is kept as it is");
    if (keepHiScores == 0) SaveHSList();
    return;
  }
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
  if (m_unloadedProfile == fileName) m_unloadedProfile.clear();
  try {
    m_store.LoadRTB(ProfilesFolder() / fileName);
  } catch (const FileError& e) {
    if (e.number() != kErrFileNotFound) m_unloadedProfile = fileName;
    Report("LoadProfile", e.number(), e.what());
    return;
  }
  if (DamageOfText(m_store.RTB)) m_unloadedProfile = fileName;
  m_hiScores.CountHS();
  LoadProfileText(m_store.RTB);
}

std::optional<std::string> Storage::ProfileDamage(const std::string& fileName) {
  std::string text;
  try {
    text = ReadWholeFile(ProfilesFolder() / fileName);
  } catch (const FileError& e) {
    if (e.number() == kErrFileNotFound) return std::nullopt;
    return std::string("it cannot be read (") + e.what() + ")";
  }
  return DamageOfText(Unscramble(text, kFileKey));
}

std::optional<std::filesystem::path> Storage::SetAsideProfile(const std::string& fileName) {
  const std::filesystem::path from = ProfilesFolder() / fileName;
  for (int k = 1; k < 1000; ++k) {
    const std::filesystem::path to =
        ProfilesFolder() / (fileName + (k == 1 ? ".damaged" : ".damaged-" + std::to_string(k)));
    // Never over an earlier damaged file, even one another running copy has just set aside.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
      if (m_unloadedProfile == fileName) m_unloadedProfile.clear();
      return to;
    }
    if (errno == EEXIST) continue;
    if (errno == EINVAL || errno == ENOSYS) {
      // A file system without RENAME_NOREPLACE: a hard link refuses an existing name too.
      if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        if (m_unloadedProfile == fileName) m_unloadedProfile.clear();
        return to;
      }
      if (errno == EEXIST) continue;
    }
    return std::nullopt;
  }
  return std::nullopt;
}

Storage::ProfileLock Storage::LockProfile(const std::string& fileName) {
  if (m_profileLock.Held() && m_lockedProfile == fileName) return ProfileLock::Held;
  FileLock lock(ProfileLockPath(fileName), FileLock::Wait::No);
  if (lock.Busy()) return ProfileLock::Busy;
  m_profileLock = std::move(lock);
  m_lockedProfile = m_profileLock.Held() ? fileName : std::string();
  return ProfileLock::Held;
}

void Storage::UnlockProfile() {
  m_profileLock.Release();
  m_lockedProfile.clear();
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
