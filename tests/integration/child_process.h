#pragma once
// A program the test starts and must not leave behind: its standard output and error go to a log file, it can be
// asked to stop with a signal and waited for, and whatever still runs when the object goes away is killed and
// reaped.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pw::test {

class ChildProcess {
 public:
  // Starts `program` with `arguments`; running() is false and why() says why when it could not be started.
  ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
               std::filesystem::path logFile);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool running();
  const std::string& why() const { return why_; }
  std::string log() const;

  // Sends `signal` and waits up to `limit` for the exit. The wait status, or nothing when it did not end in time.
  std::optional<int> stop(int signal, std::chrono::milliseconds limit);

 private:
  bool reap(bool block);

  pid_t pid_ = -1;
  std::optional<int> status_;
  std::filesystem::path logFile_;
  std::string why_;
};

}  // namespace pw::test
