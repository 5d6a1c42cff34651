#pragma once
// Telling whether another instance of the program runs: the first instance holds an advisory lock on a file in
// the user's configuration folder for as long as it lives. A crashed instance leaves no stale lock behind, since
// the system releases the lock with the process.

#include <filesystem>

namespace pw {

class InstanceLock {
 public:
  explicit InstanceLock(std::filesystem::path lockFile);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // True when this process now holds the lock; false when another one does. A lock file that cannot be opened
  // counts as free, so a read-only folder never keeps the program from starting.
  bool acquire();
  bool held() const { return fd_ >= 0; }
  void release();

 private:
  std::filesystem::path path_;
  int fd_ = -1;
};

}  // namespace pw
