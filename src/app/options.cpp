/*
 * Turns the command line into an Options value and answers it. ParseOptions walks the arguments
 * once and returns at the first help, version or error; --replay records a path, and Qt's own
 * options are accepted and skipped, together with the value that follows a value option, so that
 * QApplication can take them later. AnswerOptions prints help or version to standard output with
 * status 0, prints an error followed by the help to standard error with status 2, and returns
 * nothing for a plain run so that main goes on.
 */
#include "app/options.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "platform/build_info.h"

namespace korvu {

namespace {

// Qt's own options, which QApplication takes out of the arguments: those with a value, as
// "-name value" or "-name=value", and the flags. Qt accepts them with one dash or two.
// clang-format off
constexpr std::array<std::string_view, 13> kQtValueOptions = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "display", "geometry", "style", "stylesheet", "session", "name"};
// Flags take no value, so "-sync=1" does not match here and ends up as an unknown option.
constexpr std::array<std::string_view, 5> kQtFlags = {
    "reverse", "widgetcount", "nograb", "dograb", "sync"};
// clang-format on

bool Among(std::string_view name, const auto& names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& args) {
  Options options;
  // fail marks the error and returns a copy of the options, so a caller can simply return
  // fail(...).
  const auto fail = [&options](std::string why) {
    options.action = OptionsAction::Error;
    options.error = std::move(why);
    return options;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-h" || arg == "--help") {
      // The first answering option wins; later arguments are not looked at.
      options.action = OptionsAction::Help;
      return options;
    }
    if (arg == "--version") {
      options.action = OptionsAction::Version;
      return options;
    }
    if (arg == "--replay" || arg.starts_with("--replay=")) {
      // For "--replay FILE" the index moves on to the file, and it is an error when no argument is
      // left; "--replay=a.best" gives substr(9) = "a.best", while "--replay=" gives an empty path,
      // which is rejected below.
      if (arg == "--replay" && ++i == args.size()) return fail("option '--replay' needs a file");
      options.replayPath = arg == "--replay" ? args[i] : arg.substr(9);
      if (options.replayPath.empty()) return fail("option '--replay' needs a file");
      // A later --replay replaces the path of an earlier one.
      continue;
    }
    // A bare "-", a word without a dash and "--" are all rejected.
    if (arg.size() < 2 || arg[0] != '-' || arg == "--")
      return fail("unexpected argument '" + arg + "'");
    std::string_view name(arg);
    // One or two leading dashes are stripped, so "-display" and "--display" name the same option.
    name.remove_prefix(name.starts_with("--") ? 2 : 1);
    const std::size_t equals = name.find('=');
    const bool hasValue = equals != std::string_view::npos;
    if (hasValue) name = name.substr(0, equals);
    if (Among(name, kQtValueOptions)) {
      // Without "=", the value is the next argument, which is skipped here: "-platform offscreen"
      // consumes both words, while "-platform=offscreen" consumes only itself.
      if (!hasValue && ++i == args.size()) return fail("option '" + arg + "' needs a value");
      continue;
    }
    if (Among(name, kQtFlags) && !hasValue) continue;
    return fail("unknown option '" + arg + "'");
  }
  return options;
}

std::string HelpText(const std::string& program) {
  return "Usage: " + program +
         " [OPTION]...\n"
         "Kor-Vu, a tile puzzle game: drag across two to five tiles in a row or a column to make\n"
         "a hand of matching or ascending numbers or colours.\n"
         "\n"
         "  -h, --help     show this help and exit\n"
         "      --version  show the version and exit\n"
         "      --replay FILE\n"
         "                 watch the game a best-game file (.best) holds: Space pauses, 1, 2,\n"
         "                 4 and 8 set the speed, Right goes on to the next hand, Esc leaves;\n"
         "                 nothing is written\n"
         "\n"
         "With no option the menu opens and asks for a profile. Qt's own options (-platform,\n"
         "-display, -style, ...) are passed on to Qt.\n"
         "\n"
         "The profiles, the hi-score list and the best games are kept beside the program when\n"
         "its folder can be written and it is not an installed copy, otherwise in\n"
         "$XDG_DATA_HOME/kor-vu (by default ~/.local/share/kor-vu).\n";
}

std::string VersionText() {
  return std::string("Kor-Vu ") + kVersionText + "\n";
}

std::optional<int> AnswerOptions(int argc, const char* const* argv) {
  // argv[0] is skipped when it is present; with argc 0, min yields 0 and nothing is dropped.
  const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
  std::string program = "korvu";
  if (argc > 0 && argv[0] != nullptr && *argv[0] != '\0') {
    program = argv[0];
    // rfind gives npos when there is no slash, and npos + 1 wraps to 0, so nothing is erased;
    // "/usr/bin/korvu" becomes "korvu".
    program.erase(0, program.rfind('/') + 1);
  }
  const Options options = ParseOptions(args);
  switch (options.action) {
    case OptionsAction::Run:
      return std::nullopt;
    case OptionsAction::Help:
      std::fputs(HelpText(program).c_str(), stdout);
      return 0;
    case OptionsAction::Version:
      std::fputs(VersionText().c_str(), stdout);
      return 0;
    case OptionsAction::Error:
      // The error, a blank line, then the full help.
      std::fprintf(stderr, "%s: %s\n\n%s", program.c_str(), options.error.c_str(),
                   HelpText(program).c_str());
      return 2;
  }
  // Reached only for an action value outside the four enumerators.
  return 2;
}

}  // namespace korvu
