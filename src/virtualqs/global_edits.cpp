#include "virtualqs/global_edits.h"

#include <algorithm>
#include <string>

#include "core/global/global_fields.h"
#include "core/global/global_record.h"
#include "core/sysex/catalogue.h"

namespace pw {

int globalFieldAt(const PanelAddress& at) {
  // Keyboard Curve (field 4) and MIDI Out (field 19) are both listed at page 1, pot 1. Page 1 is the instrument's
  // keyboard page, whose four pots are scale, curve, transpose and mode (fields 3..6), so the instrument reads an
  // edit there as Keyboard Curve: the first row in field order wins, and MIDI Out cannot be changed by an edit.
  for (const FieldRow& f : GlobalFields())
    if (f.address == at) return f.number;
  return 0;
}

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
