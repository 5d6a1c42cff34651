/*
 * Builds and recognises the QS System Exclusive messages. frame wraps an opcode and its data in
 * QsHeader and a closing F7, and lengthOfOpcode and dumpLength give the exact sizes those messages
 * have. dumpKindOfOpcode and isCompleteDump check incoming dumps against those sizes. The default
 * dumps are copied once from the default_dumps tables into function-local statics and handed out
 * by reference. Channel messages mask the channel to 4 bits and data values to 7.
 */
#include "core/sysex/catalogue.h"

#include <algorithm>

#include "core/sysex/default_dumps_data.h"

namespace pw {

namespace {

// The header's five bytes come first, then the opcode at index 5, then the rest. A request with
// one number byte is 5 + 1 + 1 + 1 = 8 bytes, which is RequestLength.
Bytes frame(Opcode op, std::initializer_list<Byte> rest) {
  Bytes m(QsHeader.begin(), QsHeader.end());
  m.push_back(static_cast<Byte>(op));
  m.insert(m.end(), rest.begin(), rest.end());
  m.push_back(0xF7);
  return m;
}

// These mask rather than clamp, so out-of-range input wraps: data7(130) gives 2 and channel4(17)
// gives 1.
Byte data7(int v) { return static_cast<Byte>(v & 0x7F); }
Byte channel4(int c) { return static_cast<Byte>(c & 0x0F); }

}  // namespace

bool hasQsHeader(ByteView m) {
  return m.size() >= QsHeader.size() && std::equal(QsHeader.begin(), QsHeader.end(), m.begin());
}

std::optional<Byte> opcodeOf(ByteView m) {
  // Six bytes are needed because the opcode sits at index 5, right after the five header bytes.
  if (m.size() < 6 || !hasQsHeader(m)) return std::nullopt;
  return m[5];
}

std::size_t lengthOfOpcode(Byte opcode) {
  switch (static_cast<Opcode>(opcode)) {
    case Opcode::UserProgramDump:
    case Opcode::EditProgramDump: return ProgramDumpLength;
    case Opcode::UserEffectsDump:
    case Opcode::EditEffectsDump: return EffectsDumpLength;
    case Opcode::GlobalDump: return GlobalDumpLength;
    case Opcode::MixDump: return MixDumpLength;
    case Opcode::UserProgramRequest:
    case Opcode::EditProgramRequest:
    case Opcode::UserEffectsRequest:
    case Opcode::EditEffectsRequest:
    case Opcode::ModeSelect:
    case Opcode::MixRequest: return RequestLength;
    // The global request has no number byte: header, opcode and F7 make 5 + 1 + 1 = 7.
    case Opcode::GlobalRequest: return 7;
    case Opcode::EditParameter: return EditParameterLength;
  }
  // An opcode byte that names no enumerator reaches this line, since the switch has no default.
  return 0;
}

std::optional<DumpKind> dumpKindOfOpcode(Byte opcode) {
  switch (static_cast<Opcode>(opcode)) {
    case Opcode::UserProgramDump:
    case Opcode::EditProgramDump: return DumpKind::Program;
    case Opcode::UserEffectsDump:
    case Opcode::EditEffectsDump: return DumpKind::Effects;
    case Opcode::GlobalDump: return DumpKind::Global;
    case Opcode::MixDump: return DumpKind::Mix;
    default: return std::nullopt;
  }
}

std::size_t dumpLength(DumpKind kind) {
  switch (kind) {
    case DumpKind::Program: return ProgramDumpLength;
    case DumpKind::Mix: return MixDumpLength;
    case DumpKind::Effects: return EffectsDumpLength;
    case DumpKind::Global: return GlobalDumpLength;
  }
  return 0;
}

bool isCompleteDump(ByteView m) {
  auto op = opcodeOf(m);
  if (!op) return false;
  auto kind = dumpKindOfOpcode(*op);
  // Only the header, the opcode, the total length and the last byte are checked; the number byte
  // and the data bytes in between are not examined.
  return kind && m.size() == dumpLength(*kind) && m.back() == 0xF7;
}

const Bytes& DefaultProgramDump() {
  static const Bytes b(default_dumps::kDefaultProgram.begin(), default_dumps::kDefaultProgram.end());
  return b;
}
const Bytes& DefaultMixDump() {
  static const Bytes b(default_dumps::kDefaultMix.begin(), default_dumps::kDefaultMix.end());
  return b;
}
const Bytes& DefaultEffectsDump() {
  static const Bytes b(default_dumps::kDefaultEffects.begin(), default_dumps::kDefaultEffects.end());
  return b;
}
const Bytes& DefaultGlobalDump() {
  static const Bytes b(default_dumps::kDefaultGlobal.begin(), default_dumps::kDefaultGlobal.end());
  return b;
}
const Bytes& defaultDump(DumpKind kind) {
  switch (kind) {
    case DumpKind::Program: return DefaultProgramDump();
    case DumpKind::Mix: return DefaultMixDump();
    case DumpKind::Effects: return DefaultEffectsDump();
    case DumpKind::Global: break;
  }
  // Both Global and any value outside the enum end up here, so the function returns a dump for
  // every input.
  return DefaultGlobalDump();
}

Bytes readdress(ByteView dump, Byte opcode, Byte number) {
  Bytes out(dump.begin(), dump.end());
  // A dump shorter than the frame is padded with zeros so that all seven frame bytes can be
  // written. A longer dump keeps every byte after index 6.
  if (out.size() < FrameLength) out.resize(FrameLength, 0);
  std::copy(QsHeader.begin(), QsHeader.end(), out.begin());
  out[5] = opcode;
  out[6] = number;
  return out;
}

bool sameDumpContent(ByteView a, ByteView b) {
  // Two dumps must hold more than the frame to count as the same, so two bare seven-byte frames
  // never compare equal.
  return a.size() == b.size() && a.size() > FrameLength &&
         std::equal(a.begin() + FrameLength, a.end(), b.begin() + FrameLength);
}

Bytes userProgramRequest(int number) { return frame(Opcode::UserProgramRequest, {data7(number)}); }
Bytes editProgramRequest(int buffer) { return frame(Opcode::EditProgramRequest, {data7(buffer)}); }
Bytes userEffectsRequest(int number) { return frame(Opcode::UserEffectsRequest, {data7(number)}); }
Bytes editEffectsRequest(QsMode mode) { return frame(Opcode::EditEffectsRequest, {data7(static_cast<int>(mode))}); }
Bytes globalRequest() { return frame(Opcode::GlobalRequest, {}); }
Bytes mixRequest(int number) { return frame(Opcode::MixRequest, {data7(number)}); }
Bytes modeSelect(QsMode mode) { return frame(Opcode::ModeSelect, {data7(static_cast<int>(mode))}); }

const Bytes& DeviceInquiry() {
  static const Bytes b{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
  return b;
}

bool isDeviceIdentityReply(ByteView m) { return m.size() > 2 && m[0] == 0xF0 && m[2] == 0x7F; }

std::optional<std::array<Byte, 4>> softwareVersionOf(ByteView reply) {
  if (reply.size() < 16) return std::nullopt;
  return std::array<Byte, 4>{reply[12], reply[13], reply[14], reply[15]};
}

// The bank number itself is the controller value, so banks 0..20 fit in the 7 data bits.
ShortMessage bankSelect(int channel, Bank bank) { return controlChange(channel, 0, bank.number()); }
ShortMessage programChange(int channel, int program) {
  return {static_cast<Byte>(0xC0 | channel4(channel)), data7(program), 0};
}
ShortMessage controlChange(int channel, int controller, int value) {
  return {static_cast<Byte>(0xB0 | channel4(channel)), data7(controller), data7(value)};
}
ShortMessage noteOn(int channel, int note, int velocity) {
  return {static_cast<Byte>(0x90 | channel4(channel)), data7(note), data7(velocity)};
}
ShortMessage noteOff(int channel, int note) { return {static_cast<Byte>(0x80 | channel4(channel)), data7(note), 0}; }
ShortMessage channelPressure(int channel, int value) {
  return {static_cast<Byte>(0xD0 | channel4(channel)), data7(value), 0};
}
ShortMessage pitchBend(int channel, int value) {
  // Only the most significant byte carries the bend. For example, value 64 gives status E0 ORed
  // with the channel, then 00, then 40 hex.
  return {static_cast<Byte>(0xE0 | channel4(channel)), 0, data7(value)};
}

}  // namespace pw
