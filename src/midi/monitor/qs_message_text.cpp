/*
 * Describes SysEx messages that carry the QS header. qsMessageKind sorts the opcode into dump,
 * request or edit. qsMessageDescription builds the text for that kind, comparing dumps and
 * requests with the length the catalogue gives their opcode. Dumps of exact length add the program
 * or mix name, edits go to editMessageText, and unknown or missing opcodes are told by their size.
 */
#include "midi/monitor/qs_message_text.h"

#include "core/mix/mix_record.h"
#include "core/program/program_name.h"
#include "core/sysex/catalogue.h"
#include "core/util/text.h"

namespace pw {

namespace {

// Byte 7 (counting from 1): the number a message carries.
int numberOf(ByteView message) { return message.size() > 6 ? message[6] : 0; }

// Trailing spaces of the stored name are stripped before quoting.
std::string quoted(const std::string& name) { return " '" + withoutTrailingSpaces(name) + "'"; }

std::string programBuffer(int buffer) {
  // Buffer 0 is Program mode; any other number is shown as the mix channel just as it is, without
  // adding 1.
  return buffer == 0 ? "(Program mode)" : "(mix channel " + std::to_string(buffer) + ")";
}

std::string editMode(int mode) { return mode == 0 ? "(Program mode)" : "(Mix mode)"; }

// What a dump of the right length says, and how a wrong length is told.
std::string dumpText(Opcode opcode, ByteView message) {
  const int number = numberOf(message);
  std::string text;
  switch (opcode) {
    case Opcode::UserProgramDump: text = "program dump " + std::to_string(number); break;
    case Opcode::EditProgramDump: text = "edit program dump " + programBuffer(number); break;
    case Opcode::UserEffectsDump: text = "effects dump " + std::to_string(number); break;
    case Opcode::EditEffectsDump: text = "edit effects dump " + editMode(number); break;
    case Opcode::GlobalDump: text = "global data dump"; break;
    case Opcode::MixDump:
      // The mix edit buffer has its own number and is named instead of numbered.
      text = number == MixEditBufferNumber ? std::string("mix edit buffer dump") : "mix dump " + std::to_string(number);
      break;
    default: break;
  }
  const std::size_t expected = lengthOfOpcode(static_cast<Byte>(opcode));
  // The name is read only from a dump of exactly the expected length; a shorter or longer one is
  // told by its length instead.
  if (message.size() != expected) {
    return text + ", incomplete: " + std::to_string(message.size()) + " of " + std::to_string(expected) + " bytes";
  }
  if (opcode == Opcode::UserProgramDump || opcode == Opcode::EditProgramDump) text += quoted(Program_Name(message));
  if (opcode == Opcode::MixDump) text += quoted(Mix_Name(message));
  return text;
}

std::string requestText(Opcode opcode, ByteView message) {
  const int number = numberOf(message);
  switch (opcode) {
    case Opcode::UserProgramRequest: return "program request " + std::to_string(number);
    case Opcode::EditProgramRequest: return "edit program request " + programBuffer(number);
    case Opcode::UserEffectsRequest: return "effects request " + std::to_string(number);
    case Opcode::EditEffectsRequest: return "edit effects request " + editMode(number);
    case Opcode::GlobalRequest: return "global data request";
    case Opcode::MixRequest:
      return number == MixEditBufferNumber ? std::string("mix edit buffer request")
                                           : "mix request " + std::to_string(number);
    // Any number other than 0 is told as Mix mode.
    case Opcode::ModeSelect: return std::string("mode select: ") + (number == 0 ? "Program mode" : "Mix mode");
    default: return {};
  }
}

}  // namespace

MessageKind qsMessageKind(ByteView message) {
  const std::optional<Byte> opcode = opcodeOf(message);
  // No readable opcode, such as a message too short to hold one, counts as other SysEx.
  if (!opcode) return MessageKind::OtherSysEx;
  switch (static_cast<Opcode>(*opcode)) {
    case Opcode::UserProgramDump:
    case Opcode::EditProgramDump:
    case Opcode::UserEffectsDump:
    case Opcode::EditEffectsDump:
    case Opcode::GlobalDump:
    case Opcode::MixDump: return MessageKind::QsDump;
    case Opcode::UserProgramRequest:
    case Opcode::EditProgramRequest:
    case Opcode::UserEffectsRequest:
    case Opcode::EditEffectsRequest:
    case Opcode::GlobalRequest:
    case Opcode::MixRequest:
    case Opcode::ModeSelect: return MessageKind::QsRequest;
    case Opcode::EditParameter: return MessageKind::QsEdit;
  }
  // An opcode none of the cases lists counts as other SysEx.
  return MessageKind::OtherSysEx;
}

MessageDescription qsMessageDescription(ByteView message, const EditContext& context) {
  const MessageKind kind = qsMessageKind(message);
  const std::optional<Byte> opcode = opcodeOf(message);
  switch (kind) {
    // Dereferencing opcode is sound here because a QsDump kind requires a readable opcode.
    case MessageKind::QsDump: return {kind, dumpText(static_cast<Opcode>(*opcode), message)};
    case MessageKind::QsRequest: {
      std::string text = requestText(static_cast<Opcode>(*opcode), message);
      // The request text is built first, so a request of the wrong length still shows its number,
      // read as 0 if missing.
      if (message.size() != lengthOfOpcode(*opcode)) {
        text += ", incomplete: " + std::to_string(message.size()) + " of " + std::to_string(lengthOfOpcode(*opcode)) +
                " bytes";
      }
      return {kind, text};
    }
    case MessageKind::QsEdit: return {kind, editMessageText(message, context)};
    default: break;
  }
  // Reached for other SysEx; without an opcode, only the size can be told.
  if (!opcode) return {kind, "QS message, incomplete: " + std::to_string(message.size()) + " bytes"};
  return {kind, "QS message with opcode " + hexSpaced(ByteView(&*opcode, 1)) + ", " + std::to_string(message.size()) +
                    " bytes"};
}

}  // namespace pw
