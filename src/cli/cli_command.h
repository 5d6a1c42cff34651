#pragma once
// How a subcommand plugs into patchwright-cli: its name, its help text and the function that runs it. A command
// reports a refused input by throwing Failure with a one-line reason that names the file; main prints it and
// exits with status 1. Wrong use of the command line is a UsageError (status 2).

#include <map>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pw::cli {

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The arguments after the command's name, split into positionals, switches ("--json") and options with a value
// ("--format csv" or "--format=csv").
struct Arguments {
  std::vector<std::string> positional;
  std::vector<std::string> switches;
  std::map<std::string, std::string> options;

  bool has(std::string_view name) const;
  std::string option(std::string_view name, std::string fallback = {}) const;
};

struct Command {
  std::string_view name;
  std::string_view usage;    // "show FILE [--json]"
  std::string_view summary;  // one line for the command list
  std::string_view help;     // the rest of --help
  std::vector<std::string_view> switches{};
  std::vector<std::string_view> options{};
  int minPositional = 0;
  int maxPositional = 0;  // -1: no limit
  int (*run)(const Arguments& args, std::ostream& out, std::ostream& err) = nullptr;
};

// Splits raw arguments by the command's switches and options; throws UsageError for an unknown one, a missing
// value or a wrong number of positionals.
Arguments parseArguments(const Command& command, std::span<const std::string> raw);

// Every subcommand, in the order the general help lists them.
std::span<const Command* const> allCommands();
const Command* findCommand(std::string_view name);

// The subcommands, one per file.
extern const Command ShowCommand;
extern const Command NamesCommand;
extern const Command ConvertCommand;
extern const Command SplitCommand;
extern const Command MergeCommand;
extern const Command RenameCommand;
extern const Command DiffCommand;
extern const Command DupesCommand;
extern const Command ExportCommand;
extern const Command BackupCommand;
extern const Command RestoreCommand;
extern const Command PortsCommand;

}  // namespace pw::cli
