/*
 * Helpers over the 16 drum pads: note names, range clamps, the channel list and its effect on the
 * pads, matching an incoming note to pads, and copying the module's trigger notes onto the pads.
 */
#include "core/dm/drum_pads.h"

#include <algorithm>

namespace pw {

std::string calibrationNoteName(int note) {
  static constexpr const char* names[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
  if (note < 0 || note > 127) return {};
  // The octave is note / 12 minus 2. Note 60 gives "C3", 0 gives "C-2" and 127 gives "G8".
  return names[note % 12] + std::to_string(note / 12 - 2);
}

int clampPadNote(int note) { return std::clamp(note, 0, 127); }
int clampPadChannel(int channel) { return std::clamp(channel, 0, 15); }

std::string drumChannelChoice(int entry) {
  if (entry < 0 || entry >= DrumChannelChoiceCount) return {};
  if (entry < DrumPadCount) return "Ch " + std::to_string(entry + 1);
  // Entry 20 lies past the 16 single-channel entries and gives "All=5". Entry 3 gives "Ch 4".
  return "All=" + std::to_string(entry - DrumPadCount + 1);
}

void applyDrumChannelChoice(DrumPads& pads, int pad, int entry) {
  if (entry < 0 || entry >= DrumChannelChoiceCount) return;
  // Both halves of the list map to channels 0..15 by the remainder. Entry 20 sets every pad to
  // channel 4. Entry 3 sets only the given pad to channel 3, and a pad out of range changes
  // nothing.
  const int channel = entry % DrumPadCount;
  if (entry >= DrumPadCount) {
    for (auto& p : pads) p.Channel = channel;
  } else if (pad >= 0 && pad < DrumPadCount) {
    pads[static_cast<std::size_t>(pad)].Channel = channel;
  }
}

std::optional<CalibrationHit> Calib(const DrumPads& pads, int note, int velocity) {
  if (velocity == 0) return std::nullopt;
  CalibrationHit hit;
  hit.status = " Note No. " + std::to_string(note) + " - " + calibrationNoteName(note) + ". Velocity - " +
               std::to_string(velocity);
  for (int i = 0; i < DrumPadCount; ++i)
    if (pads[static_cast<std::size_t>(i)].Note == note) hit.pads.push_back(i);
  return hit;
}

bool applyTriggerNotesToPads(const DmBuffers& buffers, DrumPads& pads) {
  if (!buffers.hasProgram()) return false;
  for (int t = 0; t < DmTriggerCount; ++t)
    pads[static_cast<std::size_t>(t)].Note = clampPadNote(*dmNote(buffers, DmParam::TriggerNote, t));
  return true;
}

}  // namespace pw
