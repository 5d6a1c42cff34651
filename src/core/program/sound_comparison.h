#pragma once
// Two single Sounds side by side for the sound library's compare list: two sound texts, or one and the Sound being
// edited (the current Sound of the program being edited). The differing fields are Diff_Sound's list.

#include <optional>
#include <string_view>
#include <vector>

#include "core/models/model_tables.h"
#include "core/program/program_record.h"
#include "core/sysex/field_change.h"

namespace pw {

// Two selected sound texts with each other, in order, or one with Sound `currentSound` (0..3) of `edited`;
// nothing for another count or a text that is not a whole Sound.
std::optional<std::vector<FieldChange>> Compare_SoundSelection(const std::vector<std::string_view>& selected,
                                                               const ProgramRecord& edited, int currentSound,
                                                               const ModelTables& tables);

}  // namespace pw
