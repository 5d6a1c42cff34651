/*
 * Builds the messages sent to the DM drum module and checks the ones received from it. dmFrame
 * lays down the shared header that dmRequest and dmTextMessage extend, and parseDmRequest reads a
 * request back. dmMessageFault gives the reason a byte string is not a framed dump of the expected
 * length, and classifyDmMessage accepts a string only when that reason is empty. The checksum
 * helpers sum a span of a held message modulo 128 and write the result into its slot.
 */
#include "core/dm/dm_messages.h"

#include <algorithm>
#include <cstdio>

namespace pw {

namespace {

std::size_t dumpLength(DmMessage kind) { return kind == DmMessage::Program ? DmProgramDumpLength : DmSetupDumpLength; }

Bytes dmFrame(Byte modelByte, int channel, Byte opcode) {
  Bytes m(DmManufacturerPrefix.begin(), DmManufacturerPrefix.end());
  // Masking the model byte to 7 bits and clamping the channel to 0..15 keeps the header made of
  // SysEx data bytes: channel 20 goes out as 15, and -1 goes out as 0.
  m.push_back(static_cast<Byte>(modelByte & 0x7F));
  m.push_back(static_cast<Byte>(std::clamp(channel, 0, DmChannelCount - 1)));
  m.push_back(opcode);
  return m;
}

std::string hexByte(Byte b) {
  char buf[8];
  // Two uppercase hex digits, so 0x80 gives "80" in a fault text.
  std::snprintf(buf, sizeof buf, "%02X", b);
  return buf;
}

}  // namespace

Byte DM_Checksum(ByteView bytes) {
  // An unsigned sum cannot overflow here: even 343 bytes of 255 add up to only 87465. Example: the
  // bytes 10 and 120 sum to 130, giving the checksum 2.
  unsigned sum = 0;
  for (Byte b : bytes) sum += b;
  return static_cast<Byte>(sum % 128);
}

std::optional<Byte> dmChecksumOf(ByteView message, const DmChecksumSpan& span) {
  // The length check is against checksumAt, which sits past `last` in both tables, so the subspan
  // also stays inside the message; the program span sums bytes 7..340, which is 334 bytes.
  if (message.size() <= span.checksumAt) return std::nullopt;
  return DM_Checksum(message.subspan(span.first, span.last - span.first + 1));
}

void writeDmChecksum(Bytes& message, const DmChecksumSpan& span) {
  if (auto sum = dmChecksumOf(message, span)) message[span.checksumAt] = *sum;
}

Bytes dmRequest(DmRequestKind kind, Byte modelByte, int channel) {
  Bytes m = dmFrame(modelByte, channel, static_cast<Byte>(kind));
  // A request carries no data: the 4 prefix bytes, the model, the channel, the opcode and F7 make
  // 8 bytes, which is DmRequestLength.
  m.push_back(0xF7);
  return m;
}

std::optional<DmRequest> parseDmRequest(ByteView m) {
  if (m.size() != DmRequestLength) return std::nullopt;
  if (!std::equal(DmManufacturerPrefix.begin(), DmManufacturerPrefix.end(), m.begin())) return std::nullopt;
  // Index 4 holds the model byte, 5 the channel, 6 the opcode and 7 the closing F7.
  if (m[4] > 0x7F || m[5] >= DmChannelCount || m[7] != 0xF7) return std::nullopt;
  const auto opcode = static_cast<DmRequestKind>(m[6]);
  // Any byte can be cast to the enum, so the two known opcodes have to be checked explicitly.
  if (opcode != DmRequestKind::ProgramBuffer && opcode != DmRequestKind::Setup) return std::nullopt;
  return DmRequest{.kind = opcode, .modelByte = m[4], .channel = m[5]};
}

Bytes dmTextMessage(Byte modelByte, int channel) {
  Bytes m = dmFrame(modelByte, channel, DmTextOpcode);
  std::string text(DmGreeting);
  // The greeting is padded with spaces to 32 characters, or cut to 32; 7 header bytes plus 32 plus
  // F7 give 40 bytes.
  text.resize(DmTextLength, ' ');
  append(m, bytesOf(text));
  m.push_back(0xF7);
  return m;
}

std::string dmMessageFault(ByteView m, DmMessage kind, const std::string& where) {
  const std::size_t want = dumpLength(kind);
  const char* what = kind == DmMessage::Program ? "program buffer" : "trigger setup";
  if (m.size() != want)
    return where + ": a DM " + what + " has " + std::to_string(want) + " bytes, not " + std::to_string(m.size());
  if (m.front() != 0xF0) return where + ": the DM " + what + " does not start with F0";
  if (m.back() != 0xF7) return where + ": the DM " + what + " does not end with F7";
  // Only the bytes between F0 and F7 are checked; the reported position counts from 1, so the byte
  // at index 1 is reported as byte 2.
  for (std::size_t i = 1; i + 1 < m.size(); ++i)
    if (m[i] > 0x7F)
      return where + ": byte " + std::to_string(i + 1) + " of the DM " + what + " is " + hexByte(m[i]) +
             ", not a 7-bit data byte";
  return {};
}

std::optional<DmMessage> classifyDmMessage(ByteView m) {
  // The two dump lengths (343 and 69) differ, so at most one kind matches by length. A framing
  // fault in that kind rejects the string instead of trying the other kind.
  for (DmMessage kind : {DmMessage::Program, DmMessage::Setup})
    if (m.size() == dumpLength(kind)) {
      // An empty `where` is enough here, because only whether the reason is empty matters.
      if (dmMessageFault(m, kind, {}).empty()) return kind;
      return std::nullopt;
    }
  return std::nullopt;
}

}  // namespace pw
