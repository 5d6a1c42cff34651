#pragma once
// A program's (or a single Sound's) differing fields as the compare lists show them: "Program" "Name" with the two
// names, or the Sound ("Sound 2"; "Sound" for the clipboard slot that holds a single Sound) with the field's
// display name ("Drum 3 " before a drum field) and both values as the instrument shows them.

#include <vector>

#include "core/models/model_tables.h"
#include "core/program/program_diff.h"
#include "core/sysex/field_change.h"

namespace pw {

std::vector<FieldChange> Program_ChangeTexts(const ProgramRecord& before, const ProgramRecord& after,
                                             const std::vector<ProgramFieldChange>& changes, const ModelTables& tables);

}  // namespace pw
