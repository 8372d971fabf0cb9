#include "platform/data_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <map>

#include "platform/build_info.h"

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

// An installed copy's folder (bin/ or games/ under a prefix whose share/applications holds the
// launcher) never keeps the files, even when it can be written; another launcher or a launcher
// beside a different folder does not make a copy an installed one.
TEST_F(DataFolderTest, AnInstalledCopyKeepsItsFilesInTheUsersDataFolder) {
  const auto launchers = root / "usr" / "share" / "applications";
  std::filesystem::create_directories(launchers);
  std::filesystem::create_directories(root / "usr" / "games");
  std::filesystem::create_directories(root / "usr" / "bin");
  const auto env = Env({{"HOME", (root / "home").string()}});
  const auto userFolder = root / "home" / ".local" / "share" / "kor-vu";
  std::ofstream(launchers / "org.example.Other.desktop") << "[Desktop Entry]\n";
  EXPECT_EQ(DataFolder(root / "usr" / "games", env), root / "usr" / "games");
  std::ofstream(launchers / (std::string(kAppId) + ".desktop")) << "[Desktop Entry]\n";
  EXPECT_TRUE(InstalledCopy(root / "usr" / "games"));
  EXPECT_EQ(DataFolder(root / "usr" / "games", env), userFolder);
  EXPECT_EQ(DataFolder(root / "usr" / "bin", env), userFolder);
  EXPECT_FALSE(InstalledCopy(root / "program"));
  EXPECT_EQ(DataFolder(root / "program", env), root / "program");
}

TEST_F(DataFolderTest, AMissingProgramFolderIsNotWritable) {
  const auto xdg = root / "xdg";
  EXPECT_EQ(DataFolder(root / "nowhere", Env({{"XDG_DATA_HOME", xdg.string()}})), xdg / "kor-vu");
}

TEST_F(DataFolderTest, WithoutHomeThePasswordDatabaseGivesItAndNeverATemporaryFolder) {
  const auto readOnly = [](const std::filesystem::path&) { return false; };
  const auto user = root / "user";
  const HomeLookup fromDatabase = [&]() -> std::optional<std::string> { return user.string(); };
  const HomeLookup none = []() -> std::optional<std::string> { return std::nullopt; };
  // HOME unset, or no usable path: the database's home.
  for (const auto& env : {Env({}), Env({{"HOME", "relative"}})}) {
    EXPECT_EQ(DataFolder(root / "program", env, readOnly, fromDatabase),
              user / ".local" / "share" / "kor-vu");
  }
  EXPECT_TRUE(std::filesystem::is_directory(user / ".local" / "share" / "kor-vu"));
  // HOME set wins over the database.
  EXPECT_EQ(DataFolder(root / "program", Env({{"HOME", (root / "home").string()}}), readOnly,
                       fromDatabase),
            root / "home" / ".local" / "share" / "kor-vu");
  // No home at all: no folder, and nothing made in the temporary folder.
  const auto shared = std::filesystem::temp_directory_path() / "kor-vu";
  const bool sharedBefore = std::filesystem::exists(shared);
  EXPECT_EQ(DataFolder(root / "program", Env({}), readOnly, none), std::nullopt);
  EXPECT_EQ(std::filesystem::exists(shared), sharedBefore);
  // A writable program folder needs no home.
  EXPECT_EQ(DataFolder(root / "program", Env({}), CanWrite, none), root / "program");
}

TEST(PasswordHomeTest, GivesTheRunningUsersAbsoluteHome) {
  const auto home = PasswordHome();
  ASSERT_TRUE(home.has_value());
  EXPECT_EQ(home->front(), '/');
}

}  // namespace
}  // namespace korvu::test
