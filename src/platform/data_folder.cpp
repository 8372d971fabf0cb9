/*
 * Chooses the folder for the game's files. DataFolder prefers the program folder when CanWrite
 * allows it and InstalledCopy finds no launcher. Otherwise it falls back to XDG_DATA_HOME, then
 * HOME, then PasswordHome. The lookups are passed in as functions so each source can be replaced.
 */
#include "platform/data_folder.h"

#include "platform/build_info.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include <cstdlib>

namespace korvu {

std::filesystem::path ProgramFolder() {
  std::error_code ec;
  // If /proc/self/exe cannot be read, the working folder stands in.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : exe.parent_path();
}

std::optional<std::string> ProcessEnv(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  // An empty variable counts as unset.
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

bool CanWrite(const std::filesystem::path& folder) {
  // Search permission is needed as well, or no file could be made inside the folder.
  return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

bool InstalledCopy(const std::filesystem::path& programFolder) {
  std::error_code ec;
  // Example: a program in /usr/bin looks for /usr/share/applications/<kAppId>.desktop.
  const auto launcher =
      programFolder.parent_path() / "share" / "applications" / (std::string(kAppId) + ".desktop");
  return std::filesystem::is_regular_file(launcher, ec);
}

std::optional<std::string> PasswordHome() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when there is no fixed limit.
  if (size <= 0) size = 16384;
  std::vector<char> buffer(static_cast<std::size_t>(size));
  passwd entry{};
  passwd* found = nullptr;
  // ERANGE means the buffer was too small; it doubles until it reaches 1 MiB and then stops
  // trying.
  while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
         buffer.size() < (1u << 20))
    buffer.resize(buffer.size() * 2);
  // A relative home is refused like a missing one.
  if (found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] != '/') return std::nullopt;
  return std::string(found->pw_dir);
}

std::optional<std::filesystem::path> DataFolder(const std::filesystem::path& programFolder,
                                                const EnvLookup& env, const WritableTest& writable,
                                                const HomeLookup& home) {
  if (writable(programFolder) && !InstalledCopy(programFolder)) return programFolder;
  std::filesystem::path folder;
  // A relative XDG_DATA_HOME or HOME is skipped and the next source is tried.
  if (const auto xdg = env("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute()) {
    folder = std::filesystem::path(*xdg) / "kor-vu";
  } else if (const auto envHome = env("HOME");
             envHome && std::filesystem::path(*envHome).is_absolute()) {
    folder = std::filesystem::path(*envHome) / ".local" / "share" / "kor-vu";
  } else if (const auto userHome = home ? home() : std::nullopt) {
    folder = std::filesystem::path(*userHome) / ".local" / "share" / "kor-vu";
  } else {
    return std::nullopt;
  }
  std::error_code ec;
  // A creation error is not reported; the path is returned either way.
  std::filesystem::create_directories(folder, ec);
  return folder;
}

}  // namespace korvu
