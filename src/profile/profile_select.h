// What the profile selection and new-profile windows do, apart from drawing: the list of profile
// files with its selection and scrolling, Load, Delete and Create!.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "profile/storage.h"

namespace korvu {

// The menu's state on return from a loaded profile.
struct MenuHandoff {
  std::string Label1;  // the profile's name
  int F1Prog = 7;
  int LightName = 1;
  int dF1Prog = 1;
  int SwitchPane = 0;  // 0 the totals pane, 4 the About pane
};

// A Yes/No question: title and text; true for Yes.
using AskYesNo = std::function<bool(const std::string& title, const std::string& text)>;

// A message with an OK button: title and text.
using Tell = std::function<void(const std::string& title, const std::string& text)>;

enum class ListKey { Delete, Up, Down, Other };

class ProfileSelect {
 public:
  ProfileSelect(Storage& storage, Profile& profile, HiScoreList& hiScores);

  std::vector<std::string> File1;  // profile file names, sorted
  std::optional<int> CSel;
  int ITDF = 0;
  bool ScrollBarVisible = false;
  int ScrollBarMax = 0;

  // Opening the window: makes the Profiles and BestFiles folders when missing, lists the
  // profiles and selects the one loaded last (kept in kLastProfileFile).
  void Open();
  void UpdFile1();
  void ScrollTo(int value);
  // Selects a profile file of the list by its name and scrolls it into view; a name not in the
  // list changes nothing.
  void SelectFile(const std::string& fileName);

  // Mouse on the list area: y in twips; button 2 clears the selection.
  void MouseDown(int button, double y);
  void KeyDown(ListKey key, const AskYesNo& ask);

  // Load Profile: makes the selected profile active and keeps its name as the one loaded last;
  // without a selection tell says how to choose one. A profile
  // another running copy has open is not touched (tell says so). A damaged profile file is set
  // aside before anything can write it, and ask decides whether play goes on with a fresh
  // profile of the same name (No, or no ask: back to the selection, nothing written).
  std::optional<MenuHandoff> LoadProfile(const AskYesNo& ask = nullptr, const Tell& tell = nullptr);
  // Delete Profile: asks first; the file goes, its best file and hi-score rows stay. A profile
  // another running copy has open is not deleted (tell says so).
  void DeleteProfile(const AskYesNo& ask, const Tell& tell = nullptr);

 private:
  Storage& m_storage;
  Profile& m_profile;
  HiScoreList& m_hiScores;
};

// A message box of Create!: text and title (empty for the program's default title).
struct CreateMessage {
  std::string text;
  std::string title;
  bool critical = false;  // a critical-stop icon, else an information icon
};

struct CreateResult {
  bool created = false;  // the window hides
  std::optional<CreateMessage> message;
};

// The name box's text without the blanks around it: every Unicode space character, not only
// the ASCII space.
std::string TrimName(const std::string& name);
// Why a name cannot become a profile file, or nothing when it can. The name is already trimmed.
std::optional<std::string> ProfileNameProblem(const std::string& name);

// The file beside the Profiles folder that names the profile loaded last, so the list opens on
// it: the profile's file name, nothing else. Never part of a profile file.
inline constexpr const char* kLastProfileFile = "LastProfile.txt";

// The messages of Load Profile.
inline constexpr const char* kNoProfileTitle = "Load Profile";
inline constexpr const char* kNoProfileText =
    "No profile is selected. Click a name in the list first, or make one with New Profile.";
// The title of Delete Profile's question, whose default answer is No.
inline constexpr const char* kDeleteTitle = "Delete?";
inline constexpr const char* kProfileBusyTitle = "Profile in use";
inline constexpr const char* kProfileBusyText = "This profile is open in another copy of Kor-Vu.";
inline constexpr const char* kDamagedProfileTitle = "Damaged profile";

// Create! of the new-profile window. Trims the name box's text in place.
CreateResult CreateProfile(std::string& nameBox, ProfileSelect& select, Storage& storage,
                           Profile& profile, const IdSource& randomId);

}  // namespace korvu
