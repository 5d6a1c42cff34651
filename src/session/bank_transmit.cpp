// Transmitting whole banks: every entry re-addressed as a user dump numbered by its slot, sent back to back.
#include "session/bank_transmit.h"

#include "session/file_failures.h"

namespace pw {

BankTransmit::BankTransmit(TransmitServices services) : services_(services) {}

// Checks every slot before adding any, so an incomplete source shows incompleteText once and
// leaves list unchanged. Entries beyond bankSlotCount(kind) are ignored. Each kept entry is
// re-addressed with the user opcode and its index as the slot byte, then appended, so the caller
// must clear list first.
bool BankTransmit::buildList(DumpKind kind, std::span<const Bytes> source, const std::string& incompleteText,
                             std::vector<Bytes>& list) {
  const std::size_t count = bankSlotCount(kind);
  const std::size_t length = dumpLength(kind);
  if (source.size() < count) {
    services_.ui.Show_Message(incompleteText);
    return false;
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (source[i].size() != length) {
      services_.ui.Show_Message(incompleteText);
      return false;
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    list.push_back(readdress(source[i], userOpcodeOf(kind), static_cast<Byte>(i)));
  }
  return true;
}

bool BankTransmit::Transmit_Bank(int what, Bank bank, const BankSlots* dumpAll) {
  // Cleared so that lists from an earlier call never pass Start's completeness checks.
  programs_.clear();
  effects_.clear();
  mixes_.clear();
  // what 5..8 mirror 0..3 but take the dump-all data as their source; without that data nothing is
  // built.
  const bool fromDumpAll = what >= TransmitDumpAllPrograms;
  if (fromDumpAll && dumpAll == nullptr) {
    return false;
  }
  BankSlots slots;
  if (fromDumpAll) {
    slots = *dumpAll;
  } else {
    // A cache that fails to open is reported, and its slots are still copied.
    Tell_FileFailure(services_.ui, services_.banks.Open_BankCache(bank));
    slots = services_.banks.slots(bank);
  }
  // Example: what 7 gives base 2, so only effects are built. Both what 8 (base 3) and what 4 build
  // every kind.
  const int base = fromDumpAll ? what - TransmitDumpAllPrograms : what;
  const bool all = base == 3 || what == TransmitAll;
  auto text = [&](const char* kindText) {
    return fromDumpAll ? std::string(kindText) + "Bank data incomplete!"
                       : std::string(kindText) + "Bank " + to_string(bank) + " data incomplete!";
  };
  // Only the last kind built decides the result. With all three kinds that is effects, although
  // each incomplete kind has already shown its own message.
  bool lastComplete = false;
  if (all || base == TransmitPrograms) {
    lastComplete = buildList(DumpKind::Program, slots.programs, text("Program "), programs_);
  }
  if (all || base == TransmitMixes) {
    lastComplete = buildList(DumpKind::Mix, slots.mixes, text("Mix "), mixes_);
  }
  if (all || base == TransmitEffects) {
    lastComplete = buildList(DumpKind::Effects, slots.effects, text("Effect "), effects_);
  }
  if (lastComplete) {
    services_.state.Windows.BankTransmitOpen = true;
    services_.ui.Notify(CoreEvent::BankTransmitOpened);
  }
  return lastComplete;
}

void BankTransmit::show(std::string status, int progress) {
  status_ = std::move(status);
  progress_ = progress;
  services_.ui.Notify(CoreEvent::TransmitProgress);
}

void BankTransmit::sendList(DumpKind kind, const std::vector<Bytes>& list, const std::string& itemText,
                            const std::string& doneText) {
  progressMaximum_ = static_cast<int>(list.size());
  BankTables& banks = services_.banks;
  for (std::size_t i = 0; i < list.size(); ++i) {
    show(itemText + std::to_string(i), static_cast<int>(i));
    (void)banks.setSlot(kind, UserBank, static_cast<int>(i), list[i]);
    services_.link.SendSysEx(list[i]);
  }
  show(doneText, progressMaximum_);
  // The cache is written once per kind, after all of that kind's messages. Slot -1 tells the
  // session that the whole user bank changed.
  Tell_FileFailure(services_.ui, banks.Write_BankCache(UserBank));
  services_.session.bankChanged(kind, UserBank, -1, {});
}

void BankTransmit::Start(bool programs, bool effects, bool mixes) {
  running_ = true;
  // A list is sent only when it is complete, whether ticked or not. The order is programs,
  // effects, mixes, and running_ is true only during this call.
  if (programs && programsComplete()) {
    sendList(DumpKind::Program, programs_, "Transmitting Program: ", "Program Bank Transmitted!");
  }
  if (effects && effectsComplete()) {
    sendList(DumpKind::Effects, effects_, "Transmitting FX: ", "Effect Bank Transmitted!");
  }
  if (mixes && mixesComplete()) {
    sendList(DumpKind::Mix, mixes_, "Transmitting Mix: ", "Mix Bank Transmitted!");
  }
  running_ = false;
  show({}, 0);
}

}  // namespace pw
