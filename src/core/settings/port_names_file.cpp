/*
 * Reads and writes the port-name file as "<key>=<name>" lines. The Lines table pairs each key with
 * a PortNames member pointer, and both parsePortNames and portNamesText walk it, so the keys and
 * their written order come from that one table. The file is read through a FileStore and written
 * by replacing it whole.
 */
#include "core/settings/port_names_file.h"

#include <optional>

namespace pw {

namespace {

constexpr std::string_view FileName = "patchwright-ports.ini";
constexpr std::string_view LineEnd = "\r\n";

// One row per line of the file, in file order.
struct PortLine {
  std::string_view key;
  std::string PortNames::*name;
};
constexpr PortLine Lines[] = {
    {"ExternalIn", &PortNames::ExternalIn},
    {"MidiInQs", &PortNames::MidiInQs},
    {"MidiOutQs", &PortNames::MidiOutQs},
};

// A name on one line: no line breaks, which the file could not keep.
std::string oneLine(std::string_view name) {
  std::string line;
  for (const char c : name) {
    if (c != '\r' && c != '\n') line += c;
  }
  return line;
}

}  // namespace

PortNames parsePortNames(std::string_view text) {
  PortNames names;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // When the last line has no LF, find gives npos and the rest becomes empty, which ends the
    // loop after this line.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Dropping a trailing CR lets CR LF and bare LF files parse alike.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    for (const PortLine& row : Lines) {
      // Keys match exactly, case and spaces included. The name is everything after the first '=',
      // and a repeated key keeps its last value.
      if (line.substr(0, equals) == row.key) names.*row.name = std::string(line.substr(equals + 1));
    }
  }
  return names;
}

std::string portNamesText(const PortNames& names) {
  std::string text;
  for (const PortLine& row : Lines) {
    text += std::string(row.key) + "=" + oneLine(names.*row.name) + std::string(LineEnd);
  }
  return text;
}

std::filesystem::path portNamesFileBeside(const std::filesystem::path& settingsFile) {
  return settingsFile.parent_path() / FileName;
}

PortNames Read_PortNames(const std::filesystem::path& file, const FileStore& files) {
  const std::optional<Bytes> bytes = files.read(file).value;
  return bytes ? parsePortNames(textOf(*bytes)) : PortNames{};
}

FileStatus Write_PortNames(const std::filesystem::path& file, const PortNames& names, FileStore& files) {
  return files.replace(file, bytesOf(portNamesText(names)));
}

}  // namespace pw
