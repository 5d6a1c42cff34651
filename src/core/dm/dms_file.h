#pragma once
// The DM program-and-setup file (".dms", also accepted as ".syx"): 412 bytes, no header of its own — the trigger
// setup message (69 bytes) followed by the program buffer message (343 bytes), exactly as held.

#include <filesystem>
#include <optional>
#include <string>

#include "core/dm/dm_buffers.h"
#include "core/util/bytes.h"
#include "core/util/file_status.h"

namespace pw {

inline constexpr std::size_t DmsFileLength = DmSetupDumpLength + DmProgramDumpLength;

// What a reader found: the two messages.
struct DmsContents {
  Bytes setup;
  Bytes program;
};

// Checks the length and that both parts are the module's messages. `name` names the bytes in the reason. The
// checksums are not checked: a file saved after an edit holds the checksum of the last send or receive, and the
// checksum is written afresh before every send anyway.
FileRead<DmsContents> parseDmsFile(ByteView bytes, const std::string& name = "the file");
FileRead<DmsContents> readDmsFile(const std::filesystem::path& path);

// Both messages replace the held ones; nothing changes when the file was refused.
FileStatus DM_LoadFile(DmBuffers& buffers, const std::filesystem::path& path);

// The 412 bytes to save, or nothing unless both messages are held at their full lengths.
[[nodiscard]] std::optional<Bytes> dmsFileBytes(const DmBuffers& buffers);

inline constexpr std::string_view DmIncompleteMessage = "Data Incomplete - Get Program and Setup from DM!";
// Replaces the file atomically: a failed write leaves any previous file as it was. Without both messages nothing
// is written and the error is the editor's "Data Incomplete" text.
FileStatus writeDmsFile(const std::filesystem::path& path, const DmBuffers& buffers);

}  // namespace pw
