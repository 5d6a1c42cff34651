/*
 * Converts the clipboard slot to and from the 160-character sound text, one character per value;
 * charOf and valueOf map each signed value to a byte and back.
 */
#include "core/program/sound_text.h"

#include "core/program/program_record.h"

namespace pw {

namespace {

constexpr std::size_t kLastTextIndex = SoundTextLength - 1;  // character 160
constexpr std::size_t kFirstDrumIndex = 1;                   // character 2

// Negative values take the byte value + 256, e.g. -5 becomes character 251.
char charOf(int value) { return static_cast<char>(static_cast<unsigned char>(value < 0 ? value + 256 : value)); }

std::int16_t valueOf(char c) {
  const int code = static_cast<unsigned char>(c);
  // Bytes 128..255 read back as negative, e.g. 251 gives -5.
  return static_cast<std::int16_t>(code >= 128 ? code - 256 : code);
}

}  // namespace

std::string Sound_To_Text(const ProgramRecord& record) {
  constexpr int slot = ClipboardSlot;
  std::string text(SoundTextLength, ' ');
  text[0] = charOf(record.sound(slot, ModeField));
  if (record.isDrumKit(slot)) {
    std::size_t at = kFirstDrumIndex;
    for (int d = 0; d < DrumCount; ++d)
      for (int f = FirstDrumField; f <= LastDrumField; ++f) text[at++] = charOf(record.drum(d, slot, f));
  } else {
    // Index f holds field f, so Sound Enable sits at index 120 as well as at the last index.
    for (int f = 1; f < SoundFieldCount; ++f) text[static_cast<std::size_t>(f)] = charOf(record.sound(slot, f));
  }
  text[kLastTextIndex] = charOf(record.sound(slot, SoundEnableField));
  return text;
}

bool Decode_SoundText(std::string_view text, ProgramRecord& record) {
  if (text.size() != SoundTextLength) return false;
  const std::int16_t mode = valueOf(text[0]);
  // Both checks run before any write, so a refused text leaves the record unchanged.
  if (mode != 0 && mode != 1) return false;

  constexpr int slot = ClipboardSlot;
  record.sound(slot, ModeField) = mode;
  if (mode == 1) {
    std::size_t at = kFirstDrumIndex;
    for (int d = 0; d < DrumCount; ++d)
      for (int f = FirstDrumField; f <= LastDrumField; ++f) record.drum(d, slot, f) = valueOf(text[at++]);
    record.sound(slot, SoundEnableField) = valueOf(text[kLastTextIndex]);
  } else {
    // A normal Sound takes field 120 from index 120; the last character is not read.
    for (int f = 1; f < SoundFieldCount; ++f) record.sound(slot, f) = valueOf(text[static_cast<std::size_t>(f)]);
  }
  return true;
}

}  // namespace pw
