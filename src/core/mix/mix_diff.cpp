/*
 * Builds the compare list between two mixes. The name and the two mix-wide effect settings come
 * first under "Mix", then the differing fields of each channel in row order, each turned into the
 * text the mix windows show. mixFieldText picks that text: note names for the key limits, the
 * caller's bank label for the bank, and the row's own value text otherwise. Compare_MixSelection
 * only supplies the mix decoder and differ to Compare_Selected.
 */
#include "core/mix/mix_diff.h"

#include "core/sysex/catalogue.h"
#include "core/sysex/field_text.h"
#include "core/sysex/note_name.h"
#include "core/sysex/selection_comparison.h"
#include "core/util/text.h"

namespace pw {

namespace {

// The place column given to the name and the two effect settings.
constexpr std::string_view MixWide = "Mix";

// The effect channel as the mix window's list names it.
std::string channelText(int channel) { return "Chn " + std::to_string(channel + 1); }

}  // namespace

std::string mixFieldText(const FieldRow& row, int value, const MixBankLabel& bankLabel) {
  switch (row.number) {
    case MixParam::KeyLow:
    case MixParam::KeyHigh: return keyText(value);
    case MixParam::Bank:
      // A missing callback or an empty label falls back to the row's plain value text.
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
  // Trailing blanks are dropped because the name is padded to ten characters, so a padded name and
  // its trimmed form count as equal.
  addIfDiffers(changes, MixWide, "Name", withoutTrailingSpaces(a.Name), withoutTrailingSpaces(b.Name));
  const FieldRow& fxProgram = MixFxProgramChannelField();
  addIfDiffers(changes, MixWide, "FX Prg Channel", fieldValueText(fxProgram, a.FxProgramChannel),
               fieldValueText(fxProgram, b.FxProgramChannel));
  // Shown 1-based: a stored FxChannel of 0 reads "Chn 1".
  addIfDiffers(changes, MixWide, "Effect from", channelText(a.FxChannel), channelText(b.FxChannel));
  for (int channel = 0; channel < MixChannelCount; ++channel) {
    const MixChannelRow& first = a.Channels[static_cast<std::size_t>(channel)];
    const MixChannelRow& second = b.Channels[static_cast<std::size_t>(channel)];
    // Whole-row equality skips unchanged channels. The loop stops at MixChannelCount, so the
    // clipboard row at index 16 is never compared.
    if (first == second) continue;
    const std::string where = "Channel " + std::to_string(channel + 1);
    for (const FieldRow& row : MixChannelFields()) {
      if (first[row.number] == second[row.number]) continue;
      // Each entry holds the place ("Channel 1".."Channel 16"), the field name, then the old and
      // new texts.
      changes.push_back({where, std::string(row.name), mixFieldText(row, first[row.number], bankLabel),
                         mixFieldText(row, second[row.number], bankLabel)});
    }
  }
  return changes;
}

std::optional<std::vector<FieldChange>> Compare_MixSelection(const std::vector<ByteView>& selected,
                                                             const MixRecord& edited, const MixBankLabel& bankLabel) {
  const auto decode = [](ByteView message) -> std::optional<MixRecord> {
    // Only a message of exactly MixDumpLength bytes is decoded; any other length gives nullopt.
    if (message.size() != MixDumpLength) return std::nullopt;
    MixRecord mix;
    // A fresh record is filled, so its clipboard row and flag stay at their defaults.
    Decode_Mix(message, mix);
    return mix;
  };
  const auto diff = [&bankLabel](const MixRecord& a, const MixRecord& b) { return Diff_Mixes(a, b, bankLabel); };
  return Compare_Selected(selected, edited, decode, diff);
}

}  // namespace pw
