/*
 * Turns file reads and writes into Failure exceptions for the commands. readInput first tests for
 * a folder and a missing path to give a plainer reason, then reads the file. Writes go through
 * writeFileAtomically.
 */
#include "cli/cli_files.h"

#include <system_error>

#include "cli/cli_command.h"
#include "core/util/atomic_file.h"

namespace pw::cli {

std::string shown(const std::filesystem::path& path) { return path.string(); }

Bytes readInput(const std::filesystem::path& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) throw Failure(shown(path) + ": is a folder, not a file");
  if (!std::filesystem::exists(path, ec)) throw Failure(shown(path) + ": no such file");
  return require(readWholeFile(path));
}

void writeOutput(const std::filesystem::path& path, ByteView bytes) { require(writeFileAtomically(path, bytes)); }

void require(const FileStatus& status) {
  if (!status) throw Failure(status.reason);
}

}  // namespace pw::cli
