#pragma once
// A parameter edit in global mode applied to the stored global dump.

#include "core/sysex/edit_message.h"
#include "core/util/bytes.h"
#include "virtualqs/edit_outcome.h"

namespace pw {

// Applies one edit to a 31-byte global dump; the value is brought into the field's range.
EditOutcome Apply_GlobalEdit(Bytes& dump, const PanelAddress& at, int value);

}  // namespace pw
