#pragma once
// A parameter edit in effects mode applied to a stored effects edit buffer, read through the layout of the
// configuration the buffer holds; the configuration change itself is function 2, page 0, pot 0.

#include "core/effects/effects_layout.h"
#include "core/util/bytes.h"
#include "virtualqs/edit_outcome.h"

namespace pw {

// Applies one edit to an 83-byte effects dump. A parameter that its configuration keeps at no settled position,
// or that the stored block type does not have, leaves the dump as it was.
EditOutcome Apply_EffectsEdit(Bytes& dump, const EffectsAddress& at, int value);

}  // namespace pw
