/*
 * Works on single mix channel rows. It fills a row with table defaults and copies a current or
 * bank channel into the clipboard row, Channels[MixChannelClipboard], raising
 * ClipboardHoldsChannel each time. It also lists a row's parameters in the fixed order in which
 * they are sent.
 */
#include "core/mix/mix_channel.h"

#include "core/sysex/catalogue.h"

namespace pw {

MixChannelRow Init_MixChannelValues() {
  MixChannelRow row;
  for (const FieldRow& f : MixChannelFields()) row[f.number] = static_cast<std::int16_t>(f.initial);
  return row;
}

void Copy_MixChannel(MixRecord& mix, int channel) {
  // For a channel outside the range, nothing changes, including the clipboard flag.
  if (channel < 0 || channel >= MixChannelCount) return;
  mix.Channels[MixChannelClipboard] = mix.Channels[static_cast<std::size_t>(channel)];
  mix.ClipboardHoldsChannel = true;
}

bool Copy_BankMixChannel(ByteView bankMix, int channel, MixRecord& mix) {
  // Only an exact-length dump is decoded; a shorter or longer one is refused before unpacking.
  if (bankMix.size() != MixDumpLength || channel < 0 || channel >= MixChannelCount) return false;
  mix.Channels[MixChannelClipboard] = Decode_MixChannel(Unpack_MixBytes(bankMix), channel);
  mix.ClipboardHoldsChannel = true;
  return true;
}

const std::array<int, MixParamCount>& MixChannelSendOrder() {
  // The order is built once, on the first call, and the same array is returned afterwards.
  static const std::array<int, MixParamCount> order = [] {
    std::array<int, MixParamCount> o{};
    // Bank and program take positions 0 and 1. From position 2 on, position i holds MixParamFirst
    // + i.
    o[0] = MixParam::Bank;
    o[1] = MixParam::Program;
    for (int i = 2; i < MixParamCount; ++i) o[static_cast<std::size_t>(i)] = MixParamFirst + i;
    return o;
  }();
  return order;
}

std::array<MixParamValue, MixParamCount> MixChannelSends(const MixChannelRow& row) {
  std::array<MixParamValue, MixParamCount> sends{};
  const auto& order = MixChannelSendOrder();
  // Each parameter in send order is paired with its value in the row.
  for (std::size_t i = 0; i < order.size(); ++i) sends[i] = {order[i], row[order[i]]};
  return sends;
}

}  // namespace pw
