/*
 * Reads and writes whole files, turning errno failures into FileError numbers, and lists and
 * cleans the data folder. WriteFileSafely writes a mkstemp temporary beside the target, syncs it
 * and renames it over the target. RemoveStaleTemporaries recognises those temporaries by their
 * ".<name>.XXXXXX" shape through IsOurTemporary and deletes the old ones. ReadWholeFile refuses
 * anything above kMaxFileSize, both before and during the read.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace korvu {

namespace {

// Errors not listed keep the system's message after the generic description.
FileError FromErrno(int error) {
  switch (error) {
    case ENOENT:
      return {kErrPathNotFound, "Path not found"};
    case EACCES:
    case EPERM:
    case EROFS:
      return {kErrPermission, "Permission denied"};
    case ENOSPC:
    case EDQUOT:
      return {kErrDiskFull, "Disk full"};
    default:
      return {kErrFileAccess, std::string("Path/File access error: ") + std::strerror(error)};
  }
}

// Writes all of the bytes or reports why not.
void WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // write may take fewer bytes than asked; the loop resumes at the first unwritten byte and
    // retries after a signal.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw FromErrno(errno);
    }
    done += static_cast<std::size_t>(n);
  }
}

// The process's umask, read without changing it where the kernel tells it.
mode_t CurrentUmask() {
  // umask() alone can only be read by setting it; the status line gives the mask in octal, so
  // "Umask:\t0022" yields 022.
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("Umask:", 0) == 0)
      return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
  }
  // Without that line, the mask is set and restored at once to read it.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return mask;
}

// ".<name>.XXXXXX" as mkstemp makes it for one of the game's files.
bool IsOurTemporary(const std::string& entry) {
  // Example ".Ann.dat.a1B2c3": 15 characters, with a suffix ".a1B2c3" of six alphanumerics and a
  // name "Ann.dat", which ends with ".dat". Nine characters is the minimum: a dot, one name
  // character and the seven of the suffix.
  if (entry.size() < 9 || entry[0] != '.') return false;
  const std::string suffix = entry.substr(entry.size() - 7);
  if (suffix[0] != '.') return false;
  if (!std::all_of(suffix.begin() + 1, suffix.end(),
                   [](char c) { return std::isalnum(static_cast<unsigned char>(c)); })) {
    return false;
  }
  std::string name = entry.substr(1, entry.size() - 8);
  for (char& c : name)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const auto endsWith = [&](const std::string& end) {
    // The name must be longer than the ending, so a bare ".dat" does not count.
    return name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
  };
  // The two small files kept beside the profiles, by name: another ".txt" is not the game's.
  return endsWith(".dat") || endsWith(".best") || name == "lastprofile.txt" ||
         name == "tutorialoffered.txt";
}

}  // namespace

std::string ReadWholeFile(const std::filesystem::path& path) {
  // O_NONBLOCK keeps open from hanging on a FIFO, which the S_ISREG test then refuses.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // ENOTDIR means a component of the path is a file.
    if (errno == ENOENT || errno == ENOTDIR) throw FileError(kErrFileNotFound, "File not found");
    throw FromErrno(errno);
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    throw FileError(kErrFileNotFound, "File not found");
  }
  // Checked before reading, so an oversized file costs no memory.
  if (static_cast<std::uintmax_t>(info.st_size) > kMaxFileSize) {
    ::close(fd);
    throw FileError(kErrFileAccess, "File too large");
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      throw FileError(kErrFileAccess, "Path/File access error");
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
    // The file may grow while it is read.
    if (bytes.size() > kMaxFileSize) {
      ::close(fd);
      throw FileError(kErrFileAccess, "File too large");
    }
  }
  ::close(fd);
  return bytes;
}

void WriteFileSafely(const std::filesystem::path& path, const std::string& bytes) {
  const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
  // The mode for a new file; an existing file's own mode replaces it below.
  mode_t mode = 0666 & ~CurrentUmask();
  struct stat old {};
  // stat follows a symlink, so the mode comes from the file the link points to.
  if (::stat(path.c_str(), &old) == 0) {
    // The rename would replace a file its owner made read-only; the superuser's access() says
    // yes to everything, so the mode itself decides.
    if ((old.st_mode & S_IWUSR) == 0) throw FileError(kErrPermission, "Permission denied");
    mode = old.st_mode & 07777;
  }
  // The temporary sits in the target's folder, so the rename stays on one file system and replaces
  // the target in one step.
  std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) throw FromErrno(errno);
  try {
    WriteAll(fd, bytes);
    // mkstemp creates the file as 0600; fchmod gives it the mode chosen above.
    if (::fchmod(fd, mode) != 0) throw FromErrno(errno);
    // The data reaches the disk before the rename makes it the file's content.
    if (::fsync(fd) != 0) throw FromErrno(errno);
    if (::close(fd) != 0) {
      ::unlink(pattern.c_str());
      throw FromErrno(errno);
    }
  } catch (...) {
    ::close(fd);
    ::unlink(pattern.c_str());
    throw;
  }
  // On failure the old file is untouched and the temporary is removed.
  if (::rename(pattern.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(pattern.c_str());
    throw FromErrno(error);
  }
  // The rename itself reaches the disk with the folder's entry.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  // A failure to open the folder is ignored, since the file is already in place.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

std::vector<std::string> ListFiles(const std::filesystem::path& folder, const std::string& suffix) {
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    const std::string name = it->path().filename().string();
    // A file named only the suffix, such as ".dat", is not listed.
    if (name.size() <= suffix.size()) continue;
    const bool matches =
        std::equal(suffix.rbegin(), suffix.rend(), name.rbegin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) ==
                 std::tolower(static_cast<unsigned char>(b));
        });
    if (matches) names.push_back(name);
  }
  // Sorted as a player reads a list, without regard to case.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const auto lower = [](std::string s) {
      for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return s;
    };
    const std::string la = lower(a), lb = lower(b);
    // Names equal without regard to case fall back to byte order, so "Ann" comes before "ann".
    return la != lb ? la < lb : a < b;
  });
  return names;
}

void RemoveStaleTemporaries(const std::filesystem::path& folder) {
  std::error_code ec;
  const auto now = std::filesystem::file_time_type::clock::now();
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::error_code entryError;
    // A symlink is skipped even when it points to a regular file.
    if (!it->is_regular_file(entryError) || it->is_symlink(entryError)) continue;
    if (!IsOurTemporary(it->path().filename().string())) continue;
    const auto written = it->last_write_time(entryError);
    // A read error or a temporary younger than kStaleTemporaryAge leaves the file alone, since it
    // may be another copy's write in progress.
    if (entryError || now - written < kStaleTemporaryAge) continue;
    std::filesystem::remove(it->path(), entryError);
  }
}

}  // namespace korvu
