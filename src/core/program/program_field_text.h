#pragma once
// The text of a Sound or drum field's value as the instrument shows it, with the device model's wave, wave group,
// drum group and drum wave names looked up for the Sound (and drum) the value belongs to.

#include <string>

#include "core/models/model_tables.h"
#include "core/program/program_record.h"

namespace pw {

// `drum` is -1 for a Sound field, 0..9 for a drum field of a drum kit. The wave's and drum wave's names follow
// the group the record holds for that Sound or drum.
std::string programFieldText(const ProgramRecord& record, int slot, int drum, const FieldRow& row, int value,
                             const ModelTables& tables);

}  // namespace pw
