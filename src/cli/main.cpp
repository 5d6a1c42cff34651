// patchwright-cli: the librarian without a window. Reads and writes the same files as the application.

#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_command.h"
#include "core/util/version.h"

namespace {

constexpr std::string_view Program = "patchwright-cli";

// Command names are padded to 10 columns so the summaries line up. A longer name pushes its
// summary to the right.
void printOverview(std::ostream& out) {
  out << "Usage: " << Program
      << " COMMAND ARGUMENTS...\n"
         "The files of the Alesis QS synthesizers without a window: shows, converts, compares and renames them,\n"
         "exports patch names, and backs up and restores the instrument's memory.\n"
         "\n"
         "Commands:\n";
  for (const pw::cli::Command* command : pw::cli::allCommands()) {
    std::string name(command->name);
    name.resize(10, ' ');
    out << "  " << name << command->summary << '\n';
  }
  out << "\nOptions:\n"
         "  -h, --help  show this help and exit\n"
         "  --version   show the version and exit\n"
         "\n'"
      << Program
      << " COMMAND --help' tells more about one command.\n"
         "\n"
         "Exit status: 0 when the command did its work, 1 when it could not (the reason is on standard error),\n"
         "2 when the command line was wrong.\n";
}

void printHelp(const pw::cli::Command& command, std::ostream& out) {
  out << "Usage: " << Program << ' ' << command.usage << "\n\n" << command.summary << '\n';
  if (!command.help.empty()) out << '\n' << command.help;
}

// Searching stops at "--", so a "--help" after it is passed to the command as an argument.
bool asksForHelp(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg == "--") return false;
    if (arg == "--help" || arg == "-h") return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // With no command, the overview goes to standard error and the status is 2, because the command
  // line is wrong. An explicit request for help goes to standard output with status 0.
  if (argc < 2 || std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h" ||
      std::string_view(argv[1]) == "help") {
    printOverview(argc < 2 ? std::cerr : std::cout);
    return argc < 2 ? 2 : 0;
  }
  if (std::string_view(argv[1]) == "--version") {
    std::cout << Program << ' ' << pw::programVersion() << '\n';
    return 0;
  }
  const pw::cli::Command* command = pw::cli::findCommand(argv[1]);
  if (!command) {
    std::cerr << Program << ": unknown command '" << argv[1] << "'\n";
    printOverview(std::cerr);
    return 2;
  }
  const std::vector<std::string> args(argv + 2, argv + argc);
  // Help is checked before the arguments are parsed, so "COMMAND --help" works even when required
  // arguments are missing.
  if (asksForHelp(args)) {
    printHelp(*command, std::cout);
    return 0;
  }
  try {
    const pw::cli::Arguments parsed = pw::cli::parseArguments(*command, args);
    const int status = command->run(parsed, std::cout, std::cerr);
    // Standard output is flushed on every path before returning or writing to standard error.
    // Partial output therefore appears ahead of the error message when both go to one terminal.
    std::cout.flush();
    return status;
  } catch (const pw::cli::UsageError& e) {
    std::cout.flush();
    std::cerr << Program << ' ' << command->name << ": " << e.what() << "\nUsage: " << Program << ' ' << command->usage
              << '\n';
    return 2;
  } catch (const pw::cli::Failure& e) {
    std::cout.flush();
    std::cerr << Program << ' ' << command->name << ": " << e.what() << '\n';
    return 1;
  } catch (const std::exception& e) {
    std::cout.flush();
    std::cerr << Program << ' ' << command->name << ": " << e.what() << '\n';
    return 1;
  }
}
