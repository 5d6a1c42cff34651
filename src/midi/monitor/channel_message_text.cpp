/*
 * Turns one raw MIDI channel or system message into a one-line monitor text. channelMessageText
 * takes the message type from the high nibble of the status byte and the channel from the low
 * nibble. It passes any status it does not list to systemMessageText, which names system common
 * and real-time messages by their whole status byte. Both read data bytes through dataByte, so
 * short messages still get a text.
 */
#include "midi/monitor/channel_message_text.h"

#include <string_view>

#include "core/program/value_lists.h"

namespace pw {

namespace {

// A byte past the end reads as 0 instead of failing. A lone 90 therefore reads as note 0, velocity
// 0, and is told as a note off.
Byte dataByte(ByteView message, std::size_t i) { return i < message.size() ? message[i] : Byte{0}; }

std::string noteText(int note) {
  const Labels names = NoteNames();
  // Uses the name from NoteNames when the number indexes that list, and prints the bare number
  // otherwise, so a negative or too large note never indexes out of range.
  return note >= 0 && static_cast<std::size_t>(note) < names.size() ? std::string(names[static_cast<std::size_t>(note)])
                                                                    : std::to_string(note);
}

// The controllers a user meets on a synthesizer, by their usual names.
std::string_view controllerName(int controller) {
  // Controllers not listed return an empty view, which channelMessageText takes as "show the
  // number only".
  switch (controller) {
    case 0: return "bank select";
    case 1: return "modulation wheel";
    case 2: return "breath";
    case 4: return "foot pedal";
    case 5: return "portamento time";
    case 6: return "data entry";
    case 7: return "volume";
    case 8: return "balance";
    case 10: return "pan";
    case 11: return "expression";
    case 32: return "bank select LSB";
    case 64: return "sustain pedal";
    case 65: return "portamento";
    case 66: return "sostenuto";
    case 67: return "soft pedal";
    case 120: return "all sound off";
    case 121: return "reset all controllers";
    case 122: return "local control";
    case 123: return "all notes off";
    case 124: return "omni off";
    case 125: return "omni on";
    case 126: return "mono on";
    case 127: return "poly on";
    default: return {};
  }
}

}  // namespace

std::string channelMessageText(ByteView message) {
  const Byte status = dataByte(message, 0);
  const int d1 = dataByte(message, 1);
  const int d2 = dataByte(message, 2);
  // Channels are shown 1..16: status 93 has low nibble 3, giving ", channel 4".
  const std::string channel = ", channel " + std::to_string((status & 0x0F) + 1);
  switch (status & 0xF0) {
    case 0x80: return "note off " + noteText(d1) + ", velocity " + std::to_string(d2) + channel;
    // A note on with velocity 0 is a note off in MIDI, so it is told as one while its velocity 0
    // is still shown.
    case 0x90:
      return std::string(d2 == 0 ? "note off " : "note on ") + noteText(d1) + ", velocity " + std::to_string(d2) +
             channel;
    case 0xA0: return "key pressure " + noteText(d1) + " = " + std::to_string(d2) + channel;
    case 0xB0: {
      const std::string_view name = controllerName(d1);
      return "controller " + std::to_string(d1) + (name.empty() ? "" : " (" + std::string(name) + ")") + " = " +
             std::to_string(d2) + channel;
    }
    case 0xC0: return "program change " + std::to_string(d1) + channel;
    case 0xD0: return "aftertouch " + std::to_string(d1) + channel;
    case 0xE0: {
      // The 14-bit value is LSB first, centred on 8192. d1 0 and d2 64 give 64<<7 = 8192, which is
      // 0. d1 and d2 both 127 give 16383 - 8192 = +8191.
      const int bend = (d2 << 7 | d1) - 8192;
      // Only positive bends get a "+"; zero shows as "0", and negatives carry their own minus
      // sign.
      return "pitch bend " + std::string(bend > 0 ? "+" : "") + std::to_string(bend) + channel;
    }
    // A status from F0 up, and a data byte passed in as status, end up here.
    default: return systemMessageText(message);
  }
}

std::string systemMessageText(ByteView message) {
  const Byte status = dataByte(message, 0);
  switch (status) {
    case 0xF1: return "time code quarter frame " + std::to_string(dataByte(message, 1));
    // Song position is 14 bits, LSB in byte 2 and MSB in byte 3: bytes 00 01 give 1<<7 = 128.
    case 0xF2: return "song position " + std::to_string(dataByte(message, 2) << 7 | dataByte(message, 1));
    case 0xF3: return "song select " + std::to_string(dataByte(message, 1));
    case 0xF6: return "tune request";
    case 0xF8: return "clock";
    case 0xFA: return "start";
    case 0xFB: return "continue";
    case 0xFC: return "stop";
    case 0xFE: return "active sensing";
    case 0xFF: return "reset";
    // Status bytes not listed, such as F0, F4, F5, F7, F9, FD or a data byte, are shown in hex.
    default: return "system message " + hexSpaced(ByteView(&status, 1));
  }
}

}  // namespace pw
