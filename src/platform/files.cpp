#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace korvu {

namespace {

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
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw FromErrno(errno);
    }
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec))
    throw FileError(kErrFileNotFound, "File not found");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FileError(kErrPermission, "Permission denied");
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw FileError(kErrFileAccess, "Path/File access error");
  return bytes;
}

void WriteFileSafely(const std::filesystem::path& path, const std::string& bytes) {
  const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
  std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) throw FromErrno(errno);
  try {
    WriteAll(fd, bytes);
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
  ::chmod(pattern.c_str(), 0644);
  if (::rename(pattern.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(pattern.c_str());
    throw FromErrno(error);
  }
  // The rename itself reaches the disk with the folder's entry.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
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
    return la != lb ? la < lb : a < b;
  });
  return names;
}

}  // namespace korvu
