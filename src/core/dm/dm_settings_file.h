#pragma once
// The DM editor's settings file "DMedit.ini" (kept in the user's data folder; the caller passes the path): the
// header "[DMEdit Settings]", then the check box "PATCHWRIGHT " (1/0), the DM input list index, the DM output list
// index, the "Global Chn." index and the model list index, one a line.

#include <filesystem>
#include <optional>
#include <string>

#include "core/dm/dm_tables.h"
#include "core/dm/ini_lines.h"
#include "core/util/atomic_file.h"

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
DmEditorSettings dmSettingsFromLines(const IniLines& lines);

struct DmSettingsRead {
  std::optional<DmEditorSettings> settings{};
  std::string reason{};  // why nothing was read: the file cannot be read or is too long
  explicit operator bool() const { return settings.has_value(); }
};
DmSettingsRead DM_ReadSettings(const std::filesystem::path& path);

Bytes dmSettingsText(const DmEditorSettings& settings);
// Replaces the file atomically: a failed write leaves the previous file intact.
WriteResult DM_WriteSettings(const std::filesystem::path& path, const DmEditorSettings& settings);

}  // namespace pw
