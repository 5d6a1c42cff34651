#pragma once
// A drum-kit Sound: ten drums of 64 bits each in place of the normal Sound fields. One row per drum field
// 2..16; field 17 is the drum selection that every drum edit addresses.

#include <span>

#include "core/sysex/codec.h"
#include "core/sysex/field_row.h"

namespace pw {

inline constexpr int DrumCount = 10;
inline constexpr int FirstDrumField = 2;
inline constexpr int LastDrumField = 16;
inline constexpr int DrumFieldsPerDrum = LastDrumField - FirstDrumField + 1;  // 15
inline constexpr int DrumFieldSlots = LastDrumField + 1;                      // DrumParams is indexed by field number
inline constexpr int DrumSelectField = 17;                                    // pseudo field: value = drum 0..9
inline constexpr PanelAddress DrumSelectAddress{.function = 8, .page = 0, .pot = 3};

// Layout inside a drum-kit Sound (bits from the Sound's bit 0). Bits 1..7 and 649..679 are written as 0.
inline constexpr int FirstDrumBit = 8;
inline constexpr int DrumBits = 64;
inline constexpr BitField DrumKitEnableField{.start = 648, .width = 1, .excess = 0};  // Sound field 120
constexpr int drumStartBit(int drum) { return FirstDrumBit + DrumBits * drum; }

// Rows for fields 2..16 in order; bits count from the drum's bit 0. Every address is in program edit mode, page 0,
// and reaches the drum last selected with field 17. The name is for code, undo and the CLI; the drum editors show
// the help text.
std::span<const FieldRow, DrumFieldsPerDrum> DrumFieldTable();
inline const FieldRow& DrumField(int number) {
  return DrumFieldTable()[static_cast<std::size_t>(number - FirstDrumField)];
}
// The drum field that a program edit at `at` changes in a drum kit, or nullptr.
const FieldRow* drumRowAt(const PanelAddress& at);

}  // namespace pw
