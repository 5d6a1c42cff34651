/*
 * Checks a subcommand's raw arguments against its Command description and finds commands by name.
 * parseArguments reads the raw list once, sorting each argument into positionals, switches or
 * valued options, and then checks the number of positionals. The fixed registry sets the order
 * that the general help lists commands in, and findCommand searches it.
 */
#include "cli/cli_command.h"

#include <algorithm>
#include <array>

namespace pw::cli {

bool Arguments::has(std::string_view name) const {
  return std::find(switches.begin(), switches.end(), name) != switches.end();
}

std::string Arguments::option(std::string_view name, std::string fallback) const {
  const auto found = options.find(std::string(name));
  return found == options.end() ? fallback : found->second;
}

namespace {

bool listed(const std::vector<std::string_view>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// Anything shorter than three characters, or not starting with "--", is positional, so "-v" and
// "-" are too. A lone "--" is caught inside that branch and makes every later argument positional.
Arguments parseArguments(const Command& command, std::span<const std::string> raw) {
  Arguments args;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const std::string& arg = raw[i];
    if (optionsEnded || arg.size() < 3 || arg.rfind("--", 0) != 0) {
      if (arg == "--") {
        optionsEnded = true;
        continue;
      }
      args.positional.push_back(arg);
      continue;
    }
    const std::size_t equals = arg.find('=');
    // The name runs from after "--" up to any "="; for example "--port=x" has its "=" at index 6,
    // so substr(2, 4) gives "port".
    const std::string name = arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
    // A switch written with "=value" is not taken as a switch. It is accepted only if the same
    // name is also a listed option.
    if (listed(command.switches, name) && equals == std::string::npos) {
      args.switches.push_back(name);
    } else if (listed(command.options, name)) {
      if (equals != std::string::npos) {
        args.options[name] = arg.substr(equals + 1);
      } else if (i + 1 < raw.size()) {
        // The next raw argument is taken as the value even when it starts with "--".
        args.options[name] = raw[++i];
      } else {
        throw UsageError("--" + name + " needs a value");
      }
    } else {
      throw UsageError("unknown option " + arg);
    }
  }
  const int count = static_cast<int>(args.positional.size());
  // A maxPositional of -1 removes the upper bound and leaves only the minimum.
  if (count < command.minPositional || (command.maxPositional >= 0 && count > command.maxPositional))
    throw UsageError("wrong number of arguments");
  return args;
}

std::span<const Command* const> allCommands() {
  // The array size must equal the number of command pointers listed.
  static const std::array<const Command*, 12> commands{&ShowCommand,   &NamesCommand,  &ConvertCommand, &SplitCommand,
                                                       &MergeCommand,  &RenameCommand, &DiffCommand,    &DupesCommand,
                                                       &ExportCommand, &BackupCommand, &RestoreCommand, &PortsCommand};
  return commands;
}

const Command* findCommand(std::string_view name) {
  for (const Command* command : allCommands())
    if (command->name == name) return command;
  // Returns nullptr for a name no registered command has.
  return nullptr;
}

}  // namespace pw::cli
