#pragma once
// The messages exchanged with a DM4/DM5 drum module: the two requests, the greeting text, and the checks that
// decide whether a received byte string is one of the module's two dumps.

#include <optional>
#include <string>

#include "core/dm/dm_tables.h"
#include "core/util/bytes.h"

namespace pw {

// The sum of the byte values modulo 128.
Byte DM_Checksum(ByteView bytes);
// The checksum over a span of a held message, or nothing when the message is too short for the span.
std::optional<Byte> dmChecksumOf(ByteView message, const DmChecksumSpan& span);
// Writes the checksum of the span into its place; a message too short for the span is left alone.
void writeDmChecksum(Bytes& message, const DmChecksumSpan& span);

// F0 00 00 0E, model byte, channel (0..15), request opcode, F7.
Bytes dmRequest(DmRequestKind kind, Byte modelByte, int channel);
// The inverse, for a fake module in tests and for logs.
struct DmRequest {
  DmRequestKind kind{};
  Byte modelByte = 0;
  int channel = 0;
  bool operator==(const DmRequest&) const = default;
};
std::optional<DmRequest> parseDmRequest(ByteView message);

// F0 00 00 0E, model byte, channel, 04, the greeting padded with spaces to 32 characters, F7 (40 bytes): sent
// each time a DM output is chosen.
Bytes dmTextMessage(Byte modelByte, int channel);

// Which of the module's two dumps a byte string is, by its exact length, provided it is framed as one SysEx
// message: F0 first, F7 last, and only 7-bit data bytes between. Anything else is neither.
std::optional<DmMessage> classifyDmMessage(ByteView message);
// Why a byte string expected to be `kind` is not one, or an empty string when it is. `where` names it in the text.
std::string dmMessageFault(ByteView message, DmMessage kind, const std::string& where);

}  // namespace pw
