#pragma once
// A single drum's tone as the drum editor copies, pastes and initialises it. The clipboard holds thirteen fields in
// the order the editor has always kept them; the trigger key (13) and the note range (16) stay with the drum they
// belong to, since they place the drum on the keyboard rather than shape its sound.

#include <array>
#include <cstdint>

namespace pw {

inline constexpr std::array<int, 13> DrumToneFields{2, 3, 4, 5, 7, 9, 10, 11, 14, 6, 8, 12, 15};

// The fields a paste or an initialise sends, in the order they go out (the tone fields in field order).
inline constexpr std::array<int, 13> DrumToneSendOrder{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15};

struct DrumClipboard {
  std::array<std::int16_t, DrumToneFields.size()> values{};  // in the order of DrumToneFields
  bool filled = false;                                       // enables the paste entry
  int sound = 0;                                             // where it was copied from, for the entries' captions
  int drum = 0;
};

}  // namespace pw
