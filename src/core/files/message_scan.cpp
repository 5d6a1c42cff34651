/*
 * Walks a byte buffer as QS messages or as fixed-size library records, then classifies the whole
 * file. scanMessages picks a ScanLayout, using guessLayout when none is given, and runs one
 * walker. The walker appends ScannedMessage entries to a shared MessageScan until the first
 * refusal. wholeFileKind then checks the messages against the extension and the byte count.
 * scanOne holds the per-message checks that both the plain walker and the effects-record walker
 * use.
 */
#include "core/files/message_scan.h"

#include <algorithm>

#include "core/files/dump_all.h"
#include "core/mix/mix_record.h"
#include "core/program/program_name.h"
#include "core/util/atomic_file.h"

namespace pw {

namespace {

std::string hexByte(Byte b) { return hexSpaced(ByteView(&b, 1)); }

std::string at(std::size_t offset) { return "offset " + std::to_string(offset) + ": "; }

// Global dumps, global requests and edit parameter messages carry no item number at index 6; every
// other opcode is read as having one.
bool hasNumberByte(Byte opcode) {
  switch (static_cast<Opcode>(opcode)) {
    case Opcode::GlobalDump:
    case Opcode::GlobalRequest:
    case Opcode::EditParameter: return false;
    default: return true;
  }
}

// One message starting at `pos`: found (perhaps cut off), or the reason the bytes there are none.
struct OneMessage {
  std::optional<ScannedMessage> message;
  std::string refusal;
};

// Callers keep pos below bytes.size(), so front() is valid. The checks run in order: F0, the
// header compared over only the bytes present, the opcode at index 5 and its catalogue length, the
// data bytes, then the closing F7. Running out of bytes, or meeting F0 or F7 early, gives a
// truncated message rather than a refusal.
OneMessage scanOne(ByteView bytes, std::size_t pos) {
  const ByteView rest = bytes.subspan(pos);
  if (rest.front() != 0xF0)
    return {std::nullopt, at(pos) + "byte " + hexByte(rest.front()) + " does not start a QS message"};
  const std::size_t headerHere = std::min(rest.size(), QsHeader.size());
  if (!std::equal(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(headerHere), QsHeader.begin())) {
    return {std::nullopt, at(pos) + "a SysEx message that is not a QS message (" +
                              hexSpaced(rest.first(std::min<std::size_t>(rest.size(), 6))) + ")"};
  }
  ScannedMessage m;
  m.offset = pos;
  if (rest.size() <= QsHeader.size()) {  // the header and nothing more: a message cut off before its opcode
    m.length = rest.size();
    m.truncated = true;
    return {m, {}};
  }
  const Byte opcode = rest[5];
  const std::size_t expected = lengthOfOpcode(opcode);
  // A catalogue length of zero marks an opcode the catalogue does not know.
  if (expected == 0) return {std::nullopt, at(pos) + "opcode " + hexByte(opcode) + " is no QS message"};
  m.opcode = opcode;
  m.kind = dumpKindOfOpcode(opcode);
  m.expectedLength = expected;
  if (hasNumberByte(opcode) && rest.size() > 6 && rest[6] < 0x80) m.number = rest[6];

  // Data bytes stay below 80 hexadecimal, so a status byte before the expected end cuts the message short.
  const std::size_t limit = std::min(expected - 1, rest.size());
  // Checks data bytes up to, but not including, the expected F7 position, or up to the end of the
  // bytes if that comes sooner. Example: with an expected length of 10 and 8 bytes present,
  // indices 6 and 7 are checked.
  for (std::size_t i = 6; i < limit; ++i) {
    if (rest[i] < 0x80) continue;
    if (rest[i] == 0xF0) {  // the next message begins here
      m.length = i;
      m.truncated = true;
      return {m, {}};
    }
    // An early F7 closes the message. Its length counts the F7, and it is still marked truncated
    // because it is shorter than expected.
    if (rest[i] == 0xF7) {
      m.length = i + 1;
      m.truncated = true;
      return {m, {}};
    }
    return {std::nullopt, at(pos + i) + "byte " + hexByte(rest[i]) + " inside the " + opcodeName(opcode) +
                              " that starts at offset " + std::to_string(pos)};
  }
  if (rest.size() < expected) {
    m.length = rest.size();
    m.truncated = true;
    return {m, {}};
  }
  // Any value other than F7 in the last expected byte refuses the message.
  if (rest[expected - 1] != 0xF7) {
    return {std::nullopt, at(pos + expected - 1) + "the " + opcodeName(opcode) + " that starts at offset " +
                              std::to_string(pos) + " does not end with F7 after " + std::to_string(expected) +
                              " bytes"};
  }
  m.length = expected;
  const ByteView whole = rest.first(expected);
  if (m.kind == DumpKind::Program) m.name = Program_Name(whole);
  if (m.kind == DumpKind::Mix) m.name = Mix_Name(whole);
  return {m, {}};
}

// Steps by each message's found length, so a message cut short by an F0 lets the walk resume at
// that F0. A refusal stops the walk and keeps the messages found before it.
void scanPlainMessages(ByteView bytes, MessageScan& scan) {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    OneMessage one = scanOne(bytes, pos);
    if (!one.message) {
      scan.refusal = one.refusal;
      return;
    }
    pos += one.message->length;
    scan.messages.push_back(std::move(*one.message));
  }
}

std::string recordAt(std::size_t index, std::size_t offset) {
  return "record " + std::to_string(index) + " at offset " + std::to_string(offset) + ": ";
}

// Each record is the description followed by a message, which scanOne reads in place. pos steps by
// the fixed record length, not by the found length. A refusal names the record index and offset. A
// truncated message is kept and ends the walk without a refusal.
void scanEffectsRecords(ByteView bytes, MessageScan& scan) {
  for (std::size_t pos = 0, index = 0; pos < bytes.size(); pos += EffectsLibraryRecordLength, ++index) {
    const ByteView rest = bytes.subspan(pos);
    if (rest.size() <= EffectsDescriptionLength) {
      scan.refusal = recordAt(index, pos) + "the file ends inside the description (" + std::to_string(rest.size()) +
                     " of " + std::to_string(EffectsDescriptionLength) + " characters)";
      return;
    }
    const ByteView text = rest.first(EffectsDescriptionLength);
    OneMessage one = scanOne(bytes, pos + EffectsDescriptionLength);
    if (!one.message) {
      scan.refusal = recordAt(index, pos) + one.refusal;
      return;
    }
    if (one.message->kind != DumpKind::Effects) {
      scan.refusal =
          recordAt(index, pos) + "holds a " + opcodeName(one.message->opcode.value_or(0)) + ", not an effects dump";
      return;
    }
    one.message->description = textOf(text);
    one.message->name = one.message->description;
    std::replace(one.message->name.begin(), one.message->name.end(), '\0', ' ');
    const bool cut = one.message->truncated;
    scan.messages.push_back(std::move(*one.message));
    if (cut) return;
  }
}

// The byte after the description must be 0 or 1, the two Sound modes the refusal text names.
bool startsSoundText(ByteView record) {
  return record.size() > SoundDescriptionLength && record[SoundDescriptionLength] <= 1;
}

// Sound records hold no message, so each becomes an entry with no opcode or kind. A short last
// record is kept and marked truncated, and its mode byte is checked only if it reaches past the
// description.
void scanSoundRecords(ByteView bytes, MessageScan& scan) {
  for (std::size_t pos = 0, index = 0; pos < bytes.size(); pos += SoundLibraryRecordLength, ++index) {
    const ByteView rest = bytes.subspan(pos);
    ScannedMessage m;
    m.offset = pos;
    m.expectedLength = SoundLibraryRecordLength;
    m.length = std::min(rest.size(), SoundLibraryRecordLength);
    m.truncated = rest.size() < SoundLibraryRecordLength;
    if (rest.size() > SoundDescriptionLength && !startsSoundText(rest)) {
      scan.refusal = recordAt(index, pos) + "the sound text starts with " + hexByte(rest[SoundDescriptionLength]) +
                     ", neither a normal Sound (00) nor a drum kit (01)";
      return;
    }
    m.description = textOf(rest.first(std::min(rest.size(), SoundDescriptionLength)));
    m.name = m.description;
    std::replace(m.name.begin(), m.name.end(), '\0', ' ');
    scan.messages.push_back(std::move(m));
  }
}

// The extension decides first. Failing that, a leading QS header or F0 means messages, and a QS
// header just after the effects description means effects records. An exact multiple of the sound
// record length with a valid mode byte means sound records. Anything else is read as messages.
ScanLayout guessLayout(ByteView bytes, const std::filesystem::path& name) {
  const std::string ext = lowerExtension(name);
  if (ext == "lfx") return ScanLayout::EffectsLibrary;
  if (ext == "qls") return ScanLayout::SoundLibrary;
  if (hasQsHeader(bytes) || (!bytes.empty() && bytes.front() == 0xF0)) return ScanLayout::Messages;
  if (bytes.size() > EffectsDescriptionLength && hasQsHeader(bytes.subspan(EffectsDescriptionLength)))
    return ScanLayout::EffectsLibrary;
  if (!bytes.empty() && bytes.size() % SoundLibraryRecordLength == 0 && startsSoundText(bytes))
    return ScanLayout::SoundLibrary;
  return ScanLayout::Messages;
}

bool allOfKind(const std::vector<ScannedMessage>& ms, DumpKind kind) {
  return std::all_of(ms.begin(), ms.end(), [&](const ScannedMessage& m) { return m.kind == kind; });
}

// Only a scan that is unrefused, complete and non-empty is classified. When every message is of
// one kind, extension qlp or qlm forces a library, one message is a single item, and exactly the
// slot count is a bank. Effects dumps in any other count stay unclassified. Mixed kinds must
// either match the mix-with-programs shape (byte count, 18 messages, mix first, effects last,
// programs between) or parse as a dump-all.
std::optional<FileKind> wholeFileKind(ByteView bytes, const std::filesystem::path& name, const MessageScan& scan) {
  if (!scan.ok() || scan.anyTruncated() || scan.messages.empty()) return std::nullopt;
  if (scan.layout == ScanLayout::EffectsLibrary) return FileKind::EffectsLibrary;
  if (scan.layout == ScanLayout::SoundLibrary) return FileKind::SoundLibrary;
  const auto& ms = scan.messages;
  const std::size_t n = ms.size();
  const std::string ext = lowerExtension(name);
  if (allOfKind(ms, DumpKind::Program)) {
    if (ext == "qlp") return FileKind::ProgramLibrary;
    if (n == 1) return FileKind::SingleProgram;
    return n == ProgramSlots ? FileKind::ProgramBank : FileKind::ProgramLibrary;
  }
  if (allOfKind(ms, DumpKind::Mix)) {
    if (ext == "qlm") return FileKind::MixLibrary;
    if (n == 1) return FileKind::SingleMix;
    return n == MixSlots ? FileKind::MixBank : FileKind::MixLibrary;
  }
  if (allOfKind(ms, DumpKind::Effects)) {
    if (n == 1) return FileKind::SingleEffects;
    if (n == EffectsSlots) return FileKind::EffectsBank;
    return std::nullopt;
  }
  if (n == 1 && ms[0].kind == DumpKind::Global) return FileKind::GlobalData;
  if (bytes.size() == MixWithProgramsLength && n == 18 && ms.front().kind == DumpKind::Mix &&
      ms.back().kind == DumpKind::Effects &&
      std::all_of(ms.begin() + 1, ms.end() - 1, [](const ScannedMessage& m) { return m.kind == DumpKind::Program; }))
    return FileKind::MixWithPrograms;
  if (bytes.size() == DumpAllLength && parseDumpAll(bytes)) return FileKind::DumpAll;
  return std::nullopt;
}

}  // namespace

bool MessageScan::anyTruncated() const {
  return std::any_of(messages.begin(), messages.end(), [](const ScannedMessage& m) { return m.truncated; });
}

MessageScan scanMessages(ByteView bytes, const std::filesystem::path& name) {
  return scanMessages(bytes, guessLayout(bytes, name), name);
}

// Refusing an empty buffer here lets the walkers assume at least one byte. After any refusal,
// wholeFileKind leaves fileKind unset.
MessageScan scanMessages(ByteView bytes, ScanLayout layout, const std::filesystem::path& name) {
  MessageScan scan;
  scan.layout = layout;
  if (bytes.empty()) {
    scan.refusal = "the file is empty";
    return scan;
  }
  switch (layout) {
    case ScanLayout::Messages: scanPlainMessages(bytes, scan); break;
    case ScanLayout::EffectsLibrary: scanEffectsRecords(bytes, scan); break;
    case ScanLayout::SoundLibrary: scanSoundRecords(bytes, scan); break;
  }
  scan.fileKind = wholeFileKind(bytes, name, scan);
  return scan;
}

// A failed read gives a scan with only the refusal set.
MessageScan scanFile(const std::filesystem::path& path) {
  const FileRead<Bytes> bytes = readWholeFile(path);
  if (!bytes) {
    MessageScan scan;
    scan.refusal = bytes.reason;
    return scan;
  }
  return scanMessages(*bytes, path);
}

std::string opcodeName(Byte opcode) {
  switch (static_cast<Opcode>(opcode)) {
    case Opcode::UserProgramDump: return "user program dump";
    case Opcode::UserProgramRequest: return "user program dump request";
    case Opcode::EditProgramDump: return "edit program dump";
    case Opcode::EditProgramRequest: return "edit program dump request";
    case Opcode::UserEffectsDump: return "user effects dump";
    case Opcode::UserEffectsRequest: return "user effects dump request";
    case Opcode::EditEffectsDump: return "edit effects dump";
    case Opcode::EditEffectsRequest: return "edit effects dump request";
    case Opcode::GlobalDump: return "global data dump";
    case Opcode::GlobalRequest: return "global data dump request";
    case Opcode::ModeSelect: return "mode select";
    case Opcode::MixDump: return "mix dump";
    case Opcode::MixRequest: return "mix dump request";
    case Opcode::EditParameter: return "edit parameter message";
  }
  // Opcodes outside the enumeration are named by their hex value.
  return "message with opcode " + hexByte(opcode);
}

}  // namespace pw
