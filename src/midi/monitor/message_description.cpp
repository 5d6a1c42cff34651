/*
 * Sorts a MIDI message into a MessageKind and builds its monitor text. Classify_Message decides
 * from the first byte. SysEx with a QS header goes by its opcode; other SysEx is universal or
 * manufacturer SysEx; anything else goes by the status nibble. Describe_Message classifies first,
 * then sends the message to the QS texts, to the SysEx texts here, or to the system and channel
 * texts.
 */
#include "midi/monitor/message_description.h"

#include "core/sysex/catalogue.h"
#include "midi/midi_message.h"
#include "midi/monitor/channel_message_text.h"
#include "midi/monitor/qs_message_text.h"

namespace pw {

namespace {

// In a universal SysEx, byte 1 is 7E or 7F. For a device inquiry, byte 3 is the general
// information sub-ID and byte 4 tells request from reply.
constexpr Byte UniversalNonRealTime = 0x7E;
constexpr Byte UniversalRealTime = 0x7F;
constexpr Byte GeneralInformation = 0x06;
constexpr Byte IdentityRequest = 0x01;
constexpr Byte IdentityReply = 0x02;

bool isUniversal(ByteView message) {
  return message.size() >= 2 && (message[1] == UniversalNonRealTime || message[1] == UniversalRealTime);
}

std::string universalText(ByteView message) {
  if (message.size() >= 5 && message[3] == GeneralInformation && message[4] == IdentityRequest) {
    return "device inquiry";
  }
  if (message.size() >= 5 && message[3] == GeneralInformation && message[4] == IdentityReply) {
    std::string text = "device identity reply";
    // The version is four characters from softwareVersionOf, shown as two characters, a dot, then
    // two more.
    if (const auto version = softwareVersionOf(message)) {
      text += ", software version ";
      text += static_cast<char>((*version)[0]);
      text += static_cast<char>((*version)[1]);
      text += '.';
      text += static_cast<char>((*version)[2]);
      text += static_cast<char>((*version)[3]);
    }
    return text;
  }
  // message[1] is in range because this is reached only for messages isUniversal accepted, which
  // hold at least two bytes.
  return std::string("universal SysEx (") + (message[1] == UniversalRealTime ? "real-time" : "non-real-time") + "), " +
         std::to_string(message.size()) + " bytes";
}

// Manufacturer IDs are one byte, or three when the first is 00.
std::string otherSysExText(ByteView message) {
  std::string text = "SysEx";
  if (message.size() >= 2) {
    // A three-byte ID is taken only when the message holds all of it. "F0 00" alone shows a single
    // byte.
    const std::size_t idLength = message[1] == 0x00 && message.size() >= 4 ? 3 : 1;
    text += ", manufacturer " + hexSpaced(message.subspan(1, idLength));
  }
  return text + ", " + std::to_string(message.size()) + " bytes";
}

}  // namespace

std::string_view kindName(MessageKind kind) {
  switch (kind) {
    case MessageKind::Note: return "note";
    case MessageKind::Controller: return "controller";
    case MessageKind::ProgramChange: return "program change";
    case MessageKind::PitchBend: return "pitch bend";
    case MessageKind::Aftertouch: return "aftertouch";
    case MessageKind::System: return "system";
    case MessageKind::QsDump: return "QS dump";
    case MessageKind::QsRequest: return "QS request";
    case MessageKind::QsEdit: return "QS edit";
    case MessageKind::Universal: return "universal SysEx";
    case MessageKind::OtherSysEx: return "SysEx";
  }
  return {};
}

MessageKind Classify_Message(ByteView message) {
  // An empty message still gets a kind; Describe_Message gives it its own text.
  if (message.empty()) return MessageKind::OtherSysEx;
  const Byte status = message[0];
  if (status == SysExStart) {
    if (hasQsHeader(message)) return qsMessageKind(message);
    return isUniversal(message) ? MessageKind::Universal : MessageKind::OtherSysEx;
  }
  switch (status & 0xF0) {
    case 0x80:
    case 0x90:
    case 0xA0: return MessageKind::Note;
    case 0xB0: return MessageKind::Controller;
    case 0xC0: return MessageKind::ProgramChange;
    case 0xD0: return MessageKind::Aftertouch;
    case 0xE0: return MessageKind::PitchBend;
    case 0xF0: return MessageKind::System;
    // A first byte below 80 is a data byte with no status.
    default: return MessageKind::OtherSysEx;  // a stray data byte
  }
}

MessageDescription Describe_Message(ByteView message, const EditContext& context) {
  const MessageKind kind = Classify_Message(message);
  // Classify_Message has already run, so an empty message keeps the OtherSysEx kind.
  if (message.empty()) return {kind, "empty message"};
  if (message[0] == SysExStart) {
    if (hasQsHeader(message)) return qsMessageDescription(message, context);
    return {kind, kind == MessageKind::Universal ? universalText(message) : otherSysExText(message)};
  }
  if (kind == MessageKind::System) return {kind, systemMessageText(message)};
  if (isChannelMessage(message[0])) return {kind, channelMessageText(message)};
  // A byte isChannelMessage rejects is shown as hex.
  return {kind, "data bytes " + hexSpaced(message)};
}

}  // namespace pw
