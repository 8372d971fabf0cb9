// Every input that ever made a fuzzer fail, replayed through the same entry. The fuzzers' own
// bounded runs happen in scripts/test; this keeps their findings fixed in every build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/targets.h"

namespace korvu::test {
namespace {

using Entry = void (*)(const std::uint8_t*, std::size_t);

struct Target {
  const char* folder;
  Entry entry;
};

// The case's name in test output, in place of its bytes.
void PrintTo(const Target& c, std::ostream* os) {
  *os << c.folder;
}

class FuzzRegressions : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzRegressions, EveryKeptInputPasses) {
  const std::filesystem::path folder =
      std::filesystem::path(KORVU_FUZZ_DIR) / "regressions" / GetParam().folder;
  const std::filesystem::path seeds =
      std::filesystem::path(KORVU_FUZZ_DIR) / "seeds" / GetParam().folder;
  int count = 0;
  for (const auto& dir : {folder, seeds}) {
    if (!std::filesystem::is_directory(dir)) continue;
    for (const auto& file : std::filesystem::directory_iterator(dir)) {
      std::ifstream in(file.path(), std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
      SCOPED_TRACE(file.path().string());
      GetParam().entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
      ++count;
    }
  }
  EXPECT_GT(count, 0) << "no seeds for " << GetParam().folder;
}

INSTANTIATE_TEST_SUITE_P(
    Parsers, FuzzRegressions,
    ::testing::Values(Target{"hs_list", fuzz::HsList}, Target{"profile", fuzz::ProfileText},
                      Target{"num_val", fuzz::NumValText}, Target{"load_rtb", fuzz::LoadRtb},
                      Target{"panes", fuzz::Panes}, Target{"replay", fuzz::ReplayFile}),
    [](const auto& target) { return std::string(target.param.folder); });

}  // namespace
}  // namespace korvu::test
