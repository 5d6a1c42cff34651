#pragma once
// A drum-kit Sound: ten drums of 64 bits each in place of the normal Sound fields. One row per drum field
// 2..16; field 17 is the drum selection that every drum edit addresses.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/program/clamp_rule.h"
#include "core/sysex/codec.h"
#include "core/sysex/edit_message.h"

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

// How a drum field's value is shown.
enum class DrumDisplay : std::uint8_t {
  Number,         // the value
  DrumGroup,      // DrumGroupNames of the model
  DrumWave,       // DrumWaveNames of the drum's group
  Level,          // 3v + 6
  Pan,            // "<3" .. "3>"
  Output,         // "L / R", "AUX", "OFF"
  FxSend,         // v * 1.58 to the nearest integer
  Bus,            // v + 1
  Tuning,         // v * 0.25 semitones
  VelocityCurve,  // "Linear" .. "MINIMUM"
  NoteName,
  Decay,         // 0..99 as the number, 100..127 as "G" + (v - 100) * 5
  VoiceSharing,  // "OFF", "1", "2", "3"
};

struct DrumFieldRow {
  int number = 0;
  std::string_view meaning{};  // for code and the CLI; not shown
  std::string_view help{};     // the status and tooltip text of the drum editors
  int bit = 0;                 // first bit, counted from the drum's bit 0
  int width = 0;
  int excess = 0;
  int min = 0;
  int max = 0;
  DrumDisplay display = DrumDisplay::Number;
  ClampRule clamp{};
  PanelAddress address{};  // program edit mode, page 0, sent to the drum last selected with field 17
  int defaultValue = 0;    // what Init_Sound gives every drum

  constexpr BitField at(int drumStart) const { return {.start = drumStart + bit, .width = width, .excess = excess}; }
};

// Rows for fields 2..16 in order.
std::span<const DrumFieldRow, DrumFieldsPerDrum> DrumFieldTable();
inline const DrumFieldRow& DrumField(int number) {
  return DrumFieldTable()[static_cast<std::size_t>(number - FirstDrumField)];
}

// Display forms.
std::string DrumLevelText(int value);
std::string DrumFxSendText(int value);
std::string DrumTuningText(int value);
std::string DrumDecayText(int value);
std::string DrumVoiceSharingText(int value);
std::string DrumOutputText(int value);
std::string DrumVelocityCurveText(int value);
// Any drum field's value as its display form; group and wave names, which need the model, show as numbers.
std::string DrumValueText(int field, int value);

}  // namespace pw
