#pragma once
// The text of a parent list entry filled from the user bank.

#include <string>

#include "core/util/bytes.h"

namespace pw {

// The slot number (two digits below 10: "00".."09"), a blank and the program's name; an empty slot has no name.
std::string Parent_EntryText(int slot, ByteView program);

}  // namespace pw
