#pragma once
// The sections of a normal Sound that the sound editor copies from one Sound to another as a whole: each is a run
// of consecutive field numbers.

#include <array>
#include <string_view>

namespace pw {

struct SoundSection {
  std::string_view name;  // as the paste entry names it: "PITCH ENV", "LFO AMP", ...
  int firstField = 0;
  int lastField = 0;

  constexpr int fieldCount() const { return lastField - firstField + 1; }
  constexpr bool holds(int field) const { return field >= firstField && field <= lastField; }
};

namespace sound_sections {
inline constexpr SoundSection Pitch{.name = "PITCH", .firstField = 8, .lastField = 14};
inline constexpr SoundSection Filter{.name = "FILTER", .firstField = 18, .lastField = 24};
inline constexpr SoundSection AmpRange{.name = "AMP RANGE", .firstField = 25, .lastField = 27};
inline constexpr SoundSection Modulation{.name = "MODULATION", .firstField = 31, .lastField = 54};
inline constexpr SoundSection PitchLfo{.name = "LFO PITCH", .firstField = 55, .lastField = 61};
inline constexpr SoundSection FilterLfo{.name = "LFO FILTER", .firstField = 62, .lastField = 68};
inline constexpr SoundSection AmpLfo{.name = "LFO AMP", .firstField = 69, .lastField = 75};
inline constexpr SoundSection PitchEnvelope{.name = "PITCH ENV", .firstField = 76, .lastField = 86};
inline constexpr SoundSection FilterEnvelope{.name = "FILTER ENV", .firstField = 87, .lastField = 97};
inline constexpr SoundSection AmpEnvelope{.name = "AMP ENV", .firstField = 98, .lastField = 107};
inline constexpr SoundSection Generator{.name = "GENERATOR", .firstField = 108, .lastField = 119};
}  // namespace sound_sections

inline constexpr std::array<SoundSection, 11> SoundSections{
    sound_sections::Pitch,       sound_sections::Filter,        sound_sections::AmpRange,
    sound_sections::Modulation,  sound_sections::PitchLfo,      sound_sections::FilterLfo,
    sound_sections::AmpLfo,      sound_sections::PitchEnvelope, sound_sections::FilterEnvelope,
    sound_sections::AmpEnvelope, sound_sections::Generator};

}  // namespace pw
