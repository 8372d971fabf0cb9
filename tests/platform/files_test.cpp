// Whole-file reads, safe writes (a failed or killed write never leaves a damaged file) and the
// sorted listing of a folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "support/temp_folder.h"

namespace korvu {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

std::string RawBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteRaw(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// Every entry of a folder, hidden ones too.
std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Runs body in a child process and returns its exit status (or -1 when it did not exit).
template <typename Body>
int InChild(Body body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    int code = 99;
    try {
      code = body();
    } catch (...) {
      code = 98;
    }
    ::_exit(code);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Exit codes of a child that attempts a write.
constexpr int kWrote = 0;
constexpr int kRefused = 10;  // + nothing: a FileError was raised

TEST(ReadWholeFileTest, ReadsEveryByteAndReportsAMissingFile) {
  TempFolder folder;
  std::string bytes;
  for (int b = 0; b < 256; ++b)
    bytes += static_cast<char>(b);
  WriteRaw(folder.path() / "all", bytes);
  EXPECT_EQ(ReadWholeFile(folder.path() / "all"), bytes);
  WriteRaw(folder.path() / "empty", "");
  EXPECT_EQ(ReadWholeFile(folder.path() / "empty"), "");

  for (const fs::path& missing : {folder.path() / "none.dat", folder.path() / "no" / "x.dat"}) {
    try {
      ReadWholeFile(missing);
      ADD_FAILURE() << "no error for " << missing;
    } catch (const FileError& e) {
      EXPECT_EQ(e.number(), kErrFileNotFound);
    }
  }
}

TEST(WriteFileSafelyTest, ReplacesTheWholeFileAndLeavesNothingElse) {
  TempFolder folder;
  const fs::path file = folder.path() / "Ann.dat";
  WriteFileSafely(file, std::string(10000, 'a'));
  EXPECT_EQ(RawBytes(file), std::string(10000, 'a'));
  WriteFileSafely(file, std::string("b\0c", 3));
  EXPECT_EQ(RawBytes(file), std::string("b\0c", 3));
  WriteFileSafely(file, "");
  EXPECT_EQ(fs::file_size(file), 0u);
  EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"Ann.dat"});
}

TEST(WriteFileSafelyTest, AFullDiskKeepsTheOldFileWholeAndLeavesNoTemporaryFile) {
  TempFolder folder;
  const fs::path file = folder.path() / "HSList.dat";
  const std::string old(3000, 'o');
  WriteRaw(file, old);

  // The file size limit stands in for a disk that fills up part-way through the write.
  const int status = InChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{8192, 8192};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 97;
    try {
      WriteFileSafely(file, std::string(200000, 'n'));
    } catch (const FileError&) {
      return kRefused;
    }
    return kWrote;
  });
  EXPECT_EQ(status, kRefused);
  EXPECT_EQ(RawBytes(file), old);
  EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"HSList.dat"});
}

TEST(WriteFileSafelyTest, AReadOnlyFolderKeepsTheOldFileAndRaisesPermissionDenied) {
  TempFolder folder;
  const fs::path file = folder.path() / "Ann.dat";
  WriteRaw(file, "old text");
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read);
  fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                     fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);

  const int status = InChild([&] {
    // The superuser writes anywhere: drop to an ordinary user first.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 97;
    try {
      WriteFileSafely(file, "new text");
    } catch (const FileError& e) {
      return e.number() == kErrPermission ? kRefused : 96;
    }
    return kWrote;
  });
  EXPECT_EQ(status, kRefused);
  EXPECT_EQ(RawBytes(file), "old text");
  EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"Ann.dat"});
}

TEST(WriteFileSafelyTest, AMissingFolderRaisesAndCreatesNothing) {
  TempFolder folder;
  EXPECT_THROW(WriteFileSafely(folder.path() / "Profiles" / "Ann.dat", "x"), FileError);
  EXPECT_TRUE(Entries(folder.path()).empty());
}

// Version v of a big file: its length and every byte depend on v, so a file cut short or mixed
// from two versions matches none.
std::string Version(int v) {
  const std::string head = "version " + std::to_string(v) + "\n";
  std::string bytes = head;
  const std::size_t size = (1u << 20) + static_cast<std::size_t>(v % 997);
  bytes.reserve(size);
  for (std::size_t i = head.size(); i < size; ++i)
    bytes += static_cast<char>('a' + (i * 7 + static_cast<std::size_t>(v) * 13) % 26);
  return bytes;
}

int VersionOf(const std::string& bytes) {
  if (bytes.rfind("version ", 0) != 0) return -1;
  const int v = std::atoi(bytes.c_str() + 8);
  return bytes == Version(v) ? v : -1;
}

TEST(WriteFileSafelyTest, AWriterKilledAtAnyMomentLeavesOneCompleteVersion) {
  TempFolder folder;
  const fs::path file = folder.path() / "Ann.dat";
  WriteFileSafely(file, Version(0));
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> delayMs(1, 120);
  int replaced = 0;
  int last = 0;
  for (int round = 1; round <= 10; ++round) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      // Rewrites the file as fast as it can until it is killed.
      for (int n = 0;; ++n) {
        try {
          WriteFileSafely(file, Version(round * 1000 + n % 1000));
        } catch (...) {
          ::_exit(1);
        }
      }
    }
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
    // On a loaded machine a write can take longer than every delay; the last round waits for
    // one complete write so that a kill between writes is always among the cases.
    for (int wait = 0; round == 10 && replaced == 0 && wait < 1000; ++wait) {
      if (VersionOf(RawBytes(file)) != last) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own in round " << round;

    const int v = VersionOf(RawBytes(file));
    ASSERT_GE(v, 0) << "round " << round << " left a damaged file";
    if (v != last) ++replaced;
    last = v;
  }
  // The kills did land between complete writes as well as inside them.
  EXPECT_GT(replaced, 0);
  // A killed writer may leave its temporary file, but never under a name that is listed.
  EXPECT_EQ(ListFiles(folder.path(), ".dat"), std::vector<std::string>{"Ann.dat"});
}

TEST(ReadWholeFileTest, AFileOverOneMebibyteIsRefusedBeforeItIsRead) {
  TempFolder folder;
  const fs::path exact = folder.path() / "exact.dat";
  WriteRaw(exact, std::string(kMaxFileSize, 'a'));
  EXPECT_EQ(ReadWholeFile(exact).size(), kMaxFileSize);

  // A sparse file of 500 MB: refused at once, without its bytes ever being read.
  const fs::path huge = folder.path() / "huge.dat";
  WriteRaw(huge, "");
  fs::resize_file(huge, 500'000'000);
  for (const fs::path& path : {huge, [&] {
                                 const fs::path one = folder.path() / "one-over.dat";
                                 WriteRaw(one, std::string(kMaxFileSize + 1, 'a'));
                                 return one;
                               }()}) {
    SCOPED_TRACE(path.filename().string());
    const auto start = std::chrono::steady_clock::now();
    try {
      ReadWholeFile(path);
      ADD_FAILURE() << "read whole";
    } catch (const FileError& e) {
      EXPECT_STREQ(e.what(), "File too large");
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  }
}

TEST(WriteFileSafelyTest, AReadOnlyFileIsNeitherReplacedNorChangedInMode) {
  TempFolder folder;
  const fs::path file = folder.path() / "Ann.dat";
  WriteRaw(file, "old text");
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Checked by mode, so even the superuser (who may write anything) leaves it alone.
  try {
    WriteFileSafely(file, "new text");
    ADD_FAILURE() << "wrote over a read-only file";
  } catch (const FileError& e) {
    EXPECT_EQ(e.number(), kErrPermission);
  }
  EXPECT_EQ(RawBytes(file), "old text");
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"Ann.dat"});
}

TEST(WriteFileSafelyTest, AnExistingFileKeepsItsModeAndANewOneFollowsTheUmask) {
  TempFolder folder;
  const fs::path kept = folder.path() / "Kept.dat";
  WriteRaw(kept, "old");
  fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write);
  WriteFileSafely(kept, "new");
  EXPECT_EQ(RawBytes(kept), "new");
  EXPECT_EQ(fs::status(kept).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  for (const mode_t mask : {022, 077, 002}) {
    SCOPED_TRACE(mask);
    const mode_t old = ::umask(mask);
    const fs::path fresh = folder.path() / ("New" + std::to_string(mask) + ".dat");
    WriteFileSafely(fresh, "x");
    ::umask(old);
    EXPECT_EQ(static_cast<mode_t>(fs::status(fresh).permissions() & fs::perms::all), 0666 & ~mask);
  }
}

TEST(RemoveStaleTemporariesTest, RemovesOnlyTheGamesOldTemporaryFiles) {
  TempFolder folder;
  const auto old = fs::file_time_type::clock::now() - kStaleTemporaryAge - std::chrono::seconds(5);
  const struct {
    const char* name;
    bool stale;    // written long ago
    bool removed;  // by the clean-up
  } cases[] = {
      {".Ann.dat.Xy12Qz", true, true},
      {".HSList.dat.a1B2c3", true, true},
      {".Bob.best.q1w2e3", true, true},
      {".Ann.DAT.Xy12Qz", true, true},
      {".Ann.dat.Xy12Qz9", true, false},
      {".Ann.dat.Xy12", true, false},
      {".notes.txt.Xy12Qz", true, false},
      {"Ann.dat", true, false},
      {".Ann.dat", true, false},
      {".Ann.dat.Xy-2Qz", true, false},
      {".LastProfile.txt.Ab12Cd", true, true},
      {".TutorialOffered.txt.Ab12Cd", true, true},
      {".Cid.dat.Zz99Yy", false, false},  // a running copy's write in progress
  };
  for (const auto& c : cases) {
    WriteRaw(folder.path() / c.name, "x");
    if (c.stale) fs::last_write_time(folder.path() / c.name, old);
  }
  fs::create_directory(folder.path() / ".Dir.dat.Ab12Cd");
  fs::last_write_time(folder.path() / ".Dir.dat.Ab12Cd", old);

  RemoveStaleTemporaries(folder.path());

  for (const auto& c : cases)
    EXPECT_EQ(fs::exists(folder.path() / c.name), !c.removed) << c.name;
  EXPECT_TRUE(fs::is_directory(folder.path() / ".Dir.dat.Ab12Cd"));
  RemoveStaleTemporaries(folder.path() / "missing");  // no folder: nothing happens
}

TEST(ListFilesTest, ListsOnlyTheSuffixSortedWithoutRegardToCase) {
  TempFolder folder;
  for (const char* name : {"bob.dat", "Alice.dat", "carol.DAT", "Dave.dat", "zed.dat", "alan.dat",
                           "notes.txt", "old.dat.bak", "datfile", ".Ann.dat.Xy12Qz", ".dat"}) {
    WriteRaw(folder.path() / name, "x");
  }
  fs::create_directory(folder.path() / "Folder.dat");
  EXPECT_EQ(ListFiles(folder.path(), ".dat"),
            (std::vector<std::string>{"alan.dat", "Alice.dat", "bob.dat", "carol.DAT", "Dave.dat",
                                      "zed.dat"}));
}

TEST(ListFilesTest, AMissingFolderListsNothing) {
  TempFolder folder;
  EXPECT_TRUE(ListFiles(folder.path() / "Profiles", ".dat").empty());
}

}  // namespace
}  // namespace korvu
