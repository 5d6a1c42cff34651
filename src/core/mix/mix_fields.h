#pragma once
// The fields of a mix: one row per channel field (parameters 13..31), the two mix-wide effect settings and the
// name. Unpack, pack, the editors, the clipboard and the virtual instrument all read these rows.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/sysex/codec.h"
#include "core/sysex/edit_message.h"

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

// Labels for a run of values: texts[i] names value first + i; other values show as numbers.
struct MixValueLabels {
  int first = 0;
  std::span<const std::string_view> texts{};
};

struct MixChannelField {
  int param = 0;
  std::string_view name{};     // the field's name in the record, e.g. "Volume"
  std::string_view caption{};  // the text an editor shows beside the control
  BitField bits{};             // start counts from the first bit of the channel's 64-bit record
  int minimum = 0;
  int maximum = 0;
  int initial = 0;  // the value "Initialize Channel Parameters" gives it
  MixValueLabels labels{};
  PanelAddress address{};  // mix mode, sound 0, the channel being edited
};

std::span<const MixChannelField> MixChannelFields();
// The row of a parameter 13..31, or nullptr.
const MixChannelField* mixChannelField(int param);

// The text a mix editor shows for a channel field's value: its label, or the number.
std::string mixValueLabel(int param, int value);

// The mix-wide fields.
struct MixWideField {
  std::string_view name{};
  BitField bits{};
  int minimum = 0;
  int maximum = 0;
  PanelAddress address{};  // sent in mix mode on the current channel
};
const MixWideField& MixFxProgramChannelField();
const MixWideField& MixFxChannelField();

// Character k of the name: 7 bits at 5 + 7k holding the character code - 32.
BitField mixNameCharField(int k);
// Live rename: one edit per position, function 6, page = position, pot 0, value = code - 32.
PanelAddress mixNameCharAddress(int k);

// The complete edit address of a channel field on a channel; nullopt for a number outside 13..31.
std::optional<EditAddress> mixEditAddress(int param, int channel);

}  // namespace pw
