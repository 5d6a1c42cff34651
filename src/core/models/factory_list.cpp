/*
 * Reads a list file into one entry per line, keeping blank lines, skipping lines that start with
 * '#', and stripping one leading backslash.
 */
#include "core/models/factory_list.h"

#include "core/models/text_lines.h"
#include "core/util/atomic_file.h"

namespace pw {

std::optional<std::vector<std::string>> readFactoryList(const std::filesystem::path& file) {
  const FileRead<Bytes> bytes = readWholeFile(file);
  if (!bytes) return std::nullopt;
  std::vector<std::string> entries;
  for (auto& line : splitTextLines(textOf(*bytes))) {
    if (!line.empty() && line.front() == '#') continue;
    // This runs after the '#' test, so "\#Kit" survives as the entry "#Kit".
    if (!line.empty() && line.front() == '\\') line.erase(0, 1);
    entries.push_back(std::move(line));
  }
  return entries;
}

}  // namespace pw
