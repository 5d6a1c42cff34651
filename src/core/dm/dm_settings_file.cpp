/*
 * Reads and writes the DM editor's settings file as a list of INI lines. parseDmSettings and
 * DM_ReadSettings both pass their lines through settingsOf, which passes a refusal's reason on
 * unchanged or turns the lines into settings with dmSettingsFromLines. dmSettingsText writes the
 * same six lines back in the order they are read.
 */
#include "core/dm/dm_settings_file.h"

#include <algorithm>

#include "core/util/atomic_file.h"

namespace pw {

namespace {
// Example: with 16 channels, a channel index of 16 falls back to the default 0, while 5 stays 5.
int indexOrDefault(int value, int count, int fallback) { return value >= 0 && value < count ? value : fallback; }
// Every negative device index is stored as -1, so -7 becomes -1.
int deviceIndex(int value) { return std::max(value, -1); }

FileRead<DmEditorSettings> settingsOf(const FileRead<IniLines>& lines) {
  if (!lines) return FileRead<DmEditorSettings>::refused(lines.reason);
  return FileRead<DmEditorSettings>::accepted(dmSettingsFromLines(*lines));
}
}  // namespace

DmEditorSettings dmSettingsFromLines(const IniLines& lines) {
  // A default-constructed value supplies the fallbacks for the channel and the model.
  const DmEditorSettings defaults;
  DmEditorSettings s;
  s.UseExternalInput = iniNumber(lines.line(2)) != 0;
  s.InputIndex = deviceIndex(iniNumber(lines.line(3)));
  s.OutputIndex = deviceIndex(iniNumber(lines.line(4)));
  s.ChannelIndex = indexOrDefault(iniNumber(lines.line(5)), DmChannelCount, defaults.ChannelIndex);
  s.ModelIndex = indexOrDefault(iniNumber(lines.line(6)), static_cast<int>(DmModels.size()), defaults.ModelIndex);
  return s;
}

FileRead<DmEditorSettings> parseDmSettings(ByteView bytes, const std::string& name) {
  return settingsOf(parseIniLines(bytes, DmSettingsMaxLines, name));
}

FileRead<DmEditorSettings> DM_ReadSettings(const std::filesystem::path& path) {
  return settingsOf(readIniLines(path, DmSettingsMaxLines));
}

Bytes dmSettingsText(const DmEditorSettings& s) {
  // Written in the order dmSettingsFromLines reads: header, box as 1 or 0, input, output, channel,
  // model.
  return joinIniLines({std::string(DmSettingsHeader), s.UseExternalInput ? "1" : "0", std::to_string(s.InputIndex),
                       std::to_string(s.OutputIndex), std::to_string(s.ChannelIndex), std::to_string(s.ModelIndex)});
}

FileStatus DM_WriteSettings(const std::filesystem::path& path, const DmEditorSettings& settings) {
  return writeFileAtomically(path, dmSettingsText(settings));
}

}  // namespace pw
