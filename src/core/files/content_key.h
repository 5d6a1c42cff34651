#pragma once
// What two items must share to be the same sound or setting: their decoded content without name and number. The
// rule `patchwright-cli dupes` and the library windows' duplicate marks both go by.

#include "core/sysex/catalogue.h"
#include "core/util/bytes.h"

namespace pw {

// Equal keys mean equal content. Programs and mixes are decoded and packed again with a blank name, so that bits
// the records do not hold (the model flag, spare bits) and the opcode and number play no part; effects and
// global data are keyed by their decoded values.
[[nodiscard]] Bytes itemContentKey(DumpKind kind, ByteView message);

}  // namespace pw
