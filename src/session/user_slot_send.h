#pragma once
// Sending items into the instrument's user memory one slot at a time: each is addressed as a user dump of its
// slot, kept in the user bank's tables, and sent through the link's paced queue; the user bank's cache is
// rewritten once at the end and the bank windows are told.

#include <span>

#include "core/sysex/catalogue.h"
#include "core/util/bytes.h"

namespace pw {

class Session;

struct SlotItem {
  int slot = 0;
  Bytes item;  // a complete dump of the kind, addressed anyhow
};

void Send_ToUserSlots(Session& session, DumpKind kind, std::span<const SlotItem> items);

}  // namespace pw
