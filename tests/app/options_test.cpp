#include "app/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvu::test {
namespace {

TEST(Options, EachCommandLineGetsItsAnswer) {
  const struct {
    std::vector<std::string> args;
    OptionsAction action;
  } cases[] = {
      {{}, OptionsAction::Run},
      {{"--help"}, OptionsAction::Help},
      {{"-h"}, OptionsAction::Help},
      {{"--version"}, OptionsAction::Version},
      // The first answering option decides, whatever follows it.
      {{"--version", "--bogus"}, OptionsAction::Version},
      {{"-platform", "xcb", "--help"}, OptionsAction::Help},
      // Qt's options pass, with their values, in each of the forms Qt reads.
      {{"-platform", "offscreen"}, OptionsAction::Run},
      {{"--platform=offscreen", "-style", "Fusion", "-reverse"}, OptionsAction::Run},
      {{"-display", ":1", "--sync"}, OptionsAction::Run},
      // Anything else is refused.
      {{"--bogus"}, OptionsAction::Error},
      {{"-v"}, OptionsAction::Error},
      {{"--help=yes"}, OptionsAction::Error},
      {{"profile.dat"}, OptionsAction::Error},
      {{"-"}, OptionsAction::Error},
      {{"--"}, OptionsAction::Error},
      {{"-reverse=1"}, OptionsAction::Error},
      // A value option at the end, without its value.
      {{"-platform"}, OptionsAction::Error},
      // A value is taken as the value, never as an option of its own.
      {{"-style", "--bogus"}, OptionsAction::Run},
      {{"-style", "x", "--bogus"}, OptionsAction::Error},
  };
  for (const auto& c : cases) {
    std::string line;
    for (const auto& a : c.args)
      line += a + " ";
    const Options options = ParseOptions(c.args);
    EXPECT_EQ(options.action, c.action) << line;
    EXPECT_EQ(options.error.empty(), c.action != OptionsAction::Error) << line;
  }
}

TEST(Options, TheErrorNamesTheArgument) {
  EXPECT_NE(ParseOptions({"-platform", "xcb", "--frobnicate"}).error.find("'--frobnicate'"),
            std::string::npos);
  EXPECT_NE(ParseOptions({"-platform"}).error.find("needs a value"), std::string::npos);
}

}  // namespace
}  // namespace korvu::test
