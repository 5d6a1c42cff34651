/*
 * Clamps each field of the sixteen channel rows into its row's range and reports whether any value
 * was rewritten.
 */
#include "core/mix/mix_clamp.h"

namespace pw {

bool Clamp_MixChannels(MixRecord& mix) {
  bool changed = false;
  for (int channel = 0; channel < MixChannelCount; ++channel) {
    MixChannelRow& row = mix.Channels[static_cast<std::size_t>(channel)];
    for (const FieldRow& field : MixChannelFields()) {
      // The row's own clamp sets the range; values already in range are left as they are, so an
      // in-range mix returns false.
      const int clamped = field.clamp(row[field.number]);
      if (clamped != row[field.number]) {
        row[field.number] = static_cast<std::int16_t>(clamped);
        changed = true;
      }
    }
  }
  return changed;
}

}  // namespace pw
