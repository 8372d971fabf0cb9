// The game's files in its data folder: the profile files in Profiles/, the hi-score list
// HSList.dat and the best-game files in BestFiles/, all through the text store. A failing
// procedure shows its fatal-error report and gives up; its caller carries on.
#pragma once

#include <array>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

#include "core/game_state.h"
#include "platform/random.h"
#include "profile/hi_scores.h"
#include "profile/profile.h"
#include "profile/reports.h"
#include "profile/text_store.h"

namespace korvu {

// The program's version: 2.0.35.
inline constexpr int kVersionMajor = 2;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 35;

inline constexpr int kProfileFieldsWritten = 401;
inline constexpr int kProfileFieldSlots = 501;

// Dates as the files and the saved game show them.
std::string ShortDate(const std::tm& when);  // 12/12/2026
std::string TimeText(const std::tm& when);   // 17:05:09
std::string StrDate(const std::tm& when);    // 12th December '26
std::tm LocalNow();

class Storage {
 public:
  Storage(std::filesystem::path folder, Profile& profile, HiScoreList& hiScores, Reports& reports,
          TextStore& store, Random& noise);

  std::function<std::tm()> Now = LocalNow;

  const std::filesystem::path& Folder() const { return m_folder; }
  std::filesystem::path ProfilesFolder() const { return m_folder / "Profiles"; }
  std::filesystem::path BestFilesFolder() const { return m_folder / "BestFiles"; }
  std::filesystem::path HSListPath() const { return m_folder / "HSList.dat"; }
  // The active profile's best-game file.
  std::filesystem::path BestFilePath() const {
    return BestFilesFolder() / (RemoveExt(m_profile.ProfileName) + ".best");
  }
  // Whether a profile has been loaded, so that there is something to save.
  bool ProfileActive() const { return !m_profile.ProfileName.empty(); }

  // Profile file.
  std::array<std::string, kProfileFieldSlots> ProfileFields;
  void SaveProfile(int keepHiScores = 0);
  void LoadProfile(const std::string& fileName);
  // The reading of LoadProfile after the file is in: split into fields, then DECompileHS.
  void LoadProfileText(const std::string& text);
  void CompileHS();
  void DECompileHS();

  // Hi-score list file.
  void LoadHSList();
  void SaveHSList();
  void BuildHSList();
  // Reads the list from the store's buffer; false when the text is not a list.
  bool ParseHSList();
  std::string NoiseText(int n);

  // Best-game file: closes the game log with its summary and writes it.
  void AddCloseBF(GameState& state);

 private:
  // SaveRTB with its own report; false when the write failed.
  bool TrySaveRTB(const std::filesystem::path& path);
  void Report(const std::string& label, int number, const std::string& description);
  void SetAsideDamagedList();

  std::filesystem::path m_folder;
  Profile& m_profile;
  HiScoreList& m_hiScores;
  Reports& m_reports;
  TextStore& m_store;
  Random& m_noise;
  // False when a damaged list could not be set aside: it is then never written over.
  bool m_hsListWritable = true;
};

// The number a stored field stands for; a damaged field that is no number reads as 0.
double FieldNumber(const std::string& text);

}  // namespace korvu
