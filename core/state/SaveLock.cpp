#include "core/state/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace TOLVE {

namespace {

std::filesystem::path Canonical(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::path out = std::filesystem::weakly_canonical(std::filesystem::absolute(file, ec), ec);
  return ec ? file : out;
}

}  // namespace

SaveLock::SaveLock(SaveLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), owner_(other.owner_), saveFile_(std::move(other.saveFile_)) {}

SaveLock& SaveLock::operator=(SaveLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
    owner_ = other.owner_;
    saveFile_ = std::move(other.saveFile_);
  }
  return *this;
}

SaveLock::~SaveLock() { Release(); }

std::filesystem::path SaveLock::LockFileOf(const std::filesystem::path& saveFile) {
  std::filesystem::path lock = saveFile;
  lock += ".lock";
  return lock;
}

SaveLock::Result SaveLock::Acquire(const std::filesystem::path& saveFile, SaveLock& lock) {
  const std::filesystem::path lockFile = LockFileOf(saveFile);
  int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A lock file that cannot be written can still be locked when it exists.
  if (fd < 0) fd = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Result::Unavailable;
  int rc = 0;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    const int error = errno;
    ::close(fd);
    return error == EWOULDBLOCK ? Result::HeldElsewhere : Result::Unavailable;
  }
  lock.Release();
  lock.fd_ = fd;
  lock.owner_ = ::getpid();
  lock.saveFile_ = Canonical(saveFile);
  return Result::Held;
}

bool SaveLock::Holds(const std::filesystem::path& saveFile) const {
  return fd_ >= 0 && owner_ == ::getpid() && saveFile_ == Canonical(saveFile);
}

void SaveLock::Release() {
  if (fd_ < 0) return;
  // Closing, never an explicit unlock: in a copy made by fork the open file
  // is shared with the game that took the lock, and the lock lasts while
  // that game keeps it open.
  ::close(fd_);
  fd_ = -1;
  saveFile_.clear();
}

}  // namespace TOLVE
