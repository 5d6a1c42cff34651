#pragma once
// The 16 drum pads with which the computer keyboard plays drums, and what the drum calibration window does with
// them: note names, the channel list, the velocity shown for an incoming note, and taking over the module's
// trigger notes.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/dm/dm_buffers.h"

namespace pw {

inline constexpr int DrumPadCount = 16;

struct DrumPad {
  std::string Name;
  int Note = 0;     // 0..127
  int Channel = 0;  // 0..15
  bool operator==(const DrumPad&) const = default;
};
using DrumPads = std::array<DrumPad, DrumPadCount>;

// "C-2", "C#-2" .. "B-2", "C-1" .. "G8": sharps only, no space before the octave; empty outside 0..127.
std::string calibrationNoteName(int note);

// What a typed or read note becomes: 128 and above are 127, below 0 is 0.
int clampPadNote(int note);
int clampPadChannel(int channel);

// The channel list `DRchan`: "Ch 1".."Ch 16", then "All=1".."All=16".
inline constexpr int DrumChannelChoiceCount = 2 * DrumPadCount;
std::string drumChannelChoice(int entry);
// Entry "Ch n" gives pad `pad` (0-based) channel n-1; entry "All=n" gives every pad channel n-1.
void applyDrumChannelChoice(DrumPads& pads, int pad, int entry);

// A note that arrives from the external controller: nothing for velocity 0; otherwise the status text and the
// pads (0-based) whose note it is.
struct CalibrationHit {
  std::string status;
  std::vector<int> pads;
};
std::optional<CalibrationHit> Calib(const DrumPads& pads, int note, int velocity);

// "Apply to PATCHWRIGHT": pads 1..12 take the notes of triggers 1..12. False, changing nothing, without a program
// buffer.
bool applyTriggerNotesToPads(const DmBuffers& buffers, DrumPads& pads);

}  // namespace pw
