// An exclusive advisory lock (flock) on a lock file or a folder, held as long as the object lives.
// Running copies of the game that share a data folder take it around what must not interleave; the
// kernel drops it when a copy dies, so a crash never leaves a folder locked.
#pragma once

#include <filesystem>

namespace korvu {

class FileLock {
 public:
  enum class Wait { Yes, No };
  enum class On { LockFile, Folder };

  FileLock() = default;
  // Locks the lock file, made when it is missing, or a folder itself (no lock file is needed,
  // none is left behind; a missing folder is not made). Held() says whether the lock was taken;
  // Busy() whether another holder refused it (only without waiting).
  FileLock(const std::filesystem::path& path, Wait wait, On on = On::LockFile);
  ~FileLock();
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool Held() const { return m_fd >= 0; }
  bool Busy() const { return m_busy; }
  void Release();

 private:
  int m_fd = -1;
  bool m_busy = false;
};

}  // namespace korvu
