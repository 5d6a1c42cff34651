#pragma once
// The 160-character text of a single Sound, one character per value, as the sound clipboard and the sound
// library keep it. A value below 0 is stored as value + 256.
//
// Normal Sound: characters 1..121 are fields 0..120, 122..159 blanks, 160 field 120 again.
// Drum kit: character 1 is field 0, 2..151 the ten drums' fields 2..16, 152..159 blanks, 160 field 120.
// The spare bits are not part of it.

#include <string>
#include <string_view>

namespace pw {

struct ProgramRecord;

inline constexpr std::size_t SoundTextLength = 160;

// The text of the clipboard slot (Sound 4).
std::string Sound_To_Text(const ProgramRecord& record);

// Decodes a sound text into the clipboard slot. A text that is not 160 characters long, or whose first character
// is neither a normal Sound (0) nor a drum kit (1), is refused: false, and nothing changes.
bool Decode_SoundText(std::string_view text, ProgramRecord& record);

}  // namespace pw
