#pragma once
// Reading a user bank back after a transmit: what was sent is kept, the bank is received again through the receive
// pool, and every slot that did not come back equal (changed, broken or missing) is listed and can be sent again.
// The instrument may drop a message sent at full speed; this finds the slots where it did.

#include <optional>
#include <vector>

#include "core/sysex/catalogue.h"
#include "core/util/bytes.h"

namespace pw {

class Session;

class BankVerify {
 public:
  BankVerify(Session& session, DumpKind kind);

  // Keeps the messages the transmit sent (one per user slot, in slot order).
  void Expect(std::vector<Bytes> sent);
  bool expecting() const { return !sent_.empty(); }
  // Opens the receive pool for the user bank of the kind and starts it at once.
  void Read_Back();
  bool readingBack() const { return readingBack_; }
  // The pool has finished (or was closed): the slots that differ, in slot order; nullopt when no read-back ran.
  std::optional<std::vector<int>> Compare();
  const std::vector<int>& differing() const { return differing_; }
  // Sends the differing slots again into their user slots and keeps them in the bank tables.
  void Resend();

 private:
  Session& session_;
  DumpKind kind_;
  std::vector<Bytes> sent_;
  std::vector<int> differing_;
  bool readingBack_ = false;
};

}  // namespace pw
