// The advisory lock running copies of the game share: refused to a second holder without
// waiting, taken again once released, dropped by the kernel when its holder dies.
#include "platform/file_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace korvu {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

TEST(FileLockTest, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  TempFolder folder;
  // A lock file (made when missing) and a folder locked itself.
  const struct {
    fs::path path;
    FileLock::On on;
  } cases[] = {{folder.path() / "Ann.dat.lock", FileLock::On::LockFile},
               {folder.path(), FileLock::On::Folder}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    FileLock first(c.path, FileLock::Wait::No, c.on);
    ASSERT_TRUE(first.Held());
    FileLock second(c.path, FileLock::Wait::No, c.on);
    EXPECT_FALSE(second.Held());
    EXPECT_TRUE(second.Busy());

    first.Release();
    FileLock third(c.path, FileLock::Wait::No, c.on);
    EXPECT_TRUE(third.Held());
    FileLock moved = std::move(third);
    EXPECT_TRUE(moved.Held());
    EXPECT_FALSE(FileLock(c.path, FileLock::Wait::No, c.on).Held());
  }
  EXPECT_TRUE(fs::is_regular_file(folder.path() / "Ann.dat.lock"));
}

TEST(FileLockTest, ALockThatCannotBeMadeIsNeitherHeldNorBusyAndMakesNothing) {
  TempFolder folder;
  const FileLock file(folder.path() / "missing" / "x.lock", FileLock::Wait::Yes);
  EXPECT_FALSE(file.Held());
  EXPECT_FALSE(file.Busy());
  const FileLock missing(folder.path() / "missing", FileLock::Wait::Yes, FileLock::On::Folder);
  EXPECT_FALSE(missing.Held());
  EXPECT_FALSE(missing.Busy());
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(FileLockTest, TheLockOfAProcessThatDiesIsFree) {
  TempFolder folder;
  const fs::path path = folder.path() / "HSList.lock";
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const FileLock held(path, FileLock::Wait::No);
    const char byte = held.Held() ? 'y' : 'n';
    (void)!::write(ready[1], &byte, 1);
    ::pause();  // killed while it holds the lock
    ::_exit(0);
  }
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  EXPECT_EQ(byte, 'y');
  EXPECT_TRUE(FileLock(path, FileLock::Wait::No).Busy());
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  // Waiting returns at once: the kernel dropped the dead holder's lock.
  EXPECT_TRUE(FileLock(path, FileLock::Wait::Yes).Held());
  ::close(ready[0]);
  ::close(ready[1]);
}

}  // namespace
}  // namespace korvu
