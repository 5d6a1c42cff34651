/*
 * Runs the built command-line program as a child process with posix_spawn. Its stdout and stderr
 * are sent into two files in a temporary folder, the child is waited for, and both files are then
 * read back into a CliRun together with the exit status. errLines splits the captured stderr into
 * lines.
 */
#include "cli_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <sstream>

#include "core/util/atomic_file.h"
#include "support/test_paths.h"

namespace pw::test {

// std::getline drops each '\n', and a trailing newline does not add an empty last line.
std::vector<std::string> CliRun::errLines() const {
  std::vector<std::string> lines;
  std::istringstream in(err);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

CliRun runCli(const std::vector<std::string>& args) {
  // Because the folder is static, it is made once per test process and shared by every call. Each
  // run opens both files with O_TRUNC, so a run only reads back its own output.
  static const std::filesystem::path folder = freshTempDir("cli-output");
  const std::filesystem::path outPath = folder / "stdout";
  const std::filesystem::path errPath = folder / "stderr";

  std::vector<std::string> argv{PW_CLI_PROGRAM};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> pointers;
  // posix_spawn needs a null-terminated char* array. These pointers point into the strings held by
  // argv, so argv must stay alive until the spawn has happened.
  for (std::string& arg : argv) pointers.push_back(arg.data());
  pointers.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  CliRun run;
  pid_t pid = 0;
  // If the spawn fails, status stays -1. A child that ends other than by a normal exit also gives
  // -1, because only WIFEXITED yields an exit code.
  if (posix_spawn(&pid, PW_CLI_PROGRAM, &actions, nullptr, pointers.data(), environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  // When readWholeFile yields nothing for a capture file, the captured text is empty.
  const auto text = [](const std::filesystem::path& p) {
    const auto bytes = readWholeFile(p);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
  };
  run.out = text(outPath);
  run.err = text(errPath);
  return run;
}

}  // namespace pw::test
