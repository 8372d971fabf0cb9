#include "profile/profile_select.h"

#include <algorithm>
#include <cmath>

#include "platform/cp1252.h"
#include "platform/files.h"

namespace korvu {

namespace {

constexpr std::size_t kNameLimit = 15;
constexpr int kVisibleRows = 5;  // names shown at once in the list area

std::string Trim(const std::string& text) {
  const auto begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) return "";
  return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// Lower case for comparing names as the file system of the game's home compares them.
std::string Folded(const std::string& name) {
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
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

ProfileSelect::ProfileSelect(Storage& storage, Profile& profile, HiScoreList& hiScores)
    : m_storage(storage), m_profile(profile), m_hiScores(hiScores) {}

void ProfileSelect::Open() {
  std::error_code ec;
  std::filesystem::create_directories(m_storage.ProfilesFolder(), ec);
  std::filesystem::create_directories(m_storage.BestFilesFolder(), ec);
  UpdFile1();
  ScrollTo(0);
}

void ProfileSelect::UpdFile1() {
  File1 = ListFiles(m_storage.ProfilesFolder(), ".dat");
  const int count = static_cast<int>(File1.size());
  if (count > kVisibleRows) {
    ScrollBarVisible = true;
    ScrollBarMax = count - kVisibleRows;
    ITDF = std::min(ITDF, ScrollBarMax);
  } else {
    ScrollBarVisible = false;
    ScrollBarMax = 0;
    ITDF = 0;
  }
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
  int row = std::clamp(static_cast<int>(std::floor((y - 190) / 430)), 0, kVisibleRows - 1);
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
    CSel = 0;
  }
  if (*CSel < ITDF) ITDF = *CSel;
  if (*CSel > ITDF + kVisibleRows - 1) ITDF = *CSel - (kVisibleRows - 1);
}

std::optional<MenuHandoff> ProfileSelect::LoadProfile() {
  if (!CSel || *CSel >= static_cast<int>(File1.size())) return std::nullopt;
  const std::string fileName = File1[*CSel];
  ResetProfile(m_profile, ClockIdSource());
  m_hiScores.ClearHSList();
  m_storage.LoadHSList();
  m_storage.LoadProfile(fileName);
  m_profile.ProfileName = fileName;
  MenuHandoff handoff;
  handoff.Label1 = RemoveExt(fileName);
  handoff.SwitchPane = m_profile.ProfileRevision < kVersionRevision ? 4 : 0;
  return handoff;
}

void ProfileSelect::DeleteProfile(const AskYesNo& ask) {
  if (!CSel || *CSel >= static_cast<int>(File1.size())) return;
  const std::string fileName = File1[*CSel];
  if (!ask("Delete?",
           "Do you really want to delete the profile ''" + RemoveExt(fileName) + "'' ?")) {
    return;
  }
  std::error_code ec;
  std::filesystem::remove(m_storage.ProfilesFolder() / fileName, ec);
  CSel.reset();
  UpdFile1();
}

std::optional<std::string> ProfileNameProblem(const std::string& name) {
  if (CharacterCount(name) > kNameLimit) return "A profile name can have at most 15 characters.";
  for (const char c : name) {
    if (std::string_view("/\\<>:\"|?*").find(c) != std::string_view::npos) {
      return "A profile name cannot contain any of these characters: / \\ < > : \" | ? *";
    }
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      return "A profile name cannot contain control characters.";
    }
  }
  const auto bytes = Utf8ToCp1252(name);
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
  if (name.find_first_not_of('.') == std::string::npos) {
    return "A profile name cannot be made of dots alone.";
  }
  return std::nullopt;
}

CreateResult CreateProfile(std::string& nameBox, ProfileSelect& select, Storage& storage,
                           Profile& profile, const IdSource& randomId) {
  CreateResult result;
  try {
    nameBox = Trim(nameBox);
    if (nameBox.empty()) return result;
    if (const auto problem = ProfileNameProblem(nameBox)) {
      result.message = CreateMessage{*problem, "Cannot create new profile", false};
      return result;
    }
    const std::string fileName = nameBox + ".dat";
    const std::string folded = Folded(fileName);
    for (const std::string& existing : select.File1) {
      if (Folded(existing) == folded) {
        result.message =
            CreateMessage{"A Profile with that name already exists", "Cannot create new profile"};
        return result;
      }
    }
    ResetProfile(profile, randomId);
    profile.ProfileName = fileName;
    storage.SaveProfile(-1);
    select.UpdFile1();
    result.created = true;
  } catch (const std::exception& e) {
    result.message =
        CreateMessage{std::string("Unable to create new profile: ") + e.what(), "", true};
  }
  return result;
}

}  // namespace korvu
