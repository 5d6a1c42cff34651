#pragma once
// The nineteen global settings: one row per field with its caption, range, signed decode and live-edit address.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/sysex/edit_message.h"

namespace pw {

inline constexpr int GlobalFieldCount = 19;  // fields 1..19, field n being record byte n

namespace GlobalParam {
enum : int {
  MasterPitch = 1,
  MasterTune = 2,
  KeyboardScale = 3,
  KeyboardCurve = 4,
  KeyboardTranspose = 5,
  KeyboardMode = 6,
  ControllerA = 7,
  ControllerD = 10,
  Pedal1 = 11,
  Pedal2 = 12,
  ProgramSelect = 13,
  MixGroupChannel = 16,
  GeneralMidi = 17,
  MidiOut = 19,
};
}  // namespace GlobalParam

struct GlobalField {
  int field = 0;
  std::string_view caption{};  // the settings window's row caption; empty for fields that are not shown
  std::string_view control{};  // the window control that sends it
  int minimum = 0;
  int maximum = 255;
  // Codes at or above this are negative (code - 256); 256 for unsigned fields.
  int negativeFrom = 256;
  std::optional<PanelAddress> address{};  // global mode, sound 0, channel 0; nullopt: never sent
};

std::span<const GlobalField> GlobalFields();
// The row of field 1..19, or nullptr.
const GlobalField* globalField(int field);

// The complete edit address of a field; nullopt for fields that are never sent and numbers outside 1..19.
std::optional<EditAddress> globalEditAddress(int field);

// Code to value and back, as the field's row says.
int Decode_GlobalField(int field, int code);
int Encode_GlobalField(int field, int value);

// What the settings window shows for a value: "OFF"/"ON"/"Ch n" for program select, "OFF"/"Ch n" for the mix
// group channel, "ON"/"OFF" for General MIDI, "THRU"/"OFF" for MIDI out, else the number.
std::string globalValueLabel(int field, int value);

}  // namespace pw
