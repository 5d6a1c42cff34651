#pragma once
// What the mix editor does with values a received mix holds outside their ranges: each channel field is brought
// back into its range in the record (a volume of 120 becomes 99, a pan of 8 or more "PR"), without sending
// anything; the instrument keeps what it has until the user edits the field.

#include "core/mix/mix_record.h"

namespace pw {

// Clamps every field of channels 0..15 (the clipboard row is left alone); true when a value changed.
bool Clamp_MixChannels(MixRecord& mix);

}  // namespace pw
