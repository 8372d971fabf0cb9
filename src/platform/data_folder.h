// Where the game keeps its files: beside the program, in its own folder, as long as that folder
// can be written and is not an installed copy's; otherwise in the user's data folder,
// $XDG_DATA_HOME/kor-vu or by default ~/.local/share/kor-vu.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace korvu {

// The folder of the running program.
std::filesystem::path ProgramFolder();

using EnvLookup = std::function<std::optional<std::string>(const std::string& name)>;
std::optional<std::string> ProcessEnv(const std::string& name);

// Whether the program folder is an installed copy's (`cmake --install` or the package): its
// launcher sits at <prefix>/share/applications/<app id>.desktop beside the program's bin/ or
// games/ folder. An installed copy keeps its files in the user's data folder even when it could
// write its own folder (a prefix in the user's home, a package unpacked by hand).
bool InstalledCopy(const std::filesystem::path& programFolder);

using WritableTest = std::function<bool(const std::filesystem::path& folder)>;
bool CanWrite(const std::filesystem::path& folder);

// The home folder the password database gives the user running the program; nothing when it
// has none.
using HomeLookup = std::function<std::optional<std::string>()>;
std::optional<std::string> PasswordHome();

// The data folder for a program folder; the user's folder is created when it is chosen. HOME
// unset, the password database's home stands in; never a shared temporary folder, which another
// user could have made first. Nothing when neither gives a home.
std::optional<std::filesystem::path> DataFolder(const std::filesystem::path& programFolder,
                                                const EnvLookup& env = ProcessEnv,
                                                const WritableTest& writable = CanWrite,
                                                const HomeLookup& home = PasswordHome);

}  // namespace korvu
