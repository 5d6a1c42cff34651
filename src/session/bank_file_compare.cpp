/*
 * Holds one comparison between a bank of the session's bank tables and the items read from a bank
 * or dump-all file, and sends chosen file items into the user bank. A file is read once; its items
 * are kept, and Refresh() compares them again with the tables as they stand whenever it is called.
 * Sending goes through Send_ToUserSlots and is followed by a Refresh().
 */
#include "session/bank_file_compare.h"

#include "core/files/bank_file.h"
#include "core/files/file_kinds.h"
#include "session/file_failures.h"
#include "session/file_flows/file_dialogs.h"
#include "session/session.h"
#include "session/user_slot_send.h"

namespace pw {

BankFileCompare::BankFileCompare(Session& session) : session_(session) {}

bool BankFileCompare::Choose_AndCompare(DumpKind kind, Bank bank) {
  FileDialogRequest request = bankFileDialog("Load", bankKindOfDump(kind));
  request.title = "Compare Bank with File";
  const auto path = session_.ui().Choose_File(request);
  // A cancelled dialog leaves the previous comparison untouched.
  if (!path) return false;
  return Compare_WithFile(kind, bank, *path);
}

bool BankFileCompare::Compare_WithFile(DumpKind kind, Bank bank, const std::filesystem::path& path) {
  FileRead<std::vector<Bytes>> block = readBankFileBlock(kind, path);
  if (!block) {
    session_.ui().Show_Message(block.reason);
    return false;
  }
  // The state is replaced only after a successful read, so a refused file keeps the comparison
  // that was there before.
  kind_ = kind;
  bank_ = bank;
  file_ = path;
  fileItems_ = std::move(*block);
  Refresh();
  return true;
}

void BankFileCompare::Refresh() {
  if (!compared()) return;
  // A failure to open the bank cache is told, but the comparison still runs with whatever the
  // tables hold.
  Tell_FileFailure(session_.ui(), session_.banks().Open_BankCache(bank_));
  slots_ = Compare_Banks(kind_, session_.banks().slots(bank_).of(kind_), fileItems_,
                         Fields_Differ(kind_, session_.models()));
}

bool BankFileCompare::Can_Send() const { return compared() && bank_ == UserBank && !session_.state().Link.offLine(); }

int BankFileCompare::Send_Chosen(const std::vector<int>& slots) {
  if (!Can_Send()) return 0;
  std::vector<SlotItem> items;
  for (const int slot : slots) {
    // Slot numbers outside the file's items are skipped, as are items that are not valid dumps of
    // the kind.
    if (slot < 0 || static_cast<std::size_t>(slot) >= fileItems_.size()) continue;
    const Bytes& item = fileItems_[static_cast<std::size_t>(slot)];
    if (whyNotDumpOfKind(kind_, item)) continue;
    items.push_back({slot, item});
  }
  Send_ToUserSlots(session_, kind_, items);
  Refresh();
  // The count is of items handed to Send_ToUserSlots, not of slots the instrument confirmed.
  return static_cast<int>(items.size());
}

}  // namespace pw
