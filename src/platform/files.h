// Whole-file reads and safe whole-file writes, and the few folder operations the game needs.
// A write goes to a temporary file in the same folder, is flushed to the disk and renamed over
// the old file, so a crash, a kill or a full disk leaves either the old file or the new one.
#pragma once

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

std::string ReadWholeFile(const std::filesystem::path& path);
void WriteFileSafely(const std::filesystem::path& path, const std::string& bytes);
// The names of the regular files in a folder whose names end with the suffix (compared without
// regard to case), sorted by name; empty when the folder cannot be read.
std::vector<std::string> ListFiles(const std::filesystem::path& folder, const std::string& suffix);

}  // namespace korvu
