/*
 * Applies one global-mode edit to the global dump in place. The address picks a field and the
 * value is clamped to that field's range. A dump of the wrong length, or one the field cannot be
 * put into, is left alone with an ignored note.
 */
#include "virtualqs/global_edits.h"

#include <algorithm>
#include <string>

#include "core/global/global_fields.h"
#include "core/global/global_record.h"
#include "core/sysex/catalogue.h"

namespace pw {

EditOutcome Apply_GlobalEdit(Bytes& dump, const PanelAddress& at, int value) {
  const int field = globalFieldAt(at);
  if (field == 0)
    return EditOutcome::ignored("no global parameter at function " + std::to_string(at.function) + " page " +
                                std::to_string(at.page) + " pot " + std::to_string(at.pot));
  const FieldRow& row = *globalField(field);
  const int stored = std::clamp(value, row.min, row.max);
  if (dump.size() != GlobalDumpLength || !Put_GlobalField(dump, field, stored))
    return EditOutcome::ignored("the global buffer holds no global data");
  return EditOutcome::done("global field " + std::to_string(field) + " = " + std::to_string(stored));
}

}  // namespace pw
