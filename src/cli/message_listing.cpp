/*
 * Lists a file's messages for display, either as aligned text or as a JSON array, and lists item
 * names. Show_Messages picks a path: DM drum module files go to showDms, and everything else goes
 * through the QS message scan to showScan. Both paths drive a listing object through the same
 * calls: message or dm for each entry, then end. listScan is a template over the two listing
 * types, so only the JSON listing gets a separate object for each sound library record. showScan
 * lists first, then raises a Failure for a refused or empty scan, and warns on the error stream
 * about each cut-off message.
 */
#include "cli/message_listing.h"

#include <cstdio>

#include "cli/cli_command.h"
#include "cli/cli_files.h"
#include "cli/cli_text.h"
#include "cli/json_text.h"
#include "cli/record_json.h"
#include "core/dm/dm_buffers.h"
#include "core/dm/dms_file.h"
#include "core/effects/effects_record.h"
#include "core/files/file_kinds.h"
#include "core/program/sound_text.h"

namespace pw::cli {

namespace {

// Only the low byte is printed, as two uppercase hex digits. The buffer of 4 holds them and the
// terminating null.
std::string hex2(int value) {
  char text[4];
  std::snprintf(text, sizeof text, "%02X", value & 0xFF);
  return text;
}

// What the listing calls a message: its record kind, or the catalogue's words for any other opcode.
std::string kindText(const ScannedMessage& message, ScanLayout layout) {
  // Checked in order: a sound library record, then the kind of a dump, then the opcode's name, and
  // "unknown" when the message has no opcode.
  if (layout == ScanLayout::SoundLibrary) return "sound";
  if (message.kind) return std::string(dumpKindName(*message.kind));
  return message.opcode ? opcodeName(*message.opcode) : "unknown";
}

std::string truncationText(const ScannedMessage& message) {
  return "cut off: " + std::to_string(message.length) + " of " + std::to_string(message.expectedLength) + " bytes";
}

// A complete effects dump with a blank stored name shows its decoded configuration name. A cut-off
// dump keeps its stored name.
std::string displayName(const ScannedMessage& message, ByteView bytes) {
  if (message.kind == DumpKind::Effects && trimmed(message.name).empty() && !message.truncated)
    return trimmed(Effects_ConfigName(bytes, false));
  return message.name;
}

class TextListing {
 public:
  TextListing(std::ostream& out, ScanLayout layout) : out_(out), layout_(layout) {}
  void message(const ScannedMessage& m, ByteView bytes) {
    heading();
    char head[64];
    // The columns are: offset, 8 wide; kind, left-aligned in 8; the opcode as hex or "--"; the
    // number or "-". snprintf cuts the head at 63 characters.
    std::snprintf(head, sizeof head, "%8zu  %-8s  %2s  %3s  ", m.offset, kindText(m, layout_).c_str(),
                  m.opcode ? hex2(*m.opcode).c_str() : "--", m.number ? std::to_string(*m.number).c_str() : "-");
    // A cut-off message shows its byte count instead of a name. trimmedRight drops the trailing
    // spaces of padded or empty names.
    out_ << trimmedRight(head + (m.truncated ? "(" + truncationText(m) + ")" : printable(displayName(m, bytes))))
         << '\n';
  }
  // The length parameter is not used in the text listing.
  void dm(std::string_view kind, std::size_t offset, std::size_t, std::string_view name) {
    heading();
    char head[64];
    std::snprintf(head, sizeof head, "%8zu  %-8s  --    -  ", offset, std::string(kind).c_str());
    out_ << trimmedRight(head + printable(name)) << '\n';
  }
  void end() {}

 private:
  // Printed with the first line, so that a refused file prints nothing but its reason.
  void heading() {
    if (headed_) return;
    headed_ = true;
    out_ << "  offset  kind      op  num  name\n";
  }
  bool headed_ = false;
  std::ostream& out_;
  ScanLayout layout_;
};

class JsonListing {
 public:
  // The constructor opens the array. end() closes it as "[]" when nothing was listed; otherwise
  // each entry sits on its own line after "[".
  explicit JsonListing(std::ostream& out) : out_(out) { out_ << '['; }
  void message(const ScannedMessage& m, ByteView bytes) {
    writeMessage(start(), m, bytes);
    flush();
  }
  void sound(int number, const ScannedMessage& m, ByteView text) {
    writeSound(start(), number, m, text);
    flush();
  }
  void dm(std::string_view kind, std::size_t offset, std::size_t length, std::string_view name) {
    {
      JsonObject object(start());
      object.text("type", kind)
          .number("offset", static_cast<long long>(offset))
          .number("length", static_cast<long long>(length));
      if (!name.empty()) object.text("name", name);
    }
    flush();
  }
  void end() { out_ << (first_ ? "]\n" : "\n]\n"); }

 private:
  // One of three shapes: a cut-off message with its sizes, any other non-dump message with its
  // opcode, or a full decoding by dump kind.
  static void writeMessage(std::string& text, const ScannedMessage& m, ByteView bytes) {
    if (m.truncated) {
      JsonObject object(text);
      object.text("type", "truncated");
      if (m.kind) object.text("kind", dumpKindName(*m.kind));
      if (m.opcode) object.number("opcode", *m.opcode);
      if (m.number) object.number("number", *m.number);
      object.number("offset", static_cast<long long>(m.offset));
      object.number("length", static_cast<long long>(m.length));
      object.number("expected", static_cast<long long>(m.expectedLength));
      return;
    }
    if (!m.kind) {
      JsonObject object(text);
      object.text("type", "message");
      if (m.opcode) object.number("opcode", *m.opcode).text("message", opcodeName(*m.opcode));
      if (m.number) object.number("number", *m.number);
      object.number("length", static_cast<long long>(m.length));
      return;
    }
    switch (*m.kind) {
      case DumpKind::Program: writeProgramJson(text, bytes); break;
      case DumpKind::Mix: writeMixJson(text, bytes); break;
      case DumpKind::Effects: writeEffectsJson(text, bytes, m.description); break;
      case DumpKind::Global: writeGlobalJson(text, bytes); break;
    }
  }
  static void writeSound(std::string& text, int number, const ScannedMessage& m, ByteView soundText) {
    ProgramRecord record;
    JsonObject object(text);
    object.text("type", "sound").number("number", number).text("name", m.description);
    // If the text does not decode as a sound, the object records an error instead of the sound.
    if (!Decode_SoundText(std::string_view(reinterpret_cast<const char*>(soundText.data()), soundText.size()),
                          record)) {
      object.text("error", "not a Sound");
      return;
    }
    // member() leaves the text just after the key. writeSoundJson appends the value before the
    // object's destructor closes the brace.
    writeSoundJson(object.member("sound"), record, ClipboardSlot);
  }
  // Each object is built in one text and written whole.
  std::string& start() {
    // Each entry replaces the text with its separator, so the text holds one entry at a time and
    // flush writes exactly that entry.
    text_.assign(first_ ? "\n" : ",\n");
    first_ = false;
    return text_;
  }
  void flush() { out_.write(text_.data(), static_cast<std::streamsize>(text_.size())); }

  std::ostream& out_;
  std::string text_;
  bool first_ = true;
};

template <class Listing>
std::size_t listScan(Listing& listing, const MessageScan& scan, ByteView bytes) {
  std::size_t complete = 0;
  int soundNumber = 0;
  for (const ScannedMessage& m : scan.messages) {
    const ByteView message = bytes.subspan(m.offset, m.length);
    // A compile-time branch: TextListing has no sound(), so this code exists only in the JSON
    // instantiation.
    if constexpr (std::is_same_v<Listing, JsonListing>) {
      if (scan.layout == ScanLayout::SoundLibrary && !m.truncated) {
        // The sound text follows the description inside the record. soundNumber counts only
        // complete records, so numbering skips cut-off ones.
        listing.sound(soundNumber++, m, message.subspan(SoundDescriptionLength));
        ++complete;
        continue;
      }
    }
    listing.message(m, message);
    if (!m.truncated) ++complete;
  }
  listing.end();
  return complete;
}

template <class Listing>
std::size_t showScan(Listing&& listing, const MessageScan& scan, ByteView bytes, const std::filesystem::path& name,
                     std::ostream& err) {
  // Entries are listed before the scan's verdict is checked.
  const std::size_t complete = listScan(listing, scan, bytes);
  // A refused file gets one line: its reason.
  if (!scan.ok()) throw Failure(shown(name) + ": " + scan.refusal);
  // Nothing complete was found. When there was a message, it must have been cut off, so the first
  // one's kind and size explain why.
  if (complete == 0) {
    std::string why = shown(name) + ": holds no complete QS message";
    if (!scan.messages.empty())
      why += " (a " + kindText(scan.messages.front(), scan.layout) + " message " +
             truncationText(scan.messages.front()) + ")";
    throw Failure(why);
  }
  // Warnings go to the error stream after the listing ends, one for each cut-off message.
  for (const ScannedMessage& m : scan.messages)
    if (m.truncated)
      err << shown(name) << ": " << kindText(m, scan.layout) << " message at byte " << m.offset << " is "
          << truncationText(m) << ", not decoded\n";
  return complete;
}

template <class Listing>
std::size_t showDms(Listing&& listing, ByteView bytes, const std::filesystem::path& name) {
  const DmsContents dms = require(parseDmsFile(bytes, shown(name)));
  DmBuffers buffers{.DmProgramDump = dms.program, .DmSetupDump = dms.setup};
  // The setup message is listed at offset 0, with the program message right after it, named by its
  // drumset when it has one. The count of entries is always 2.
  listing.dm("dm-setup", 0, buffers.DmSetupDump.size(), {});
  listing.dm("dm-program", buffers.DmSetupDump.size(), buffers.DmProgramDump.size(),
             dmDrumsetName(buffers).value_or(""));
  listing.end();
  return 2;
}

}  // namespace

std::size_t Show_Messages(ByteView bytes, const std::filesystem::path& name, ShowFormat format, std::ostream& out,
                          std::ostream& err) {
  const bool json = format == ShowFormat::Json;
  // A DM file holds two messages of the drum module: known by its name, or by its length when the QS scan finds
  // nothing it knows in it.
  if (lowerExtension(name) == "dms")
    return json ? showDms(JsonListing(out), bytes, name) : showDms(TextListing(out, ScanLayout::Messages), bytes, name);
  const MessageScan scan = scanMessages(bytes, name);
  // A fallback by length: a file of exactly DmsFileLength bytes, in which the QS scan found no
  // message and which parses as a DM file, is listed as one.
  if (bytes.size() == DmsFileLength && scan.messages.empty() && parseDmsFile(bytes))
    return json ? showDms(JsonListing(out), bytes, name) : showDms(TextListing(out, ScanLayout::Messages), bytes, name);
  return json ? showScan(JsonListing(out), scan, bytes, name, err)
              : showScan(TextListing(out, scan.layout), scan, bytes, name, err);
}

void List_Names(const FileItems& file, std::ostream& out) {
  for (const FileItem& item : file.items) {
    std::string kind(itemTypeName(item.type));
    kind.resize(9, ' ');
    // The kind is padded to 9 columns. trimmedRight removes the trailing spaces left when the name
    // is empty.
    out << trimmedRight(slotText(item.slot) + "  " + kind + printable(item.name)) << '\n';
  }
}

// Returns how many items were listed. collectItems throws when there are none.
std::size_t List_Names(ByteView bytes, const std::filesystem::path& name, std::ostream& out) {
  const FileItems file = collectItems(bytes, name);
  List_Names(file, out);
  return file.items.size();
}

}  // namespace pw::cli
