#pragma once
// The command line of patchwright-virtual-qs.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "virtualqs/virtual_qs.h"

namespace pw {

struct VirtualQsCommandLine {
  enum class Backend { Automatic, Alsa, Jack };
  Backend backend = Backend::Automatic;  // --alsa, --jack
  std::string name = "Virtual QS";       // --name: the MIDI client name of the ports "in" and "out"
  std::filesystem::path stateFile;       // --state: the user memory between runs
  bool verbose = false;                  // --verbose: every message in and out on standard output
  bool help = false;                     // --help, -h: the usage, and nothing else
  bool version = false;                  // --version: the release, and nothing else
  VirtualQsOptions options;              // --model, --wire-speed, --channel, --drop-every, --truncate-every,
                                         // --truncate-by, --delay-ms, --data
};

// The parsed command line, or nothing with the reason in `error`.
std::optional<VirtualQsCommandLine> Parse_VirtualQsCommandLine(const std::vector<std::string>& arguments,
                                                               std::string& error);

std::string VirtualQsUsage();

}  // namespace pw
