#pragma once
// A parameter edit in program mode applied to a stored program dump, the way the instrument's front panel reads
// it: the Sound's current mode decides what functions 7, 8, 9 and 16 mean.

#include "core/sysex/edit_message.h"
#include "core/util/bytes.h"
#include "virtualqs/edit_outcome.h"

namespace pw {

// The panel state that outlives a single edit: the drum that drum edits address (pseudo field 17). The instrument
// has one selection, as the editor sends it only when its current drum changes.
struct DrumSelection {
  int drum = 0;
};

// Applies one edit addressed to Sound `sound` (0..3) at `at` to a 408-byte program dump, keeping the dump's
// opcode and number. Values beyond a field's range are brought to the nearest end of it. `qsModel` is the
// instrument's own model, written into the program's model flag when the dump is rebuilt.
EditOutcome Apply_ProgramEdit(Bytes& dump, int sound, const PanelAddress& at, int value, DrumSelection& selection,
                              int qsModel);

}  // namespace pw
