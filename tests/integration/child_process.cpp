/*
 * Starts a program with posix_spawn, with its standard input from /dev/null and its standard
 * output and error both going into the log file, and keeps its pid so it can be signalled and
 * waited for. reap is the one place a wait status is collected; running, stop and the destructor
 * all go through it. Once status_ holds a value, no further waitpid is made for that pid. A failed
 * start leaves pid_ at -1 and a reason in why_, so every later call returns without touching any
 * process.
 */
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "core/util/atomic_file.h"

// posix_spawn takes the environment explicitly, so passing environ gives the child the test's own
// environment.
extern char** environ;

namespace pw::test {

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                           std::filesystem::path logFile)
    : logFile_(std::move(logFile)) {
  std::vector<std::string> words{program.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // argv points into the strings of words, which stay alive until the constructor returns, past
  // the posix_spawn call.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // File actions run in order, so stderr becomes a copy of the log descriptor that was opened just
  // before.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns an error number rather than setting errno, hence strerror(failed).
  if (failed != 0) {
    pid_ = -1;
    why_ = program.string() + " cannot be started: " + std::strerror(failed);
  }
}

ChildProcess::~ChildProcess() {
  // Only a child not yet reaped is killed; SIGKILL cannot be caught, so the blocking reap that
  // follows returns.
  if (pid_ > 0 && !status_) {
    ::kill(pid_, SIGKILL);
    reap(true);
  }
}

bool ChildProcess::reap(bool block) {
  if (pid_ <= 0 || status_) return true;
  int status = 0;
  pid_t done;
  do {
    done = ::waitpid(pid_, &status, block ? 0 : WNOHANG);
  } while (done < 0 && errno == EINTR);
  // With WNOHANG, waitpid returns 0 while the child still runs, and reap then reports false.
  if (done == pid_) {
    status_ = status;
    return true;
  }
  return false;
}

bool ChildProcess::running() { return pid_ > 0 && !reap(false); }

std::string ChildProcess::log() const {
  const auto bytes = readWholeFile(logFile_);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string{};
}

std::optional<int> ChildProcess::stop(int signal, std::chrono::milliseconds limit) {
  if (pid_ <= 0) return std::nullopt;
  if (!status_) ::kill(pid_, signal);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // The loop polls every 10 ms. When the status was already collected, reap returns true at once
  // and that earlier status is returned without a new signal.
  while (!reap(false)) {
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return status_;
}

}  // namespace pw::test
