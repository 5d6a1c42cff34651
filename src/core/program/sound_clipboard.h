#pragma once
// Copying, pasting and initialising single Sounds through the clipboard slot (Sound 4) of the program record.
// These are the record's part only: repacking, sending and reloading the program belong to the caller.
// A Sound number outside 0..3 changes nothing.

#include <optional>
#include <string>
#include <string_view>

#include "core/util/bytes.h"

namespace pw {

struct ProgramRecord;
struct ModelTables;

inline constexpr std::size_t SoundDescriptionLength = 80;
inline constexpr std::size_t SoundClipboardEntryLength = 240;  // description + sound text, as a library record

struct SoundClipboard {
  std::optional<std::string> entry;  // at most one entry
  bool copied = false;               // a copy was made since start-up: the paste command is enabled

  // The caption of the paste command: "&Paste Sound " + the entry's first 15 characters + "...".
  std::string pasteCaption() const;
  // Characters 81..240 of the entry: what a paste decodes. Empty when there is no entry.
  std::string soundText() const;
};

// "DRUM KIT", or the wave's name, " (", the wave group's name and ")", of the clipboard slot; padded with blanks
// (or cut) to 80 characters.
std::string Sound_Description(const ProgramRecord& record, const ModelTables& tables);

// Copies Sound `sound` (0..3) of the record, its drums included, into the clipboard slot.
void Copy_SoundToClipboardSlot(ProgramRecord& record, int sound);

// Puts Sound `sound` (0..3) of the record on the clipboard slot and replaces the clipboard's entry.
void Copy_Sound(ProgramRecord& record, int sound, const ModelTables& tables, SoundClipboard& clipboard);

// The same for Sound `sound` of a stored program message. Only a 408-byte message is taken; otherwise false and
// nothing changes.
bool Copy_BankSound(ByteView dump, int sound, ProgramRecord& record, const ModelTables& tables,
                    SoundClipboard& clipboard);

// Copies the clipboard slot into Sound `target`: a normal Sound gives fields 0..120; a drum kit gives field 0 and
// every drum field, and the target keeps its Sound Enable.
void Paste_SoundIntoRecord(ProgramRecord& record, int target);

// Decodes a sound text into the clipboard slot and pastes it into `target`. False, and nothing changes, for a text
// Decode_SoundText refuses.
bool Paste_SoundTextIntoRecord(std::string_view text, ProgramRecord& record, int target);

// Fills the clipboard slot with the initial Sound in the target's mode (the table's initial values, every drum
// with the drum defaults) and pastes it into `target`.
void Init_SoundIntoRecord(ProgramRecord& record, int target);

}  // namespace pw
