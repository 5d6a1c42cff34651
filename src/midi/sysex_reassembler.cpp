#include "midi/sysex_reassembler.h"

#include <algorithm>

#include "midi/midi_message.h"

namespace pw {

std::vector<Bytes> SysExReassembler::feed(ByteView piece) {
  std::vector<Bytes> complete;
  std::size_t i = 0;
  while (i < piece.size()) {
    const Byte byte = piece[i];
    if (isRealTime(byte)) {
      complete.push_back(Bytes{byte});
      ++i;
      continue;
    }
    if (assembling()) {
      if (byte < 0x80) {
        pending_.push_back(byte);
        if (pending_.size() > MaxMessageLength) {
          pending_.clear();
        }
        ++i;
        continue;
      }
      if (byte == SysExEnd) {
        pending_.push_back(byte);
        complete.push_back(std::move(pending_));
        pending_.clear();
        ++i;
        continue;
      }
      // Another status byte ends the message early; it then starts a message of its own below.
      complete.push_back(std::move(pending_));
      pending_.clear();
    }
    if (byte == SysExStart) {
      pending_.push_back(byte);
      ++i;
      continue;
    }
    const int length = shortMessageLength(byte);
    if (length == 0) {
      ++i;  // a data byte or a stray F7 outside any message
      continue;
    }
    // A short message ends early where the piece ends or the next status byte begins.
    std::size_t end = i + 1;
    while (end < piece.size() && end < i + static_cast<std::size_t>(length) && piece[end] < 0x80) {
      ++end;
    }
    complete.emplace_back(piece.begin() + i, piece.begin() + end);
    i = end;
  }
  return complete;
}

std::vector<ByteView> splitMessage(ByteView message, std::size_t maxPiece) {
  maxPiece = std::max<std::size_t>(maxPiece, 1);
  std::vector<ByteView> pieces;
  for (std::size_t offset = 0; offset < message.size(); offset += maxPiece) {
    pieces.push_back(message.subspan(offset, std::min(maxPiece, message.size() - offset)));
  }
  return pieces;
}

}  // namespace pw
