#pragma once
// Port drivers may hand over a long SysEx message in several pieces, and a transport with a per-cycle limit may
// have to send it that way. The reassembler turns whatever pieces arrive into whole messages again; the splitter
// is its counterpart on the sending side.

#include <cstddef>
#include <vector>

#include "core/util/bytes.h"

namespace pw {

class SysExReassembler {
 public:
  // A SysEx message that grows beyond this without its F7 is garbage and is thrown away.
  static constexpr std::size_t MaxMessageLength = 1 << 20;

  // Takes one piece as the port delivered it and returns the messages it completes, in order:
  // - a SysEx message once its F7 has arrived, however many pieces it came in;
  // - short messages (one per status byte, as long as the status calls for);
  // - a real-time byte (F8..FF) at once, even in the middle of a SysEx message, which then goes on;
  // - a SysEx message cut off by another status byte as it stands, without F7, so the receiver's length checks see
  //   an incomplete message instead of nothing at all.
  // Data bytes that belong to no message (a continuation whose start was never seen) are dropped.
  std::vector<Bytes> feed(ByteView piece);

  bool assembling() const { return !pending_.empty(); }
  void reset() { pending_.clear(); }

 private:
  Bytes pending_;  // the SysEx message being assembled, from its F0
};

// Cuts one message into consecutive pieces of at most `maxPiece` bytes (at least 1). Short messages and messages
// that fit come back as one piece.
std::vector<ByteView> splitMessage(ByteView message, std::size_t maxPiece);

}  // namespace pw
