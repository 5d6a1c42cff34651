#pragma once
// The 121 parameters of a normal Sound: one row per field number, read by pack, unpack, clamp, the sound text,
// the editors, the program mixer, genetics, the CLI and the virtual instrument alike.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/program/clamp_rule.h"
#include "core/program/value_lists.h"
#include "core/sysex/codec.h"
#include "core/sysex/edit_message.h"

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

// Which texts show a field's value.
enum class ValueList : std::uint8_t {
  None,       // the number itself
  Switch,     // off / on, shown as a check box
  SoundMode,  // "KBD", "DM"
  WaveGroup,  // the model's wave group names
  Wave,       // the model's wave names of the Sound's group
  Pan,
  Output,
  FxBus,
  DetuneType,
  PortamentoMode,
  KeyMode,
  VelocityCurve,
  NoteName,
  ModSource,  // needs the global controller numbers: ModulationSourceNames
  ModDestination,
  LfoWave,
  LfoTrigger,
  EnvelopeTrigger,
  TrackingInput,
};

// The fixed texts of a list; empty for None, Switch and the lists that depend on the model or the global data.
Labels ValueLabels(ValueList list);

// How a single change of the field reaches the instrument.
enum class SoundEditRoute : std::uint8_t {
  SoundParam,   // Send_SoundParam with the row's address
  SoundMode,    // field 0: Send_SoundMode
  WaveGroup,    // field 1: Send_WaveGroup
  SoundEnable,  // field 120: Send_SoundEnable
};

struct SoundFieldRow {
  int number = 0;
  std::string_view name{};  // the display name of the program mixer and genetics
  int bit = 0;              // first bit, counted from the Sound's bit 0
  int width = 0;
  int excess = 0;
  int min = 0;
  int max = 0;
  ValueList values = ValueList::None;
  ClampRule clamp{};
  // Function / page / pot in program edit mode. All zero for the fields that Send_SoundParam does not send.
  PanelAddress address{};
  SoundEditRoute route = SoundEditRoute::SoundParam;
  int initValue = 0;  // what Init_Sound writes

  // The field inside the program's record bytes for a Sound that starts at stream bit `soundStart`.
  constexpr BitField at(int soundStart) const { return {.start = soundStart + bit, .width = width, .excess = excess}; }
  constexpr bool sentBySoundParam() const { return route == SoundEditRoute::SoundParam; }
};

// Rows 0..120, row n describing field n.
std::span<const SoundFieldRow, SoundFieldCount> SoundFieldTable();
inline const SoundFieldRow& SoundField(int number) { return SoundFieldTable()[static_cast<std::size_t>(number)]; }

}  // namespace pw
