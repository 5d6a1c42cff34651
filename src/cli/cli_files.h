#pragma once
// Reading inputs and writing outputs for the commands: a file that cannot be read or written becomes a Failure
// that names it. Every write replaces the old file atomically.

#include <filesystem>
#include <string>

#include "cli/cli_command.h"
#include "core/util/bytes.h"
#include "core/util/file_status.h"

namespace pw::cli {

// The path as the user typed it, for messages.
std::string shown(const std::filesystem::path& path);

Bytes readInput(const std::filesystem::path& path);
void writeOutput(const std::filesystem::path& path, ByteView bytes);

// Throws Failure with the status's reason when it is not ok.
void require(const FileStatus& status);

template <class T>
T require(FileRead<T> read) {
  if (!read) throw Failure(read.reason);
  return std::move(*read);
}

}  // namespace pw::cli
