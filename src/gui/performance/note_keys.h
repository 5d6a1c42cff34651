#pragma once
// What each key of the computer keyboard does for the note input: a one-octave keyboard on the lower letter row,
// drum pads on the digits, octaves on the upper letter row, play channel and velocity on the numeric keypad.
// Keys are matched by their physical place where the platform tells it (so another layout plays the same keys),
// otherwise by the character they produce.

#include <cstdint>

namespace pw::gui {

enum class NoteKeyRole {
  None,
  Note,               // value: offset 0..12 from the base note
  Pad,                // value: drum pad 0..15
  Octave,             // value: the new base note 0..96
  AllNotesOff,        // Space
  TogglePlayChannel,  // P: the selected channel or the mix's group channel
  PlayChannelUp,      // keypad *
  PlayChannelDown,    // keypad /
  VelocityUp,         // keypad +
  VelocityDown,       // keypad -
  FunctionKey,        // value: 2, 3 or 4 (F2..F4)
};

struct NoteKeyAction {
  NoteKeyRole role = NoteKeyRole::None;
  int value = 0;
  int digit = -1;  // pads: which digit key 1..9 (0..8) struck it, whatever Shift did
  bool operator==(const NoteKeyAction&) const = default;
};

inline constexpr int NoteKeyCount = 13;

struct KeyPress {
  int qtKey = 0;  // Qt::Key
  bool shift = false;
  bool keypad = false;
  int physicalKey = -1;  // Linux input key code of the key's place, -1 when unknown
};

NoteKeyAction noteKeyAction(const KeyPress& key);

// The Linux input key code of a native scan code on platforms whose scan codes are X11 key codes (xcb and Wayland
// add 8); -1 elsewhere or for 0.
int physicalKeyOf(std::uint32_t nativeScanCode, bool platformUsesXkbCodes);

}  // namespace pw::gui
