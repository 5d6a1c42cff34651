#pragma once
// The nineteen global settings: field n is the whole record byte n. One row per field with the settings window's
// row caption, help text and control, the signed decode, range, value texts, live-edit address and default.

#include <optional>
#include <span>

#include "core/sysex/edit_message.h"
#include "core/sysex/field_row.h"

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

// Rows for fields 1..19 in order; bits count from record byte 0. The address is in global mode; fields 14, 15 and
// 18 are carried but neither shown nor sent (no name, no address).
std::span<const FieldRow> GlobalFields();
// The row of field 1..19, or nullptr.
const FieldRow* globalField(int field);
// The field that an edit at `at` changes, or 0 when no field lives there.
int globalFieldAt(const PanelAddress& at);

// The complete edit address of a field; nullopt for fields that are never sent and numbers outside 1..19.
std::optional<EditAddress> globalEditAddress(int field);

}  // namespace pw
