#pragma once
// The decoded program: a ten-character name and four Sounds, each a normal Sound or a drum kit, plus the
// sound clipboard's slot. Conversion from and to the 408-byte program message.

#include <array>
#include <cstdint>
#include <string>

#include "core/program/drum_fields.h"
#include "core/program/sound_fields.h"
#include "core/util/bytes.h"

namespace pw {

inline constexpr int SoundCount = 4;
inline constexpr int ClipboardSlot = 4;  // slot 4 of SoundParams and DrumParams holds the sound clipboard
inline constexpr int SoundSlots = 5;
inline constexpr int ProgramNameLength = 10;
inline constexpr int ProgramRecordBytes = 350;
inline constexpr int ProgramDataOffset = 7;  // message byte of data byte 0
inline constexpr int ProgramDataBytes = 400;

// Stream layout of the record bytes.
constexpr BitField nameCharField(int k) { return {.start = 8 + 7 * k, .width = 7, .excess = 0}; }
inline constexpr int NameCodeLimit = 95;  // a higher name code is stored as 95
inline constexpr BitField ReservedFlagField{.start = 78, .width = 1, .excess = 0};  // 0 on a full pack
inline constexpr BitField ModelFlagField{.start = 79, .width = 1, .excess = 0};     // 1 for models 0..2
constexpr int soundStartBit(int sound) { return 80 + SoundBits * sound; }

using SoundValues = std::array<std::int16_t, SoundFieldCount>;
using DrumValues = std::array<std::int16_t, DrumFieldSlots>;  // indices 2..16 used

struct ProgramRecord {
  std::array<std::int16_t, ProgramNameLength> NameCodes{};  // character code - 32
  // One byte per character, in the instrument's character set (codes 32..159 can occur).
  std::string ProgramName = std::string(ProgramNameLength, ' ');
  // Real values (signed fields hold -99..+99, not their codes). Index 4 is the sound clipboard.
  std::array<SoundValues, SoundSlots> SoundParams{};
  std::array<std::array<DrumValues, SoundSlots>, DrumCount> DrumParams{};  // [drum][sound][field]
  std::array<std::int16_t, SoundSlots> SpareBits{};

  bool isDrumKit(int slot) const { return SoundParams[static_cast<std::size_t>(slot)][ModeField] == 1; }
  std::int16_t& sound(int slot, int field) {
    return SoundParams[static_cast<std::size_t>(slot)][static_cast<std::size_t>(field)];
  }
  std::int16_t sound(int slot, int field) const {
    return SoundParams[static_cast<std::size_t>(slot)][static_cast<std::size_t>(field)];
  }
  std::int16_t& drum(int drum, int slot, int field) {
    return DrumParams[static_cast<std::size_t>(drum)][static_cast<std::size_t>(slot)][static_cast<std::size_t>(field)];
  }
  std::int16_t drum(int drum, int slot, int field) const {
    return DrumParams[static_cast<std::size_t>(drum)][static_cast<std::size_t>(slot)][static_cast<std::size_t>(field)];
  }
};

// Decodes a complete program message (opcode 00 or 02, 408 bytes) into the name and Sounds 1-4. Slot 4 is not
// touched; a normal Sound leaves its drum values as they were and a drum kit its normal fields 1..119.
// Returns false and changes nothing when the message is not 408 bytes long.
bool Unpack_Program(ByteView dump, ProgramRecord& record);

// Encodes Sounds 1-4 and the name as a program edit-buffer message (opcode 02, number 0). `qsModel` sets the
// model flag: 1 for models 0..2, 0 for 3 and 4.
Bytes Pack_Program(const ProgramRecord& record, int qsModel);

// Reads Sound `sound` (0..3) of 350 record bytes into `slot` of the record: field 0 and then either fields 1..120
// and the spare bits, or the ten drums and field 120.
void Read_Sound(ByteView recordBytes, int sound, ProgramRecord& record, int slot);

}  // namespace pw
