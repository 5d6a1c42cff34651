#pragma once
// The DM editor's settings file "DMedit.ini" (kept in the user's data folder; the caller passes the path): the
// header "[DMEdit Settings]", then the check box "PATCHWRIGHT " (1/0), the DM input list index, the DM output list
// index, the "Global Chn." index and the model list index, one a line.

#include <filesystem>
#include <optional>
#include <string>

#include "core/dm/dm_tables.h"
#include "core/dm/ini_lines.h"
#include "core/util/file_status.h"

namespace pw {

inline constexpr std::string_view DmSettingsHeader = "[DMEdit Settings]";
inline constexpr std::string_view DmSettingsFileName = "DMedit.ini";
// The reader holds at most this many lines and applies nothing of a longer file.
inline constexpr std::size_t DmSettingsMaxLines = 12;

// Without a file: "DM 5", "Channel 1", replies through the external-controller input, no devices chosen.
struct DmEditorSettings {
  bool UseExternalInput = true;  // the check box "PATCHWRIGHT "
  int InputIndex = -1;           // index of the DM input list; -1 none
  int OutputIndex = -1;          // index of the DM output list (0 the system's default port); -1 none
  int ChannelIndex = 0;          // 0..15
  int ModelIndex = DmDefaultModelIndex;
  bool operator==(const DmEditorSettings&) const = default;
};

// The settings of a file's lines. The header is skipped unread; a missing line reads as 0 (so a short file gives
// "DM 4 ", an unchecked box and device 0 where its lines are missing). A model or channel index outside its list
// keeps the default; a device index below 0 means none, and the window checks it against the devices it finds.
[[nodiscard]] DmEditorSettings dmSettingsFromLines(const IniLines& lines);

// The settings of a DM settings file's bytes, or why nothing is read: the file is too long. `name` names it in the
// reason.
FileRead<DmEditorSettings> parseDmSettings(ByteView bytes, const std::string& name = std::string(DmSettingsFileName));
// The same from disk: a file that cannot be read is refused too.
FileRead<DmEditorSettings> DM_ReadSettings(const std::filesystem::path& path);

[[nodiscard]] Bytes dmSettingsText(const DmEditorSettings& settings);
// Replaces the file atomically: a failed write leaves the previous file intact and the reason names it.
FileStatus DM_WriteSettings(const std::filesystem::path& path, const DmEditorSettings& settings);

}  // namespace pw
