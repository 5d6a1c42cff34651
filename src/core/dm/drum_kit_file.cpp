/*
 * Reads and writes the drum kit file. Both readers cap the line count through the ini line
 * helpers, then drumPadsFromLines picks each value by its fixed line number. Writing emits the
 * header, all names, all notes and all channels in that order, joins them with CR LF and replaces
 * the file atomically. A written file therefore reads back with every value at the same line.
 */
#include "core/dm/drum_kit_file.h"

#include <algorithm>

#include "core/util/atomic_file.h"

namespace pw {

namespace {
// Line numbers (from 1) of the first name, note and channel.
constexpr std::size_t FirstNameLine = 2;
constexpr std::size_t FirstNoteLine = FirstNameLine + DrumPadCount;
constexpr std::size_t FirstChannelLine = FirstNoteLine + DrumPadCount;
}  // namespace

DrumPads drumPadsFromLines(const IniLines& lines) {
  DrumPads pads;
  for (std::size_t i = 0; i < pads.size(); ++i) {
    pads[i].Name = lines.line(FirstNameLine + i);
    // A note line "300" reads as 127, and a missing line reads as 0.
    pads[i].Note = clampPadNote(iniNumber(lines.line(FirstNoteLine + i)));
    pads[i].Channel = clampPadChannel(iniNumber(lines.line(FirstChannelLine + i)));
  }
  return pads;
}

namespace {
// Both readers share this, so a refusal keeps the reason the line reader gave.
FileRead<DrumPads> padsOf(const FileRead<IniLines>& lines) {
  if (!lines) return FileRead<DrumPads>::refused(lines.reason);
  return FileRead<DrumPads>::accepted(drumPadsFromLines(*lines));
}
}  // namespace

FileRead<DrumPads> parseDrumKit(ByteView bytes, const std::string& name) {
  return padsOf(parseIniLines(bytes, DrumKitMaxLines, name));
}

FileRead<DrumPads> ReadDK(const std::filesystem::path& path) { return padsOf(readIniLines(path, DrumKitMaxLines)); }

void applyNamesAndNotes(DrumPads& to, const DrumPads& from) {
  for (std::size_t i = 0; i < to.size(); ++i) {
    to[i].Name = from[i].Name;
    to[i].Note = from[i].Note;
  }
}

Bytes drumKitText(const DrumPads& pads) {
  std::vector<std::string> lines{std::string(DrumKitHeader)};
  for (const auto& p : pads) {
    std::string name = p.Name;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    lines.push_back(std::move(name));
  }
  for (const auto& p : pads) lines.push_back(std::to_string(p.Note));
  for (const auto& p : pads) lines.push_back(std::to_string(p.Channel));
  return joinIniLines(lines);
}

FileStatus WriteDK(const std::filesystem::path& path, const DrumPads& pads) {
  return writeFileAtomically(path, drumKitText(pads));
}

}  // namespace pw
