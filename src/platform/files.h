// Whole-file reads and safe whole-file writes, and the few folder operations the game needs.
// A write goes to a temporary file in the same folder, is flushed to the disk and renamed over
// the old file, so a crash, a kill or a full disk leaves either the old file or the new one.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvu {

// A failed file operation, with the number and description the error report shows.
class FileError : public std::runtime_error {
 public:
  FileError(int number, const std::string& description)
      : std::runtime_error(description), m_number(number) {}
  int number() const { return m_number; }

 private:
  int m_number;
};

// Error numbers of the reports.
inline constexpr int kErrSubscript = 9;
inline constexpr int kErrTypeMismatch = 13;
inline constexpr int kErrFileNotFound = 53;
inline constexpr int kErrDiskFull = 61;
inline constexpr int kErrPermission = 70;
inline constexpr int kErrFileAccess = 75;
inline constexpr int kErrPathNotFound = 76;

// No file of the game comes near this size; a larger one is damaged (or hostile) and is refused
// before it is read, so it can neither stall the program nor fill its memory.
inline constexpr std::uintmax_t kMaxFileSize = 1024 * 1024;

// Throws FileError; a file larger than kMaxFileSize is refused as "File too large".
std::string ReadWholeFile(const std::filesystem::path& path);
// A file whose owner may not write it (a player's read-only copy) or a folder that cannot be
// written raise "Permission denied" and stay as they are. An existing file keeps its mode; a new
// one gets 0666 less the umask, as any other program's new file would.
void WriteFileSafely(const std::filesystem::path& path, const std::string& bytes);

// A killed write leaves its temporary file behind. Temporaries older than this are left over;
// a younger one may be another running copy's write in progress.
inline constexpr std::chrono::seconds kStaleTemporaryAge{60};
// Removes the temporary files WriteFileSafely leaves when it is killed (".<name>.XXXXXX" beside a
// ".dat" or ".best" file, LastProfile.txt or TutorialOffered.txt) that are older than
// kStaleTemporaryAge; nothing else is touched.
void RemoveStaleTemporaries(const std::filesystem::path& folder);
// The names of the regular files in a folder whose names end with the suffix (compared without
// regard to case), sorted by name; empty when the folder cannot be read.
std::vector<std::string> ListFiles(const std::filesystem::path& folder, const std::string& suffix);

}  // namespace korvu
