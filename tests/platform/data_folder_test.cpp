#include "platform/data_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <map>

namespace korvu::test {
namespace {

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() / ("korvu-data-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "program");
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  EnvLookup Env(std::map<std::string, std::string> values) {
    return [values](const std::string& name) -> std::optional<std::string> {
      const auto it = values.find(name);
      if (it == values.end()) return std::nullopt;
      return it->second;
    };
  }
  std::filesystem::path root;
};

TEST_F(DataFolderTest, AWritableProgramFolderKeepsTheFiles) {
  EXPECT_EQ(DataFolder(root / "program", Env({{"HOME", (root / "home").string()}})),
            root / "program");
}

TEST_F(DataFolderTest, AReadOnlyProgramFolderSendsThemToTheUsersDataFolder) {
  const auto readOnly = [](const std::filesystem::path&) { return false; };
  const auto xdg = root / "xdg";
  EXPECT_EQ(DataFolder(root / "program", Env({{"XDG_DATA_HOME", xdg.string()}}), readOnly),
            xdg / "kor-vu");
  EXPECT_TRUE(std::filesystem::is_directory(xdg / "kor-vu"));
  EXPECT_EQ(DataFolder(root / "program", Env({{"HOME", (root / "home").string()}}), readOnly),
            root / "home" / ".local" / "share" / "kor-vu");
  EXPECT_TRUE(std::filesystem::is_directory(root / "home" / ".local" / "share" / "kor-vu"));
  // A relative XDG_DATA_HOME is not a valid setting and is passed over.
  EXPECT_EQ(DataFolder(root / "program",
                       Env({{"XDG_DATA_HOME", "relative"}, {"HOME", (root / "home").string()}}),
                       readOnly),
            root / "home" / ".local" / "share" / "kor-vu");
}

TEST_F(DataFolderTest, AMissingProgramFolderIsNotWritable) {
  const auto xdg = root / "xdg";
  EXPECT_EQ(DataFolder(root / "nowhere", Env({{"XDG_DATA_HOME", xdg.string()}})), xdg / "kor-vu");
}

}  // namespace
}  // namespace korvu::test
