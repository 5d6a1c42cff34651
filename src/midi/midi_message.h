#pragma once
// One received or sent MIDI message: either a complete SysEx byte string or a channel or system message of up to
// three bytes, as an input queue holds it.

#include <string>

#include "core/util/bytes.h"

namespace pw {

inline constexpr Byte SysExStart = 0xF0;
inline constexpr Byte SysExEnd = 0xF7;
inline constexpr Byte TimingClock = 0xF8;
inline constexpr Byte TimingTick = 0xF9;
inline constexpr Byte ActiveSensing = 0xFE;

struct MidiMessage {
  Bytes sysex;      // the whole SysEx message; empty when this is a short message
  Byte status = 0;  // F0 for a SysEx message
  Byte data1 = 0;
  Byte data2 = 0;

  bool isSysEx() const { return !sysex.empty(); }
  bool operator==(const MidiMessage&) const = default;

  static MidiMessage shortMessage(Byte status, Byte data1 = 0, Byte data2 = 0);
  static MidiMessage sysExMessage(Bytes bytes);
  // One complete message as a port delivers it: F0.. is SysEx, anything else a short message.
  static MidiMessage fromBytes(ByteView bytes);
};

// How many bytes a message with this status byte has on the wire, the status included (1..3); 0 for F0 and F7,
// which belong to SysEx, and for anything that is not a status byte.
int shortMessageLength(Byte status);
// The bytes of a short message, as many as its status calls for; nothing when `status` is no short status.
Bytes shortMessageBytes(Byte status, Byte data1, Byte data2);

bool isNoteOn(Byte status);          // 90..9F, any velocity
bool isChannelMessage(Byte status);  // 80..EF
bool isRealTime(Byte status);        // F8..FF

}  // namespace pw
