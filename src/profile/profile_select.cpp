/*
 * Keeps the profile selection list: the profile files found in the profiles folder, the selected
 * row (CSel) and the first row shown (ITDF), moved by mouse, keys and scrolling. Loading takes the
 * profile's lock first, then asks Storage whether the file is damaged. A damaged file is set aside
 * before anything is read, and the player may start a fresh profile under the same name. New names
 * are trimmed and checked against length, character, code page and device-name rules, then
 * compared case-folded with the existing files before a fresh profile is saved. The last profile
 * loaded is remembered in a small file and selected again when the window opens.
 */
#include "profile/profile_select.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/cp1252.h"
#include "platform/file_lock.h"
#include "platform/files.h"

namespace korvu {

namespace {

constexpr std::size_t kNameLimit = 15;
constexpr int kVisibleRows = 5;  // names shown at once in the list area

// One code point of UTF-8 at i, moving i past it; nothing (and i past one byte) when malformed.
std::optional<char32_t> NextCodePoint(const std::string& text, std::size_t& i) {
  // The caller must have i < text.size().
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  int extra;
  char32_t cp;
  // The lead byte's high bits give the count of continuation bytes, and each continuation byte
  // adds six bits. For example, C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    return std::nullopt;
  }
  const std::size_t start = i;
  for (int k = 0; k < extra; ++k) {
    if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      // i goes back to just past the lead byte, so the following bytes are examined again as code
      // points of their own.
      i = start;
      return std::nullopt;
    }
    cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  }
  return cp;
}

// Unicode's blank characters (White_Space), the ASCII space among them.
bool IsBlank(char32_t c) {
  return c == 0x20 || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// Characters that show nothing: a name holding one looks like another name.
bool IsInvisible(char32_t c) {
  return c == 0xAD || c == 0x180E || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x2064) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

// The byte range [begin, end) of one code point in the text, with cp empty when those bytes are
// malformed.
struct CodePoint {
  std::size_t begin, end;
  std::optional<char32_t> cp;
};

// The entries cover the whole text without gaps; each malformed lead byte becomes a one-byte
// entry.
std::vector<CodePoint> CodePoints(const std::string& text) {
  std::vector<CodePoint> points;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t begin = i;
    const auto cp = NextCodePoint(text, i);
    points.push_back({begin, i, cp});
  }
  return points;
}

// Names Windows keeps for its devices, whatever follows a dot: a profile of such a name could
// not be copied to Windows.
bool IsReservedName(const std::string& name) {
  // Only the part before the first dot counts, with trailing spaces dropped: "con .dat" gives CON.
  // "COM3" is reserved, while "COM10" (two digits) and a bare "COM" are not.
  std::string stem = name.substr(0, name.find('.'));
  while (!stem.empty() && stem.back() == ' ')
    stem.pop_back();
  for (char& c : stem)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL") return true;
  if (stem.size() >= 4 && (stem.compare(0, 3, "COM") == 0 || stem.compare(0, 3, "LPT") == 0)) {
    const std::string digit = stem.substr(3);
    return (digit.size() == 1 && digit[0] >= '1' && digit[0] <= '9') || digit == "\u00B9" ||
           digit == "\u00B2" || digit == "\u00B3";
  }
  return false;
}

// Lower case for comparing names as the file system of the game's home compares them.
std::string Folded(const std::string& name) {
  // Folds within Windows-1252: A to Z and 0xC0 to 0xDE except 0xD7 move up by 0x20, so 'Q' (0x51)
  // becomes 'q' (0x71).
  std::string bytes = Utf8ToCp1252Lossy(name);
  for (char& ch : bytes) {
    auto c = static_cast<unsigned char>(ch);
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) c += 0x20;
    if (c == 0x8A || c == 0x8C || c == 0x8E) c += 0x10;  // Š Œ Ž
    if (c == 0x9F) c = 0xFF;                             // Ÿ
    ch = static_cast<char>(c);
  }
  return bytes;
}

std::size_t CharacterCount(const std::string& utf8) {
  // Counts every byte that is not a UTF-8 continuation byte, so a two-byte character counts once.
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// The name kept in the last-profile file: its first line, when the file is small enough to be
// one. Whatever it holds only ever selects a name that is in the list.
std::string ReadLastProfile(const std::filesystem::path& folder) {
  const std::filesystem::path path = folder / kLastProfileFile;
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // A missing or unreadable file, or one over 1024 bytes, gives the empty name, which SelectFile
  // ignores.
  if (ec || size > 1024) return "";
  try {
    const std::string text = ReadWholeFile(path);
    return text.substr(0, text.find('\n'));
  } catch (const std::exception&) {
    return "";
  }
}

// A convenience only: a folder that cannot take the file is no reason to stop the player.
void WriteLastProfile(const std::filesystem::path& folder, const std::string& fileName) {
  try {
    // A failed write is swallowed.
    WriteFileSafely(folder / kLastProfileFile, fileName + "\n");
  } catch (const std::exception&) {
  }
}

}  // namespace

// Strips blank code points from both ends; a malformed one stops the trimming. For example, "
// Ann" followed by a no-break space gives "Ann", and a name of blanks alone gives the empty text.
std::string TrimName(const std::string& name) {
  const std::vector<CodePoint> points = CodePoints(name);
  std::size_t first = 0, last = points.size();
  while (first < last && points[first].cp && IsBlank(*points[first].cp))
    ++first;
  while (last > first && points[last - 1].cp && IsBlank(*points[last - 1].cp))
    --last;
  if (first == last) return "";
  return name.substr(points[first].begin, points[last - 1].end - points[first].begin);
}

ProfileSelect::ProfileSelect(Storage& storage, Profile& profile, HiScoreList& hiScores)
    : m_storage(storage), m_profile(profile), m_hiScores(hiScores) {}

void ProfileSelect::Open() {
  std::error_code ec;
  // Errors are dropped into ec. A folder that cannot be made simply leaves the list empty.
  std::filesystem::create_directories(m_storage.ProfilesFolder(), ec);
  std::filesystem::create_directories(m_storage.BestFilesFolder(), ec);
  for (const auto& folder :
       {m_storage.Folder(), m_storage.ProfilesFolder(), m_storage.BestFilesFolder()})
    RemoveStaleTemporaries(folder);
  UpdFile1();
  ScrollTo(0);
  // The remembered profile is chosen only when UpdFile1 has kept no earlier selection.
  if (!CSel) SelectFile(ReadLastProfile(m_storage.Folder()));
}

void ProfileSelect::SelectFile(const std::string& fileName) {
  const auto found = std::find(File1.begin(), File1.end(), fileName);
  if (fileName.empty() || found == File1.end()) return;
  CSel = static_cast<int>(found - File1.begin());
  // Scrolls only as far as needed to bring the row into the five shown. With ITDF 0, selecting
  // index 7 gives ITDF 3, showing rows 3 to 7.
  if (*CSel < ITDF) ITDF = *CSel;
  if (*CSel > ITDF + kVisibleRows - 1) ITDF = *CSel - (kVisibleRows - 1);
  ScrollTo(ITDF);
}

void ProfileSelect::UpdFile1() {
  File1 = ListFiles(m_storage.ProfilesFolder(), ".dat");
  const int count = static_cast<int>(File1.size());
  if (count > kVisibleRows) {
    ScrollBarVisible = true;
    // With 8 files the scroll range is 0 to 3, and ITDF is pulled back into it.
    ScrollBarMax = count - kVisibleRows;
    ITDF = std::min(ITDF, ScrollBarMax);
  } else {
    ScrollBarVisible = false;
    ScrollBarMax = 0;
    ITDF = 0;
  }
  // A selection past the end is dropped. A smaller index is kept, even though it may now be a
  // different file.
  if (CSel && *CSel >= count) CSel.reset();
}

void ProfileSelect::ScrollTo(int value) {
  ITDF = std::clamp(value, 0, ScrollBarMax);
}

void ProfileSelect::MouseDown(int button, double y) {
  if (button == 2) {
    CSel.reset();
    return;
  }
  const int count = static_cast<int>(File1.size());
  if (count == 0) return;
  // Rows start at 190 twips and are 430 apart, matching DrawBKRND. For example, y = 1100 gives
  // floor(910 / 430) = 2.
  int row = std::clamp(static_cast<int>(std::floor((y - 190) / 430)), 0, kVisibleRows - 1);
  // A click below the last name picks the last name.
  if (ITDF + row > count - 1) row = count - ITDF - 1;
  CSel = ITDF + row;
}

void ProfileSelect::KeyDown(ListKey key, const AskYesNo& ask) {
  const int count = static_cast<int>(File1.size());
  if (count == 0) return;
  if (key == ListKey::Delete) {
    DeleteProfile(ask);
    return;
  }
  if (CSel) {
    if (key == ListKey::Up && *CSel > 0) CSel = *CSel - 1;
    if (key == ListKey::Down && *CSel < count - 1) CSel = *CSel + 1;
  } else {
    // With nothing selected, any key but Delete selects the first file.
    CSel = 0;
  }
  if (*CSel < ITDF) ITDF = *CSel;
  if (*CSel > ITDF + kVisibleRows - 1) ITDF = *CSel - (kVisibleRows - 1);
}

std::optional<MenuHandoff> ProfileSelect::LoadProfile(const AskYesNo& ask, const Tell& tell) {
  const auto say = [&](const std::string& title, const std::string& text) {
    if (tell) tell(title, text);
  };
  if (!CSel || *CSel >= static_cast<int>(File1.size())) {
    say(kNoProfileTitle, kNoProfileText);
    return std::nullopt;
  }
  const std::string fileName = File1[*CSel];
  // The lock stays held after a successful load. Every refusal path below releases it.
  if (m_storage.LockProfile(fileName) == Storage::ProfileLock::Busy) {
    say(kProfileBusyTitle, kProfileBusyText);
    return std::nullopt;
  }
  const std::string shown = RemoveExt(fileName);
  if (const auto damage = m_storage.ProfileDamage(fileName)) {
    // Set aside before anything is read into the profile, so no save can write over it.
    const auto aside = m_storage.SetAsideProfile(fileName);
    const std::string where = "Profiles/" + fileName;
    if (!aside) {
      m_storage.UnlockProfile();
      say(kDamagedProfileTitle, "The profile \"" + shown + "\" cannot be loaded: its file " +
                                    where + " is damaged (" + *damage +
                                    ").\n\nIt could not be moved aside, so it is left as it is "
                                    "and the profile is not loaded.");
      return std::nullopt;
    }
    // The renamed file has left the folder, so the list is refreshed.
    UpdFile1();
    const std::string text =
        "The profile \"" + shown + "\" cannot be loaded: its file " + where + " is damaged (" +
        *damage + ").\n\nThe file has been kept as Profiles/" + aside->filename().string() +
        ".\n\nDo you want to continue with a fresh profile named \"" + shown + "\"?";
    if (!ask || !ask(kDamagedProfileTitle, text)) {
      m_storage.UnlockProfile();
      CSel.reset();
      return std::nullopt;
    }
    ResetProfile(m_profile, ClockIdSource());
    m_profile.ProfileName = fileName;
    // SetAsideProfile has cleared the unloaded flag, so SaveProfile(-1) writes the fresh profile
    // but not the hi-score list.
    m_storage.LoadHSList();
    m_storage.SaveProfile(-1);
    UpdFile1();
    WriteLastProfile(m_storage.Folder(), fileName);
    MenuHandoff handoff;
    handoff.Label1 = shown;
    return handoff;
  }
  ResetProfile(m_profile, ClockIdSource());
  m_hiScores.ClearHSList();
  m_storage.LoadHSList();
  m_storage.LoadProfile(fileName);
  // Set after the load, so the name is the file's name whatever the load did.
  m_profile.ProfileName = fileName;
  WriteLastProfile(m_storage.Folder(), fileName);
  MenuHandoff handoff;
  handoff.Label1 = shown;
  // Pane 4 is chosen only when the profile was saved with an older revision than this program's.
  handoff.SwitchPane = m_profile.ProfileRevision < kVersionRevision ? 4 : 0;
  return handoff;
}

void ProfileSelect::DeleteProfile(const AskYesNo& ask, const Tell& tell) {
  if (!CSel || *CSel >= static_cast<int>(File1.size())) return;
  const std::string fileName = File1[*CSel];
  if (!ask(kDeleteTitle,
           "Do you really want to delete the profile ''" + RemoveExt(fileName) + "'' ?")) {
    return;
  }
  // Another running copy playing this profile would write it back; it is left alone.
  FileLock probe;
  if (m_storage.LockedProfile() != fileName) {
    probe = FileLock(m_storage.ProfileLockPath(fileName), FileLock::Wait::No);
    if (probe.Busy()) {
      if (tell) tell(kProfileBusyTitle, kProfileBusyText);
      return;
    }
  }
  std::error_code ec;
  std::filesystem::remove(m_storage.ProfilesFolder() / fileName, ec);
  CSel.reset();
  UpdFile1();
}

std::optional<std::string> ProfileNameProblem(const std::string& name) {
  // The limit counts characters, not bytes. The byte checks that follow only meet ASCII, because
  // every byte of a multi-byte character is 0x80 or above.
  if (CharacterCount(name) > kNameLimit) return "A profile name can have at most 15 characters.";
  for (const char c : name) {
    if (std::string_view("/\\<>:\"|?*").find(c) != std::string_view::npos) {
      return "A profile name cannot contain any of these characters: / \\ < > : \" | ? *";
    }
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      return "A profile name cannot contain control characters.";
    }
  }
  for (const CodePoint& point : CodePoints(name)) {
    if (!point.cp) continue;  // malformed: refused below
    if (IsInvisible(*point.cp)) {
      return "A profile name cannot contain invisible characters (such as a soft hyphen, a "
             "zero-width space or a direction mark).";
    }
    if (*point.cp != ' ' && IsBlank(*point.cp)) {
      return "A profile name can only use the ordinary space between its words.";
    }
  }
  const auto bytes = Utf8ToCp1252(name);
  // Empty when the name has a character Windows-1252 cannot hold.
  if (!bytes) {
    return "A profile name can only use the letters, digits and signs of Western European "
           "alphabets.";
  }
  for (const char c : *bytes) {
    const auto code = static_cast<unsigned char>(c);
    // The five codes Windows-1252 leaves to control characters.
    if (code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D) {
      return "A profile name cannot contain control characters.";
    }
    // The game's files cannot bring back the character of code 255.
    if (code == 0xFF) return "A profile name cannot use the character \u00FF.";
  }
  // An empty name ends here too, so back() below never sees an empty text.
  if (name.find_first_not_of('.') == std::string::npos) {
    return "A profile name cannot be made of dots alone.";
  }
  if (name.back() == '.' || name.back() == ' ') {
    return "A profile name cannot end with a dot or a space.";
  }
  if (IsReservedName(name)) {
    return "A profile name cannot be CON, PRN, AUX, NUL, COM1 to COM9 or LPT1 to LPT9: Windows "
           "keeps these names for its devices.";
  }
  return std::nullopt;
}

CreateResult CreateProfile(std::string& nameBox, ProfileSelect& select, Storage& storage,
                           Profile& profile, const IdSource& randomId) {
  CreateResult result;
  try {
    nameBox = TrimName(nameBox);
    // A name of blanks alone returns with no message, and the trimmed name is put back in the box.
    if (nameBox.empty()) return result;
    if (const auto problem = ProfileNameProblem(nameBox)) {
      result.message = CreateMessage{*problem, "Cannot create new profile", false};
      return result;
    }
    const std::string fileName = nameBox + ".dat";
    const std::string folded = Folded(fileName);
    for (const std::string& existing : select.File1) {
      // Compared as a new name would be made of it: a file put there by hand with blanks
      // around its name is still the same profile to the player.
      if (Folded(existing) == folded || Folded(TrimName(RemoveExt(existing)) + ".dat") == folded) {
        result.message =
            CreateMessage{"A Profile with that name already exists", "Cannot create new profile"};
        return result;
      }
    }
    // The list is refreshed before selecting, because SelectFile only finds names that are in
    // File1.
    ResetProfile(profile, randomId);
    profile.ProfileName = fileName;
    storage.SaveProfile(-1);
    select.UpdFile1();
    select.SelectFile(fileName);
    result.created = true;
  } catch (const std::exception& e) {
    // Any exception while trimming, checking or saving becomes the message shown.
    result.message =
        CreateMessage{std::string("Unable to create new profile: ") + e.what(), "", true};
  }
  return result;
}

}  // namespace korvu
