#pragma once
// Key numbers as the instrument shows them.

#include <string>

namespace pw {

// "C -2", "C# -2", ... "G 8": the pitch class, a blank and the octave of MIDI note 0..127.
std::string noteName(int note);
// The note name of a key number, or the number itself for a value off the keyboard.
std::string keyText(int key);

}  // namespace pw
