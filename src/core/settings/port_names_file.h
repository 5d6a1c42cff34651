#pragma once
// The names of the MIDI devices chosen for the three ports, in a file of their own beside the settings file, so
// that the settings file keeps its eighteen lines as they have always been while a device is found again by its
// name whatever its position in the list. One line per port, "<port>=<device name>", each ended by CR LF.

#include <filesystem>
#include <string>
#include <string_view>

#include "core/util/atomic_file.h"
#include "core/util/file_store.h"

namespace pw {

struct PortNames {
  std::string ExternalIn;
  std::string MidiInQs;
  std::string MidiOutQs;
  bool operator==(const PortNames&) const = default;
};

// Lines that are not "<port>=<name>" for a known port are ignored; a port without a line has no name.
PortNames parsePortNames(std::string_view text);
std::string portNamesText(const PortNames& names);

// "patchwright-ports.ini" in the folder of the settings file.
std::filesystem::path portNamesFileBeside(const std::filesystem::path& settingsFile);
// No names when the file is missing or cannot be read.
PortNames Read_PortNames(const std::filesystem::path& file, const FileStore& files = diskFiles());
// Replaces the file as a whole; on failure the previous file stays as it was.
FileStatus Write_PortNames(const std::filesystem::path& file, const PortNames& names, FileStore& files = diskFiles());

}  // namespace pw
