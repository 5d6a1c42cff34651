#pragma once
// Runs the built patchwright-cli with arguments and collects what it printed and its exit status.

#include <filesystem>
#include <string>
#include <vector>

namespace pw::test {

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;

  // The lines of stderr without their ends.
  std::vector<std::string> errLines() const;
};

CliRun runCli(const std::vector<std::string>& args);

}  // namespace pw::test
