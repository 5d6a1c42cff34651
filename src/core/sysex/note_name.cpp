/*
 * Names MIDI keys by pitch class and octave, with note 0 in octave -2.
 */
#include "core/sysex/note_name.h"

#include <array>
#include <string_view>

namespace pw {

namespace {

constexpr int HighestNote = 127;

}  // namespace

std::string noteName(int note) {
  static constexpr std::array<std::string_view, 12> kPitchClasses{"C",  "C#", "D",  "D#", "E",  "F",
                                                                  "F#", "G",  "G#", "A",  "A#", "B"};
  // Note 60 gives "C" and 60 / 12 - 2 = 3, so "C 3".
  return std::string(kPitchClasses[static_cast<std::size_t>(note % 12)]) + " " + std::to_string(note / 12 - 2);
}

std::string keyText(int key) { return key >= 0 && key <= HighestNote ? noteName(key) : std::to_string(key); }

}  // namespace pw
