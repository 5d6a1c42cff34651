#pragma once
// The 121 parameters of a normal Sound: one row per field number, read by pack, unpack, clamp, the sound text,
// the editors, the program mixer, genetics, the CLI and the virtual instrument alike.

#include <span>

#include "core/sysex/codec.h"
#include "core/sysex/field_row.h"

namespace pw {

inline constexpr int SoundFieldCount = 121;
inline constexpr int SoundBits = 680;  // 85 record bytes per Sound
inline constexpr int ModeField = 0;
inline constexpr int WaveGroupField = 1;
inline constexpr int WaveField = 2;
inline constexpr int KeyModeField = 17;
inline constexpr int SoundEnableField = 120;
// The four bits after field 120 mean nothing to us but are written back as they were read.
inline constexpr BitField SpareBitsField{.start = 676, .width = 4, .excess = 0};

// Rows 0..120, row n describing field n; bits count from the Sound's bit 0. The address is the one in program
// edit mode. Fields 0 (the mode) and 120 (Sound Enable) have none: their address depends on the Sound's mode
// (core/program/sound_edit_addresses.h). Field 1's is all zero, which Send_SoundParam does not send.
std::span<const FieldRow, SoundFieldCount> SoundFieldTable();
inline const FieldRow& SoundField(int number) { return SoundFieldTable()[static_cast<std::size_t>(number)]; }

// Whether Send_SoundParam sends a change of the field: it has an address of its own that is not all zero.
bool sentBySoundParam(const FieldRow& row);

// The field of a normal Sound that a program edit at `at` changes (the all-zero address is the wave group's), or
// nullptr where none lives.
const FieldRow* soundRowAt(const PanelAddress& at);

}  // namespace pw
