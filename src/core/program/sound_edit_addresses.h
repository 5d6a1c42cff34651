#pragma once
// The panel addresses of the program edits that are not a field row's own: the switch between a normal Sound and
// a drum kit, Sound Enable and the program name. Function 16 and function 9 change meaning with
// the Sound's mode, so every address here is chosen by the mode the Sound is in (or is going to).
// The sender (the parameter-edit operations) and the receiver (the virtual instrument) both read these.

#include "core/program/program_record.h"
#include "core/sysex/edit_message.h"

namespace pw {

// Field 0: function 16 turns a normal Sound into a drum kit, function 9 turns a drum kit back.
inline constexpr PanelAddress ToDrumKitAddress{.function = 16, .page = 0, .pot = 0};
inline constexpr PanelAddress ToNormalSoundAddress{.function = 9, .page = 0, .pot = 0};
constexpr PanelAddress soundModeAddress(int newMode) { return newMode != 0 ? ToDrumKitAddress : ToNormalSoundAddress; }

// Field 120: function 16 on a normal Sound, function 9 on a drum kit (where pot 3 of function 9 of a normal Sound is
// the pitch LFO trigger).
inline constexpr int SoundEnablePot = 3;
constexpr PanelAddress soundEnableAddress(bool drumKit) {
  return {.function = drumKit ? 9 : 16, .page = 0, .pot = SoundEnablePot};
}

// One character of the program name: page = position 0..9, value = character code - 32. Function 8 from a normal
// Sound, 7 from a drum kit (whose function 8 carries drum fields).
inline constexpr int NormalSoundNameFunction = 8;
inline constexpr int DrumKitNameFunction = 7;
constexpr PanelAddress programNameCharAddress(int position, bool drumKit) {
  return {.function = drumKit ? DrumKitNameFunction : NormalSoundNameFunction, .page = position, .pot = 0};
}
// Whether `at` is one character of the program name (its position is the page).
constexpr bool isProgramNameCharAddress(const PanelAddress& at, bool drumKit) {
  const PanelAddress first = programNameCharAddress(0, drumKit);
  return at.function == first.function && at.pot == first.pot && at.page >= 0 && at.page < ProgramNameLength;
}

}  // namespace pw
