#pragma once
// Which fields of two mixes differ, for the compare list: the name and the two mix-wide effect settings ("Mix"),
// then channel by channel the channel fields in parameter order, each with its value as the mix windows show it.
// Also what a library or bank grid's selection of mixes compares.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/mix/mix_record.h"
#include "core/sysex/field_change.h"

namespace pw {

// The device model's label of a bank number ("U", "P1", ...); without one the number is shown.
using MixBankLabel = std::function<std::string(int bank)>;

// A channel field's value: the row's own texts, keys as note names, the bank by its label.
std::string mixFieldText(const FieldRow& row, int value, const MixBankLabel& bankLabel = {});

std::vector<FieldChange> Diff_Mixes(const MixRecord& a, const MixRecord& b, const MixBankLabel& bankLabel = {});

// Two selected mix messages with each other, in order, or one with the mix being edited; nothing for another count
// or a message that is not a whole mix dump.
std::optional<std::vector<FieldChange>> Compare_MixSelection(const std::vector<ByteView>& selected,
                                                             const MixRecord& edited,
                                                             const MixBankLabel& bankLabel = {});

}  // namespace pw
