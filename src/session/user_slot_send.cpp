/*
 * Sends each item to its user slot in turn: it is readdressed as that slot's user dump, stored in
 * the bank tables and sent. The user bank cache is written once after the loop, and any file
 * failure is reported.
 */
#include "session/user_slot_send.h"

#include "core/files/file_kinds.h"
#include "session/file_failures.h"
#include "session/session.h"

namespace pw {

void Send_ToUserSlots(Session& session, DumpKind kind, std::span<const SlotItem> items) {
  if (items.empty()) return;
  BankTables& banks = session.banks();
  for (const SlotItem& entry : items) {
    const Bytes message = readdress(entry.item, userOpcodeOf(kind), static_cast<Byte>(entry.slot));
    (void)banks.setSlot(kind, UserBank, entry.slot, message);
    session.sendSysEx(message);
  }
  Tell_FileFailure(session.ui(), banks.Write_BankCache(UserBank));
  session.bankChanged(kind, UserBank, -1, {});
}

}  // namespace pw
