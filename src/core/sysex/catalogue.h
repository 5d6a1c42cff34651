#pragma once
// Every System Exclusive message that passes between Patchwright and a QS instrument: opcodes, exact lengths,
// the four default dumps, the request builders and the channel messages sent to the instrument.

#include <array>
#include <optional>

#include "core/util/bytes.h"
#include "core/sysex/bank.h"

namespace pw {

inline constexpr std::array<Byte, 5> QsHeader{0xF0, 0x00, 0x00, 0x0E, 0x0E};

enum class Opcode : Byte {
  UserProgramDump = 0x00,
  UserProgramRequest = 0x01,
  EditProgramDump = 0x02,
  EditProgramRequest = 0x03,
  UserEffectsDump = 0x06,
  UserEffectsRequest = 0x07,
  EditEffectsDump = 0x08,
  EditEffectsRequest = 0x09,
  GlobalDump = 0x0A,
  GlobalRequest = 0x0B,
  ModeSelect = 0x0D,
  MixDump = 0x0E,
  MixRequest = 0x0F,
  EditParameter = 0x10,
};

inline constexpr std::size_t ProgramDumpLength = 408;
inline constexpr std::size_t MixDumpLength = 166;
inline constexpr std::size_t EffectsDumpLength = 83;
inline constexpr std::size_t GlobalDumpLength = 31;
inline constexpr std::size_t RequestLength = 8;
inline constexpr std::size_t EditParameterLength = 11;
inline constexpr std::size_t FrameLength = 7;  // header, opcode, number: the bytes a re-address replaces

inline constexpr Byte MixEditBufferNumber = 100;

// The kind of record a dump carries, whatever its opcode.
enum class DumpKind { Program, Mix, Effects, Global };

// The instrument's mode, which mode select sets and the effects edit buffers are numbered by. Not the mode of an
// edit message (PanelMode), which numbers Program 2.
enum class QsMode : std::uint8_t { Program = 0, Mix = 1 };

// True when bytes start with QsHeader.
bool hasQsHeader(ByteView message);
// The opcode byte (message byte 5, counting from 0), if the message is long enough and carries QsHeader.
std::optional<Byte> opcodeOf(ByteView message);
// The exact length of a message with this opcode, or 0 for an opcode with no fixed length in the catalogue.
std::size_t lengthOfOpcode(Byte opcode);
// Which record an opcode carries: 00/02 program, 06/08 effects, 0E mix, 0A global.
std::optional<DumpKind> dumpKindOfOpcode(Byte opcode);
std::size_t dumpLength(DumpKind kind);
// A complete dump message: QS header, a dump opcode and exactly the length of its kind.
bool isCompleteDump(ByteView message);

// The four default dumps, byte for byte: the Initialize commands and the filler of empty bank slots.
const Bytes& DefaultProgramDump();
const Bytes& DefaultMixDump();
const Bytes& DefaultEffectsDump();
const Bytes& DefaultGlobalDump();
const Bytes& defaultDump(DumpKind kind);

// Replaces the first seven bytes of a stored dump: QsHeader, the opcode and the number.
Bytes readdress(ByteView dump, Byte opcode, Byte number);
// The same item wherever each dump is addressed: equal lengths and equal bytes after the frame.
bool sameDumpContent(ByteView a, ByteView b);

// Requests and mode select.
Bytes userProgramRequest(int number);   // 01 number
Bytes editProgramRequest(int buffer);   // 03 buffer: 0 Program mode, 1..16 mix channel
Bytes userEffectsRequest(int number);   // 07 number
Bytes editEffectsRequest(QsMode mode);  // 09 0/1
Bytes globalRequest();                  // 0B
Bytes mixRequest(int number);           // 0F number (100 = edit buffer)
Bytes modeSelect(QsMode mode);          // 0D 0/1

// The universal device inquiry and how its reply is recognised.
const Bytes& DeviceInquiry();                  // F0 7E 7F 06 01 F7
bool isDeviceIdentityReply(ByteView message);  // third byte (index 2) is 7F
// Bytes 13..16 (counting from 1) of a device identity reply as the software version digits, if present.
std::optional<std::array<Byte, 4>> softwareVersionOf(ByteView reply);

// Channel messages.
struct ShortMessage {
  Byte status = 0;
  Byte data1 = 0;
  Byte data2 = 0;
  bool operator==(const ShortMessage&) const = default;
};
ShortMessage bankSelect(int channel, Bank bank);  // control change 0
ShortMessage programChange(int channel, int program);
ShortMessage controlChange(int channel, int controller, int value);
ShortMessage noteOn(int channel, int note, int velocity);
ShortMessage noteOff(int channel, int note);
ShortMessage channelPressure(int channel, int value);
// The 7-bit bend as the most significant byte, the least significant byte 0: 64 is the centre.
ShortMessage pitchBend(int channel, int value);

}  // namespace pw
