#pragma once
// One running game per save: an exclusive lock on "<save file>.lock",
// held from the moment the game claims its save until the process ends.
//
// The lock is an advisory whole-file lock on the lock file's open file
// description: the operating system lets it go when the process ends, even
// when it is killed, so a crashed game never blocks the next start. The lock
// file itself holds nothing and is left in place.

#include <sys/types.h>
#include <filesystem>

namespace TOLVE {

class SaveLock {
 public:
  enum class Result {
    Held,           // this process holds the lock now
    HeldElsewhere,  // another running game holds it
    Unavailable,    // no lock file can be made or locked (a read-only folder, say)
  };

  SaveLock() = default;
  SaveLock(SaveLock&& other) noexcept;
  SaveLock& operator=(SaveLock&& other) noexcept;
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;
  ~SaveLock();

  // Takes the lock of the save file without waiting; on Held, `lock` holds
  // it (and lets go of any lock it held before).
  static Result Acquire(const std::filesystem::path& saveFile, SaveLock& lock);
  static std::filesystem::path LockFileOf(const std::filesystem::path& saveFile);

  // This process holds the lock of that save file. A process made by fork
  // inherits the open lock file but is another game: it does not hold it.
  bool Holds(const std::filesystem::path& saveFile) const;
  void Release();

 private:
  int fd_ = -1;
  pid_t owner_ = 0;
  std::filesystem::path saveFile_;
};

}  // namespace TOLVE
