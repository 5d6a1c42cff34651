/*
 * Copies, pastes and initialises single Sounds through the record's clipboard slot (slot 4). A
 * copy fills the slot from a Sound of the record or of a stored message, then rebuilds the
 * clipboard entry from that slot; a paste or init fills the slot and copies it into the target
 * Sound. The entry is the 80-character description followed by the 160-character sound text, so
 * soundText can split it at a fixed point.
 */
#include "core/program/sound_clipboard.h"

#include "core/models/model_tables.h"
#include "core/program/program_record.h"
#include "core/program/sound_text.h"
#include "core/sysex/catalogue.h"

namespace pw {

namespace {

constexpr std::size_t kCaptionPreviewLength = 15;

bool isSound(int sound) { return sound >= 0 && sound < SoundCount; }

void putOnClipboard(const ProgramRecord& record, const ModelTables& tables, SoundClipboard& clipboard) {
  clipboard.entry = Sound_Description(record, tables) + Sound_To_Text(record);
  clipboard.copied = true;
}

}  // namespace

std::string SoundClipboard::pasteCaption() const {
  if (!entry) return "&Paste Sound";
  return "&Paste Sound " + entry->substr(0, kCaptionPreviewLength) + "...";
}

std::string SoundClipboard::soundText() const {
  // An entry of 80 characters or fewer holds no sound text and gives an empty string.
  if (!entry || entry->size() <= SoundDescriptionLength) return {};
  return entry->substr(SoundDescriptionLength);
}

std::string Sound_Description(const ProgramRecord& record, const ModelTables& tables) {
  constexpr int slot = ClipboardSlot;
  std::string text;
  if (record.isDrumKit(slot)) {
    text = "DRUM KIT";
  } else {
    const int group = record.sound(slot, WaveGroupField);
    text = tables.waveName(group, record.sound(slot, WaveField)) + " (" + tables.waveGroupName(group) + ")";
  }
  // Pads with blanks or cuts to 80, which keeps the sound text at a fixed offset in the entry.
  text.resize(SoundDescriptionLength, ' ');
  return text;
}

void Copy_SoundToClipboardSlot(ProgramRecord& record, int sound) {
  if (!isSound(sound)) return;
  record.SoundParams[ClipboardSlot] = record.SoundParams[static_cast<std::size_t>(sound)];
  for (auto& drum : record.DrumParams) drum[ClipboardSlot] = drum[static_cast<std::size_t>(sound)];
}

void Copy_Sound(ProgramRecord& record, int sound, const ModelTables& tables, SoundClipboard& clipboard) {
  if (!isSound(sound)) return;
  Copy_SoundToClipboardSlot(record, sound);
  putOnClipboard(record, tables, clipboard);
}

bool Copy_BankSound(ByteView dump, int sound, ProgramRecord& record, const ModelTables& tables,
                    SoundClipboard& clipboard) {
  if (dump.size() != ProgramDumpLength || !isSound(sound)) return false;
  const Bytes bytes = Unpack_SysData(dump.subspan(ProgramDataOffset, ProgramDataBytes));
  // Reading straight into slot 4 leaves the record's four Sounds untouched; for a drum kit the
  // slot's normal fields keep whatever they held.
  Read_Sound(bytes, sound, record, ClipboardSlot);
  putOnClipboard(record, tables, clipboard);
  return true;
}

void Paste_SoundIntoRecord(ProgramRecord& record, int target) {
  if (!isSound(target)) return;
  if (!record.isDrumKit(ClipboardSlot)) {
    record.SoundParams[static_cast<std::size_t>(target)] = record.SoundParams[ClipboardSlot];
    return;
  }
  // A drum kit copies only the mode and the drums, so the target's Sound Enable and normal fields
  // remain as they were.
  record.sound(target, ModeField) = record.sound(ClipboardSlot, ModeField);
  for (auto& drum : record.DrumParams) drum[static_cast<std::size_t>(target)] = drum[ClipboardSlot];
}

bool Paste_SoundTextIntoRecord(std::string_view text, ProgramRecord& record, int target) {
  if (!isSound(target) || !Decode_SoundText(text, record)) return false;
  Paste_SoundIntoRecord(record, target);
  return true;
}

void Init_SoundIntoRecord(ProgramRecord& record, int target) {
  if (!isSound(target)) return;
  constexpr int slot = ClipboardSlot;
  const std::int16_t mode = record.sound(target, ModeField);
  // Row 0 also writes an initial mode, which the next line replaces with the target's own mode.
  for (const FieldRow& row : SoundFieldTable()) record.sound(slot, row.number) = static_cast<std::int16_t>(row.initial);
  record.sound(slot, ModeField) = mode;
  for (int d = 0; d < DrumCount; ++d) {
    // Clearing first sets the drum values that no row writes to zero.
    record.DrumParams[static_cast<std::size_t>(d)][slot] = {};
    for (const FieldRow& row : DrumFieldTable())
      record.drum(d, slot, row.number) = static_cast<std::int16_t>(row.initial);
  }
  // Slot 4 keeps the initial Sound afterwards; the clipboard entry is not touched.
  Paste_SoundIntoRecord(record, target);
}

}  // namespace pw
