/*
 * Builds MidiMessage values and classifies status bytes. fromBytes turns a port's raw bytes into a
 * message: bytes led by F0 are kept whole as SysEx, and anything else becomes a short message
 * whose missing data bytes are zero. shortMessageLength decides how many bytes a status really
 * has, and shortMessageBytes trims to that.
 */
#include "midi/midi_message.h"

#include <utility>

namespace pw {

MidiMessage MidiMessage::shortMessage(Byte status, Byte data1, Byte data2) {
  MidiMessage message;
  message.status = status;
  message.data1 = data1;
  message.data2 = data2;
  return message;
}

MidiMessage MidiMessage::sysExMessage(Bytes bytes) {
  MidiMessage message;
  message.status = SysExStart;
  message.sysex = std::move(bytes);
  return message;
}

MidiMessage MidiMessage::fromBytes(ByteView bytes) {
  if (bytes.empty()) {
    // Empty input gives a default message: status 0 and no SysEx.
    return {};
  }
  if (bytes[0] == SysExStart) {
    return sysExMessage(Bytes(bytes.begin(), bytes.end()));
  }
  return shortMessage(bytes[0], bytes.size() > 1 ? bytes[1] : 0, bytes.size() > 2 ? bytes[2] : 0);
}

int shortMessageLength(Byte status) {
  if (status < 0x80 || status == SysExStart || status == SysExEnd) {
    return 0;
  }
  if (status < 0xF0) {
    const Byte kind = status & 0xF0;
    return (kind == 0xC0 || kind == 0xD0) ? 2 : 3;  // program change and channel pressure carry one data byte
  }
  switch (status) {
    case 0xF1:  // time code quarter frame
    case 0xF3:  // song select
      return 2;
    case 0xF2:  // song position
      return 3;
    default: return 1;
  }
}

Bytes shortMessageBytes(Byte status, Byte data1, Byte data2) {
  const Byte all[3] = {status, data1, data2};
  // For D2 the length is 2, so only status and data1 remain; for 40 it is 0, so the result is
  // empty.
  return Bytes(all, all + shortMessageLength(status));
}

bool isNoteOn(Byte status) { return (status & 0xF0) == 0x90; }
bool isChannelMessage(Byte status) { return status >= 0x80 && status < 0xF0; }
bool isRealTime(Byte status) { return status >= 0xF8; }

}  // namespace pw
