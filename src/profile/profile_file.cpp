// The profile file: a header, then 401 fields each after a backslash, scrambled by the store.
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/num_val.h"
#include "profile/profile_fields.h"
#include "profile/storage.h"

namespace korvu {

namespace {

// A text field in the file's code page; a backslash would end the field early.
std::string ToFile(const std::string& text) {
  // Converted first, so the backslash check below runs on the bytes that are actually written.
  std::string bytes = Utf8ToCp1252Lossy(text);
  for (char& c : bytes) {
    // The reader splits fields at every backslash, so one left in a name would shift every later
    // field by one. It is written as a slash instead.
    if (c == '\\') c = '/';
  }
  return bytes;
}

// Every profile text must open with this. DamageOfText checks it, and SaveProfile writes the same
// words followed by the save's date and time, which are not checked.
constexpr std::string_view kProfileHeader = "Kor-Vu Profile ";

// Why a profile file's text cannot be loaded as it is, or nothing when it can: the checks the
// reading itself makes (a header, the 401 fields the program writes and no more than the 501
// the reader holds, numbers in the fields read strictly), made before anything is read.
std::optional<std::string> DamageOfText(const std::string& text) {
  // A text shorter than the header compares unequal here, so an empty or truncated file is refused
  // before any field is looked at.
  if (text.compare(0, kProfileHeader.size(), kProfileHeader) != 0) {
    return "it is not a Kor-Vu profile file";
  }
  // The positions of every backslash, in order. Field i is the text between backslash i and
  // backslash i + 1, the same split LoadProfileText makes.
  std::vector<std::size_t> bars;
  for (std::size_t at = text.find('\\'); at != std::string::npos; at = text.find('\\', at + 1))
    bars.push_back(at);
  // The program writes each field after a backslash; the reader takes the text between two.
  if (bars.size() < kProfileFieldsWritten) {
    // For example, a file that breaks off after 300 backslashes reports "300 of its 401 fields".
    return "it is cut short (" + std::to_string(bars.size()) + " of its " +
           std::to_string(kProfileFieldsWritten) + " fields)";
  }
  // The text after the last backslash has no closing one and is never stored, so the reader keeps
  // bars.size() - 1 fields. The check above guarantees bars is not empty, so the subtraction
  // cannot wrap.
  if (bars.size() - 1 > kProfileFieldSlots) return "it holds more fields than a profile has";
  for (const ProfileField& field : kProfileFields) {
    // Only strict fields are tested. The others are read through FieldNumber, which turns text
    // that is not a number into 0.
    if (field.read != StoredRead::Strict) continue;
    const auto i = static_cast<std::size_t>(field.index);
    try {
      // The value itself is discarded; all that matters is whether NumVal throws.
      NumVal(text.substr(bars[i] + 1, bars[i + 1] - bars[i] - 1));
    } catch (const ConversionError&) {
      return "field " + std::to_string(i) + " should be a number and is not";
    }
  }
  return std::nullopt;
}

}  // namespace

// Day, month and four-digit year separated by slashes, with day and month each two digits. The
// buffer is far larger than the ten characters this needs.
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

// The day takes an ordinal suffix and the year keeps its last two digits, padded. Day 1 gives "st"
// and day 22 gives "nd"; days 11 to 13 fall into the 10 to 19 override and give "th". A year
// ending in 07 prints as '07.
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
  // The clamp keeps an out-of-range tm_mon from indexing outside the twelve names.
  return std::to_string(d) + suffix + " " + kMonths[std::clamp(when.tm_mon, 0, 11)] + " '" + yy;
}

std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// The lenient read: any text NumVal refuses, the empty text included, counts as 0.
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

// Every problem this file meets is passed on here, with the method's name as the label, an error
// number and a text.
void Storage::Report(const std::string& label, int number, const std::string& description) {
  m_reports.Fatal({label, number, description});
}

// Only a FileError is turned into a report and false. Any other exception reaches the caller, and
// SaveProfile catches those itself.
bool Storage::TrySaveRTB(const std::filesystem::path& path) {
  try {
    m_store.SaveRTB(path);
    return true;
  } catch (const FileError& e) {
    Report("SaveRTB", e.number(), e.what());
    return false;
  }
}

// Every written field is cleared first, so a field no table fills is written empty. Field 0 holds
// "major.minor" and fields 1 to 3 hold "0". These defaults come before the tables, so a table
// entry at one of those indices overwrites them.
void Storage::CompileHS() {
  const Profile& p = m_profile;
  auto& f = ProfileFields;
  for (int i = 0; i < kProfileFieldsWritten; ++i)
    f[i].clear();
  f[0] = std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor);
  f[1] = f[2] = f[3] = "0";
  for (const ProfileField& field : kProfileFields) {
    std::string& out = f[field.index];
    switch (field.write) {
      case StoredWrite::ProgramMinor:
        out = std::to_string(kVersionMinor);
        break;
      case StoredWrite::ProgramRevision:
        out = std::to_string(kVersionRevision);
        break;
      case StoredWrite::Member:
        // WithStored hands the lambda the member with its real type, and if constexpr picks the
        // conversion: text through ToFile, bool as "1" or "0", anything else through NumText.
        WithStored(p, field.member, [&](const auto& value) {
          using Value = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<Value, std::string>) {
            out = ToFile(value);
          } else if constexpr (std::is_same_v<Value, bool>) {
            out = value ? "1" : "0";
          } else {
            out = NumText(value);
          }
        });
        break;
    }
  }
  for (const LevelField& levels : kLevelFields) {
    for (int i = 0; i < kStoredLevels; ++i)
      f[levels.first + i] = NumText((p.*levels.member)[i]);
  }
  const SavedGame& sg = p.Saved;
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows; ++r) {
      // Each grid cell takes two consecutive fields: its text, then its special text.
      f[SavedCellField(c, r)] = ToFile(sg.SGGrid[c][r]);
      f[SavedCellField(c, r) + 1] = ToFile(sg.SGGridSpcl[c][r]);
    }
  }
}

// Mirrors CompileHS. A non-number does not throw the same way in every field: a bool field and a
// strict numeric field throw ConversionError, while other numeric fields read 0.
void Storage::DECompileHS() {
  Profile& p = m_profile;
  const auto& f = ProfileFields;
  // The fields in the file's order: a strict field that is no number stops the reading there,
  // leaving the later ones as they were.
  const auto readField = [&](const ProfileField& field) {
    const std::string& text = f[field.index];
    WithStored(p, field.member, [&](auto& value) {
      using Value = std::decay_t<decltype(value)>;
      if constexpr (std::is_same_v<Value, std::string>) {
        value = Cp1252ToUtf8(text);
      } else if constexpr (std::is_same_v<Value, bool>) {
        value = NumVal(text) == 1;
      } else {
        value = field.read == StoredRead::Strict ? NumVal(text) : FieldNumber(text);
      }
    });
  };
  try {
    // next walks kProfileFields in its listed order. Each readUpTo stops at the first entry at or
    // past the given index, so the table's entries are read around the level and grid blocks in
    // file order.
    const ProfileField* next = std::begin(kProfileFields);
    const auto readUpTo = [&](int index) {
      for (; next != std::end(kProfileFields) && next->index < index; ++next)
        readField(*next);
    };
    readUpTo(kLevelFields[0].first);
    for (const LevelField& levels : kLevelFields) {
      for (int i = 0; i < kStoredLevels; ++i)
        (p.*levels.member)[i] = FieldNumber(f[levels.first + i]);
    }
    readUpTo(kSavedGridFirst);
    SavedGame& sg = p.Saved;
    for (int c = 0; c < kCols; ++c) {
      for (int r = 0; r < kRows; ++r) {
        sg.SGGrid[c][r] = Cp1252ToUtf8(f[SavedCellField(c, r)]);
        sg.SGGridSpcl[c][r] = Cp1252ToUtf8(f[SavedCellField(c, r) + 1]);
      }
    }
    readUpTo(kProfileFieldsWritten);
  } catch (const ConversionError& e) {
    // A single report covers the first failing field. Fields read before it keep their new values,
    // and the rest keep what the profile held before.
    Report("DECompileHS", kErrTypeMismatch, "Type mismatch");
  }
  // Whatever was read, even up to a field that stopped the reading, is in range from here on.
  ClampProfile(p);
}

// Only keepHiScores == 0 also saves the hi-score list. Callers passing -1 skip it.
void Storage::SaveProfile(int keepHiScores) {
  // m_unloadedProfile names a file that LoadProfile could not read whole. While that profile is
  // current, this refuses to overwrite it.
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
    // Each field follows its own backslash, giving exactly kProfileFieldsWritten backslashes, the
    // count DamageOfText requires.
    for (int i = 0; i < kProfileFieldsWritten; ++i)
      text += "\\" + ProfileFields[i];
    m_store.RTB = std::move(text);
    // A failed write has already been reported by TrySaveRTB, and the hi-score list is still saved
    // after it.
    TrySaveRTB(ProfilesFolder() / m_profile.ProfileName);
    if (keepHiScores == 0) SaveHSList();
  } catch (const std::exception& e) {
    Report("SaveProfile", kErrFileAccess, e.what());
  }
}

void Storage::LoadProfile(const std::string& fileName) {
  // A new attempt at the same file clears the old flag. It is set again below if this attempt
  // fails too.
  if (m_unloadedProfile == fileName) m_unloadedProfile.clear();
  try {
    m_store.LoadRTB(ProfilesFolder() / fileName);
  } catch (const FileError& e) {
    // A missing file has nothing to protect, so it is not flagged. Any other read error flags it
    // so that SaveProfile will not write over it.
    if (e.number() != kErrFileNotFound) m_unloadedProfile = fileName;
    Report("LoadProfile", e.number(), e.what());
    return;
  }
  // Damaged text is still loaded as far as it goes, but it is flagged so it is never saved over.
  if (DamageOfText(m_store.RTB)) m_unloadedProfile = fileName;
  m_hiScores.CountHS();
  LoadProfileText(m_store.RTB);
}

// The file is read and unscrambled here without going through m_store, so m_store.RTB is
// untouched. A missing file counts as undamaged.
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
  // Names tried in turn: name.damaged, then name.damaged-2 up to name.damaged-999. The new path is
  // returned, or nothing when no name could be used.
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
    // Any other error gives up and leaves the file where it is.
    return std::nullopt;
  }
  return std::nullopt;
}

Storage::ProfileLock Storage::LockProfile(const std::string& fileName) {
  // Holding this file's lock already returns Held without opening it again.
  if (m_profileLock.Held() && m_lockedProfile == fileName) return ProfileLock::Held;
  FileLock lock(ProfileLockPath(fileName), FileLock::Wait::No);
  if (lock.Busy()) return ProfileLock::Busy;
  m_profileLock = std::move(lock);
  // Held is returned whenever the lock is not Busy. m_lockedProfile records the name only when the
  // lock really is held.
  m_lockedProfile = m_profileLock.Held() ? fileName : std::string();
  return ProfileLock::Held;
}

void Storage::UnlockProfile() {
  m_profileLock.Release();
  m_lockedProfile.clear();
}

void Storage::LoadProfileText(const std::string& text) {
  // A text under 100 bytes is ignored entirely: no report, and the profile keeps what it held.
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
    // Text before the first backslash (the header) and after the last one is never stored.
    ProfileFields[index++] = text.substr(at + 1, next - at - 1);
    at = next;
  }
  DECompileHS();
}

}  // namespace korvu
