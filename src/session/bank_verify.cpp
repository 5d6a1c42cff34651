/*
 * Checks a transmitted user bank by reading it back and comparing it slot by slot with what was
 * sent. The calls go in order: Expect keeps the sent messages, Read_Back opens and starts the
 * receive pool, Compare lists the differing slots once the pool has ended, and Resend sends only
 * those again. readingBack_ links Read_Back to Compare, so each read-back is compared at most
 * once.
 */
#include "session/bank_verify.h"

#include "session/session.h"
#include "session/user_slot_send.h"

namespace pw {

namespace {

int receiveWhat(DumpKind kind) {
  return kind == DumpKind::Mix ? ReceiveMixes : kind == DumpKind::Effects ? ReceiveEffects : ReceivePrograms;
}

}  // namespace

BankVerify::BankVerify(Session& session, DumpKind kind) : session_(session), kind_(kind) {}

void BankVerify::Expect(std::vector<Bytes> sent) {
  sent_ = std::move(sent);
  // Clearing differing_ keeps Resend from sending the slots of an earlier comparison.
  differing_.clear();
}

void BankVerify::Read_Back() {
  if (sent_.empty()) return;
  readingBack_ = true;
  session_.Receive_Bank(receiveWhat(kind_), UserBank);
  session_.pool().Start();
}

std::optional<std::vector<int>> BankVerify::Compare() {
  if (!readingBack_) return std::nullopt;
  readingBack_ = false;
  const ReceivePool& pool = session_.pool();
  const std::vector<ItemStatus>& status = pool.itemStatus();
  differing_.clear();
  // A slot differs when its status is not Received, when no data stands for it, or when its
  // content differs. The data comes from the user bank table when the pool is complete, otherwise
  // from the partial result. Example: with 128 sent and 100 statuses, slots 100..127 differ.
  for (std::size_t slot = 0; slot < sent_.size(); ++slot) {
    const bool arrived = slot < status.size() && status[slot] == ItemStatus::Received;
    const Bytes* back = nullptr;
    if (pool.PoolComplete) {
      back = &(kind_ == DumpKind::Mix       ? session_.banks().BankMixes(int(slot), UserBank)
               : kind_ == DumpKind::Effects ? session_.banks().BankEffects(int(slot), UserBank)
                                            : session_.banks().BankPrograms(int(slot), UserBank));
    } else if (const auto& partial = pool.partialResult(); partial && slot < partial->items.size()) {
      back = &partial->items[slot];
    }
    if (!arrived || back == nullptr || !sameDumpContent(*back, sent_[slot])) differing_.push_back(int(slot));
  }
  return differing_;
}

void BankVerify::Resend() {
  std::vector<SlotItem> items;
  for (const int slot : differing_) items.push_back({slot, sent_[static_cast<std::size_t>(slot)]});
  Send_ToUserSlots(session_, kind_, items);
}

}  // namespace pw
