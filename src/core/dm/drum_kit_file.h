#pragma once
// The drum kit file "DrumKit.ini" (kept in the user's data folder; the caller passes the path): the header line
// "[Drum Calibration]", 16 pad names, 16 pad notes, 16 pad channels, one a line.

#include <filesystem>
#include <optional>
#include <string>

#include "core/dm/drum_pads.h"
#include "core/dm/ini_lines.h"
#include "core/util/file_status.h"

namespace pw {

inline constexpr std::string_view DrumKitHeader = "[Drum Calibration]";
inline constexpr std::string_view DrumKitFileName = "DrumKit.ini";
// The reader holds at most this many lines and applies nothing of a longer file.
inline constexpr std::size_t DrumKitMaxLines = 102;

// All three groups from the lines of a file. The header line is skipped unread; a missing line gives an empty
// name or the number 0; notes and channels are brought into 0..127 and 0..15 as the note box and channel list do.
[[nodiscard]] DrumPads drumPadsFromLines(const IniLines& lines);

// The pads of a drum kit file's bytes, or why nothing is read: the file is too long. `name` names it in the reason.
FileRead<DrumPads> parseDrumKit(ByteView bytes, const std::string& name = std::string(DrumKitFileName));
// The same from disk: a file that cannot be read is refused too.
FileRead<DrumPads> ReadDK(const std::filesystem::path& path);

// Start-up takes only the names and notes of the file; the channels stay as they are.
void applyNamesAndNotes(DrumPads& to, const DrumPads& from);

// The file's text. A line break inside a name would shift every later line, so it is written as a blank.
[[nodiscard]] Bytes drumKitText(const DrumPads& pads);
// Replaces the file atomically: a failed write leaves the previous file intact and the reason names it.
FileStatus WriteDK(const std::filesystem::path& path, const DrumPads& pads);

}  // namespace pw
