#include "core/mix/mix_diff.h"

#include "core/sysex/catalogue.h"
#include "core/sysex/field_text.h"
#include "core/sysex/note_name.h"
#include "core/sysex/selection_comparison.h"

namespace pw {

namespace {

constexpr std::string_view MixWide = "Mix";

std::string trimmed(const std::string& text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// The effect channel as the mix window's list names it.
std::string channelText(int channel) { return "Chn " + std::to_string(channel + 1); }

void compare(std::vector<FieldChange>& changes, std::string_view where, std::string_view field, std::string before,
             std::string after) {
  if (before != after) changes.push_back({std::string(where), std::string(field), std::move(before), std::move(after)});
}

}  // namespace

std::string mixFieldText(const FieldRow& row, int value, const MixBankLabel& bankLabel) {
  switch (row.number) {
    case MixParam::KeyLow:
    case MixParam::KeyHigh: return keyText(value);
    case MixParam::Bank:
      if (bankLabel) {
        if (std::string label = bankLabel(value); !label.empty()) return label;
      }
      break;
    default: break;
  }
  return fieldValueText(row, value);
}

std::vector<FieldChange> Diff_Mixes(const MixRecord& a, const MixRecord& b, const MixBankLabel& bankLabel) {
  std::vector<FieldChange> changes;
  compare(changes, MixWide, "Name", trimmed(a.Name), trimmed(b.Name));
  const FieldRow& fxProgram = MixFxProgramChannelField();
  compare(changes, MixWide, "FX Prg Channel", fieldValueText(fxProgram, a.FxProgramChannel),
          fieldValueText(fxProgram, b.FxProgramChannel));
  compare(changes, MixWide, "Effect from", channelText(a.FxChannel), channelText(b.FxChannel));
  for (int channel = 0; channel < MixChannelCount; ++channel) {
    const MixChannelRow& first = a.Channels[static_cast<std::size_t>(channel)];
    const MixChannelRow& second = b.Channels[static_cast<std::size_t>(channel)];
    if (first == second) continue;
    const std::string where = "Channel " + std::to_string(channel + 1);
    for (const FieldRow& row : MixChannelFields()) {
      if (first[row.number] == second[row.number]) continue;
      changes.push_back({where, std::string(row.name), mixFieldText(row, first[row.number], bankLabel),
                         mixFieldText(row, second[row.number], bankLabel)});
    }
  }
  return changes;
}

std::optional<std::vector<FieldChange>> Compare_MixSelection(const std::vector<ByteView>& selected,
                                                             const MixRecord& edited, const MixBankLabel& bankLabel) {
  const auto decode = [](ByteView message) -> std::optional<MixRecord> {
    if (message.size() != MixDumpLength) return std::nullopt;
    MixRecord mix;
    Decode_Mix(message, mix);
    return mix;
  };
  const auto diff = [&bankLabel](const MixRecord& a, const MixRecord& b) { return Diff_Mixes(a, b, bankLabel); };
  return Compare_Selected(selected, edited, decode, diff);
}

}  // namespace pw
