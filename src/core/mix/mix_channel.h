#pragma once
// Copying, pasting and initialising single mix channels on the record side; the session sends the edits.

#include <array>

#include "core/mix/mix_record.h"

namespace pw {

struct MixParamValue {
  int param = 0;
  int value = 0;
  bool operator==(const MixParamValue&) const = default;
};

// "Initialize Channel Parameters": every channel field at its table default.
MixChannelRow Init_MixChannelValues();

// "Copy Channel Parameters": the channel's row into the clipboard row; sets the clipboard flag.
void Copy_MixChannel(MixRecord& mix, int channel);

// Copies one channel of a bank mix into the clipboard row without touching the current channels. A bank entry
// that is not a whole 166-byte mix dump is refused (false) and changes nothing.
bool Copy_BankMixChannel(ByteView bankMix, int channel, MixRecord& mix);

// The order in which a whole channel is sent: the bank before the program, then 15..31.
const std::array<int, MixParamCount>& MixChannelSendOrder();
// The 19 (parameter, value) pairs of a row in send order.
std::array<MixParamValue, MixParamCount> MixChannelSends(const MixChannelRow& row);

}  // namespace pw
