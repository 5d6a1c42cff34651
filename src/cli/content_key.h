#pragma once
// What two items must share to be the same sound or setting: their decoded content without name and number.

#include "cli/file_items.h"
#include "core/util/bytes.h"

namespace pw::cli {

// Equal keys mean equal content. Programs and mixes are decoded and packed again with a blank name, so that bits
// the records do not hold (the model flag, spare bits) and the opcode and number play no part; effects and
// global data are keyed by their decoded values; a sound by its text.
Bytes contentKey(ItemType type, ByteView bytes);

}  // namespace pw::cli
