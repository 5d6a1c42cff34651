#pragma once
// The fields of a mix: one row per channel field (parameters 13..31), the two mix-wide effect settings and the
// name. Unpack, pack, the editors, the clipboard and the virtual instrument all read these rows.

#include <optional>
#include <span>

#include "core/sysex/codec.h"
#include "core/sysex/edit_message.h"
#include "core/sysex/field_row.h"

namespace pw {

// Mix parameter numbers: the one key of a channel field in the record, the clipboard row and live edits.
namespace MixParam {
enum : int {
  Program = 13,
  Bank = 14,
  Enable = 15,
  Volume = 16,
  Pan = 17,
  Output = 18,
  FxLevel = 19,
  FxBus = 20,
  Octave = 21,
  Semitone = 22,
  KeyLow = 23,
  KeyHigh = 24,
  MidiIn = 25,
  MidiOut = 26,
  Group = 27,
  Wheels = 28,
  Aftertouch = 29,
  Sustain = 30,
  Controllers = 31,
};
}  // namespace MixParam

inline constexpr int MixParamFirst = 13;
inline constexpr int MixParamLast = 31;
inline constexpr int MixParamCount = MixParamLast - MixParamFirst + 1;

inline constexpr int MixChannelCount = 16;
inline constexpr int MixNameLength = 10;
inline constexpr int MixNameCodeMax = 95;  // character code - 32; higher codes are packed as 95

// The stream layout: 10 mix-wide bytes, then 8 bytes (64 bits) per channel.
inline constexpr int MixChannelsStartBit = 80;
inline constexpr int MixChannelBits = 64;

// Rows for parameters 13..31 in order; bits count from the first bit of the channel's 64-bit record. The address
// is in mix mode, sound 0, on the channel being edited. `initial` is what "Initialize Channel Parameters" gives.
std::span<const FieldRow> MixChannelFields();
// The row of a parameter 13..31, or nullptr.
const FieldRow* mixChannelField(int param);
// The channel field that a mix edit at `at` changes, or nullptr.
const FieldRow* mixChannelFieldAt(const PanelAddress& at);

// The mix-wide fields (bits from the start of the mix), sent in mix mode on the current channel.
const FieldRow& MixFxProgramChannelField();
const FieldRow& MixFxChannelField();

// Character k of the name: 7 bits at 5 + 7k holding the character code - 32.
BitField mixNameCharField(int k);
// Live rename: one edit per position, function 6, page = position, pot 0, value = code - 32.
PanelAddress mixNameCharAddress(int k);
// Whether `at` is one character of the mix name (its position is the page).
bool isMixNameCharAddress(const PanelAddress& at);

// The complete edit address of a channel field on a channel; nullopt for a number outside 13..31.
std::optional<EditAddress> mixEditAddress(int param, int channel);

}  // namespace pw
