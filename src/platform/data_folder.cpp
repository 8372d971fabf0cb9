#include "platform/data_folder.h"

#include <unistd.h>

#include <cstdlib>

namespace korvu {

std::filesystem::path ProgramFolder() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : exe.parent_path();
}

std::optional<std::string> ProcessEnv(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

bool CanWrite(const std::filesystem::path& folder) {
  return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::filesystem::path DataFolder(const std::filesystem::path& programFolder, const EnvLookup& env,
                                 const WritableTest& writable) {
  if (writable(programFolder)) return programFolder;
  std::filesystem::path folder;
  if (const auto xdg = env("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute()) {
    folder = std::filesystem::path(*xdg) / "kor-vu";
  } else if (const auto home = env("HOME")) {
    folder = std::filesystem::path(*home) / ".local" / "share" / "kor-vu";
  } else {
    folder = std::filesystem::temp_directory_path() / "kor-vu";
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return folder;
}

}  // namespace korvu
