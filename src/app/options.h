// The command line a desktop program is expected to answer. With no option the game starts as
// it always has; --help and --version answer and end the program before any window is made, so
// they need no display; anything unknown prints the help to standard error and ends with
// status 2. Qt's own options (-platform, -display, -style, ...) are left for Qt.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korvu {

enum class OptionsAction { Run, Help, Version, Error };

struct Options {
  OptionsAction action = OptionsAction::Run;
  std::string error;  // what was wrong, for an Error
  // --replay PATH: the best-game file to watch instead of opening the menu.
  std::string replayPath;
};

// The arguments after the program's name.
Options ParseOptions(const std::vector<std::string>& args);

std::string HelpText(const std::string& program);
std::string VersionText();

// Parses argv and answers --help, --version and errors on standard output or standard error.
// Returns the exit status when the program must end there, nothing when the game starts.
std::optional<int> AnswerOptions(int argc, const char* const* argv);

}  // namespace korvu
