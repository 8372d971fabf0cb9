#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace korvu {

FileLock::FileLock(const std::filesystem::path& path, Wait wait, On on) {
  int fd = on == On::Folder ? ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                            : ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
  // A lock file another user's umask left read-only still takes a lock when read.
  if (fd < 0 && on == On::LockFile && (errno == EACCES || errno == EROFS))
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return;
  const int how = LOCK_EX | (wait == Wait::No ? LOCK_NB : 0);
  int result;
  do {
    result = ::flock(fd, how);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    m_busy = errno == EWOULDBLOCK;
    ::close(fd);
    return;
  }
  m_fd = fd;
}

FileLock::~FileLock() {
  Release();
}

FileLock::FileLock(FileLock&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_busy(other.m_busy) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    Release();
    m_fd = std::exchange(other.m_fd, -1);
    m_busy = other.m_busy;
  }
  return *this;
}

void FileLock::Release() {
  // Closing the last descriptor of the open file drops the lock.
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
}

}  // namespace korvu
