#pragma once
// Brings every value of Sounds 1-4 and the name back into range after values have been mixed from several
// programs (genetics), using each field's clamp rule.

namespace pw {

struct ProgramRecord;
struct ModelTables;

// Name codes above 95 become 95; field 0 above 1 becomes 0 (a normal Sound); a normal Sound's fields and a drum
// kit's drum fields follow their rows' clamp rules, the wave numbers limited by the model's wave lists.
void Clamp_Program(ProgramRecord& record, const ModelTables& tables);

}  // namespace pw
