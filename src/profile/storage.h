// The game's files in its data folder: the profile files in Profiles/, the hi-score list
// HSList.dat and the best-game files in BestFiles/, all through the text store. A failing
// procedure shows its fatal-error report and gives up; its caller carries on.
#pragma once

#include <array>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/game_state.h"
#include "platform/build_info.h"
#include "platform/file_lock.h"
#include "platform/random.h"
#include "profile/hi_scores.h"
#include "profile/profile.h"
#include "profile/reports.h"
#include "profile/text_store.h"

namespace korvu {

// The program's version, 2.0.35, as the build sets it.
inline constexpr int kVersionMajor = kBuildVersionMajor;
inline constexpr int kVersionMinor = kBuildVersionMinor;
inline constexpr int kVersionRevision = kBuildVersionPatch;

inline constexpr int kProfileFieldsWritten = 401;
inline constexpr int kProfileFieldSlots = 501;

// Dates as the files and the saved game show them.
std::string ShortDate(const std::tm& when);  // 12/12/2026
std::string TimeText(const std::tm& when);   // 17:05:09
std::string StrDate(const std::tm& when);    // 12th December '26
std::tm LocalNow();

// The plain text of a finished game's best file, in UTF-8: the marker, the game's log, the
// closing record (profile id, score, hands, target, name, game time, date) and the noise
// (Windows-1252 codes).
std::string BestFileText(const Play& play, double profileId, const std::string& name,
                         const std::string& date, const std::string& noise);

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
  // Running copies that share the folder lock the data folder itself (flock) around every
  // reading and writing of the hi-score list: no lock file sits beside the list.
  std::filesystem::path HSListLockPath() const { return m_folder; }
  // A profile's lock file: "Profiles/<name>.dat.lock", which the profile list (*.dat) never
  // shows.
  std::filesystem::path ProfileLockPath(const std::string& fileName) const {
    return ProfilesFolder() / (fileName + ".lock");
  }

  // Profile file.
  std::array<std::string, kProfileFieldSlots> ProfileFields;
  void SaveProfile(int keepHiScores = 0);
  void LoadProfile(const std::string& fileName);
  // The reading of LoadProfile after the file is in: split into fields, then DECompileHS.
  void LoadProfileText(const std::string& text);
  void CompileHS();
  void DECompileHS();

  // One profile is played by one running copy at a time: loading it takes its lock, kept until
  // another profile is locked, UnlockProfile or the program's end (the kernel drops it when a
  // copy dies). Busy when another running copy has the profile; a folder where no lock file can
  // be made (read-only, missing) cannot be written by any copy, so it does not stop a load.
  enum class ProfileLock { Held, Busy };
  ProfileLock LockProfile(const std::string& fileName);
  void UnlockProfile();
  // The profile file whose lock this copy holds; empty when none.
  const std::string& LockedProfile() const { return m_lockedProfile; }
  // Whether this copy holds the profile in memory, so that saving it is this copy's to do.
  bool ProfileActive() const {
    return !m_profile.ProfileName.empty() && m_lockedProfile == m_profile.ProfileName;
  }

  // Why a profile file cannot be loaded as it is (cut short, not a profile, too many fields,
  // strict fields that are no numbers, too large, unreadable), or nothing when it can, or when
  // it is missing.
  std::optional<std::string> ProfileDamage(const std::string& fileName);
  // Moves a damaged profile file to "Profiles/<name>.dat.damaged" (then ".damaged-2", ...),
  // names the profile list never shows. The new path, or nothing when it could not be moved.
  std::optional<std::filesystem::path> SetAsideProfile(const std::string& fileName);

  // Hi-score list file. Each takes the list's lock.
  // Reads the list from the file; rows entered here and not yet written are dropped.
  void LoadHSList();
  // Reads the list from the file and enters the rows entered here and not yet written among
  // its rows again. Writes nothing; safe without a folder.
  void ReloadHSList();
  // Reads the list from the file, enters the rows entered here and not yet written among its
  // rows again and writes it; true when written (the pending rows are then forgotten). A list
  // that cannot be read is set aside first. Without a folder: the SaveRTB report, false.
  bool SaveHSList();
  void BuildHSList();
  // Reads the list from the store's buffer; false when the text is not a list.
  bool ParseHSList();
  std::string NoiseText(int n);

  // Best-game file: closes the game log with its summary and writes it.
  void AddCloseBF(Play& play);

 private:
  // SaveRTB with its own report; false when the write failed.
  bool TrySaveRTB(const std::filesystem::path& path);
  void Report(const std::string& label, int number, const std::string& description);
  void SetAsideDamagedList();
  FileLock LockHSList();
  // Reads the file into the list without the lock or the pending rows.
  void ReadHSList();

  std::filesystem::path m_folder;
  Profile& m_profile;
  HiScoreList& m_hiScores;
  Reports& m_reports;
  TextStore& m_store;
  Random& m_noise;
  // False when a damaged list could not be set aside: it is then never written over.
  bool m_hsListWritable = true;
  FileLock m_profileLock;
  std::string m_lockedProfile;
  // A profile file that did not load whole: the profile's saves leave it alone.
  std::string m_unloadedProfile;
};

// The number a stored field stands for; a damaged field that is no number reads as 0.
double FieldNumber(const std::string& text);

}  // namespace korvu
