/*
 * Turns the bytes of a library file into a library window's items and display names.
 * acceptsLibraryFile first decides by name ending or length whether the window takes the file.
 * Programs and mixes then go through messageLibrary, where dataOf takes the whole file or the
 * kind's block of a dump-all file, and messageRecords splits and checks it. Effects take either
 * .lfx records or the effects block of a bank or dump-all file, made into numbered records. Sounds
 * take fixed records with a type byte. libraryRecords is the shared splitter, and it keeps the
 * complete records before a damaged or cut-off end.
 */
#include "core/files/library_file.h"

#include <algorithm>
#include <functional>

#include "core/files/dump_all.h"
#include "core/files/file_kinds.h"
#include "core/mix/mix_record.h"
#include "core/program/program_name.h"
#include "core/util/atomic_file.h"

namespace pw {

namespace {

using Result = FileRead<LibraryContents>;

struct LibraryTraits {
  LibraryKind kind;
  std::string_view extension;  // the library's own ending, with the dot
  // Zero means no length lets a file in, so only the name ending does, as for sounds.
  std::size_t bankLength;      // the bank file the window also takes (0: none)
  bool takesDumpAll;
  std::string_view what;  // for reasons
};

// Indexes the table by the enum's value, so the rows must stay in LibraryKind's declared order:
// Programs, Mixes, Effects, Sounds.
const LibraryTraits& traitsOf(LibraryKind kind) {
  static const LibraryTraits traits[] = {
      {LibraryKind::Programs, ".qlp", ProgramBankLength, true, "program library, program bank or dump-all file"},
      {LibraryKind::Mixes, ".qlm", MixBankLength, true, "mix library, mix bank or dump-all file"},
      {LibraryKind::Effects, ".lfx", EffectsBankLength, true, "effects library, effects bank or dump-all file"},
      {LibraryKind::Sounds, ".qls", 0, false, "sound library"},
  };
  return traits[static_cast<int>(kind)];
}

Result notTaken(LibraryKind kind, ByteView bytes, const std::filesystem::path& name) {
  // The reason names the window's accepted files plus the file's size and name, so the user can
  // see why the name ending or length was not taken.
  return Result::refused(name.string() + ": not a " + std::string(traitsOf(kind).what) + " (" +
                         std::to_string(bytes.size()) + " bytes, named " + name.filename().string() + ")");
}

std::string recordFault(std::string_view record, std::size_t index, std::size_t offset, const std::string& why) {
  // With 408-byte records, index 3 gives offset 1224.
  return std::string(record) + " " + std::to_string(index) + " at offset " + std::to_string(offset) +
         " is not one: " + why;
}

using RecordCheck = std::function<std::optional<std::string>(ByteView record)>;
using RecordName = std::function<std::string(ByteView record)>;

// The records of a library's data, one after the other. The end of a file may be lost (a save that stopped half
// way, a copy cut short): a last record that is cut off or damaged is left out, the complete records before it are
// taken, and `dropped` says what was left out. A damaged record with another after it refuses the file with its
// reason, and so does a file of which nothing at all can be taken.
Result libraryRecords(ByteView data, std::size_t length, std::string_view record, const std::filesystem::path& name,
                      const RecordCheck& whyNot, const RecordName& nameOf) {
  LibraryContents out;
  // With 1000 bytes and 408-byte records there are 2 whole records and a 184-byte tail.
  const std::size_t whole = data.size() / length;
  std::vector<std::string> lost;
  std::size_t kept = whole;
  for (std::size_t i = 0; i < whole; ++i) {
    const ByteView bytes = data.subspan(i * length, length);
    if (auto why = whyNot(bytes)) {
      const std::string fault = recordFault(record, i, i * length, *why);
      // A damaged record with another whole record after it refuses the file. A damaged last whole
      // record is dropped instead, even when a cut-off tail follows it.
      if (i + 1 < whole) return Result::refused(name.string() + ": " + fault);
      lost.push_back(fault);
      kept = i;
      break;
    }
    out.items.emplace_back(bytes.begin(), bytes.end());
    out.names.push_back(nameOf(bytes));
  }
  // Any remainder past the whole records is a cut-off record and is always reported, whether or
  // not a record before it was damaged.
  if (const std::size_t cut = data.size() % length)
    lost.push_back("a cut-off " + std::string(record) + " of " + std::to_string(cut) + " bytes at offset " +
                   std::to_string(whole * length));
  if (lost.empty()) return Result::accepted(std::move(out));
  std::string what = lost[0];
  // At most two faults are named: the damaged last record, then the cut-off tail.
  if (lost.size() > 1) what += ", then " + lost[1];
  const std::string dropped =
      name.string() + ": the last " + std::to_string(data.size() - kept * length) + " bytes were not loaded: " + what;
  // Nothing was taken when the first record is damaged or the data is shorter than one record, so
  // the file is refused rather than loaded empty.
  if (out.items.empty()) return Result::refused(dropped);
  out.dropped = dropped;
  return Result::accepted(std::move(out));
}

// Whole messages of one kind, one after the other.
Result messageRecords(DumpKind kind, ByteView data, const std::filesystem::path& name) {
  return libraryRecords(
      data, dumpLength(kind), dumpKindName(kind), name, [kind](ByteView r) { return whyNotDumpOfKind(kind, r); },
      [kind](ByteView r) { return kind == DumpKind::Program ? Program_Name(r) : Mix_Name(r); });
}

// The bytes a program or mix reader takes: the library whole, a bank whole, or the block of a dump-all file.
FileRead<Bytes> dataOf(LibraryKind kind, DumpKind dumpKind, ByteView bytes, const std::filesystem::path& name) {
  // A file with the library's own ending is taken whole even when it has dump-all length. Only an
  // unnamed file of exactly dump-all length is cut down to its block.
  if (nameEndsWith(name, traitsOf(kind).extension) || bytes.size() != DumpAllLength)
    return FileRead<Bytes>::accepted(Bytes(bytes.begin(), bytes.end()));
  auto block = readBlock(bytes, dumpKind, name.string());
  if (!block) return FileRead<Bytes>::refused(block.reason);
  Bytes out;
  // The block's messages are joined back into one run, so messageRecords can split and check them
  // like a library.
  for (const Bytes& r : *block) append(out, r);
  return FileRead<Bytes>::accepted(std::move(out));
}

Result messageLibrary(LibraryKind kind, DumpKind dumpKind, ByteView bytes, const std::filesystem::path& name,
                      std::string_view loaded) {
  if (!acceptsLibraryFile(kind, name, bytes.size())) return notTaken(kind, bytes, name);
  auto data = dataOf(kind, dumpKind, bytes, name);
  if (!data) return Result::refused(data.reason);
  Result r = messageRecords(dumpKind, *data, name);
  // Shows the count, the label and the path, such as " 5 Programs loaded [path]".
  if (r) r->status = " " + std::to_string(r->items.size()) + std::string(loaded) + name.string() + "]";
  return r;
}

std::string paddedDescription(std::string text, std::size_t width) {
  // Pads with blanks or cuts to exactly `width` characters.
  text.resize(width, ' ');
  return text;
}

}  // namespace

std::string descriptionName(ByteView description) {
  std::string name = textOf(description);
  // Zero bytes become blanks, and a blank is appended, the shape of every description name.
  std::replace(name.begin(), name.end(), '\0', ' ');
  return name + " ";
}

LibraryKind libraryKindOf(DumpKind kind) {
  switch (kind) {
    case DumpKind::Mix: return LibraryKind::Mixes;
    case DumpKind::Effects: return LibraryKind::Effects;
    // Global and any other dump kind go to the programs library.
    default: return LibraryKind::Programs;
  }
}

bool acceptsLibraryFile(LibraryKind kind, const std::filesystem::path& name, std::size_t length) {
  const LibraryTraits& t = traitsOf(kind);
  if (nameEndsWith(name, t.extension)) return true;
  // A programs window takes a name ending in .qlp at any length, or any name of exactly
  // ProgramBankLength or DumpAllLength bytes. A sounds window takes its ending only.
  return t.bankLength != 0 && (length == t.bankLength || (t.takesDumpAll && length == DumpAllLength));
}

FileRead<LibraryContents> readProgramLibrary(ByteView bytes, const std::filesystem::path& name) {
  return messageLibrary(LibraryKind::Programs, DumpKind::Program, bytes, name, " Programs loaded [");
}

FileRead<LibraryContents> readMixLibrary(ByteView bytes, const std::filesystem::path& name) {
  return messageLibrary(LibraryKind::Mixes, DumpKind::Mix, bytes, name, " Mixes loaded [");
}

FileRead<LibraryContents> readEffectsLibrary(ByteView bytes, const std::filesystem::path& name) {
  if (!acceptsLibraryFile(LibraryKind::Effects, name, bytes.size())) return notTaken(LibraryKind::Effects, bytes, name);
  if (nameEndsWith(name, ".lfx"))
    return libraryRecords(
        bytes, EffectsLibraryRecordLength, "effects library record", name,
        [](ByteView r) -> std::optional<std::string> {
          // An .lfx record's effects dump is its last EffectsDumpLength bytes; its description is
          // the bytes before that.
          if (auto why = whyNotDumpOfKind(DumpKind::Effects, r.last(EffectsDumpLength)))
            return "its effects dump: " + *why;
          return std::nullopt;
        },
        [](ByteView r) { return descriptionName(r.first(EffectsDescriptionLength)); });
  // Any file that is not .lfx got here by its bank or dump-all length, and its effects block is
  // made into records.
  LibraryContents out;
  auto block = readBlock(bytes, DumpKind::Effects, name.string());
  if (!block) return Result::refused(block.reason);
  for (std::size_t i = 0; i < block->size(); ++i) {
    const std::string number = std::to_string(i) + " ";
    // Each dump gets a description of its index and a blank, padded, for example "0 " for the
    // first. The row's name is that short text unpadded.
    Bytes record = bytesOf(paddedDescription(number, EffectsDescriptionLength));
    append(record, (*block)[i]);
    out.items.push_back(std::move(record));
    out.names.push_back(number);
  }
  return Result::accepted(std::move(out));
}

FileRead<LibraryContents> readSoundLibrary(ByteView bytes, const std::filesystem::path& name) {
  if (!acceptsLibraryFile(LibraryKind::Sounds, name, bytes.size())) return notTaken(LibraryKind::Sounds, bytes, name);
  return libraryRecords(
      bytes, SoundLibraryRecordLength, "sound record", name,
      [](ByteView r) -> std::optional<std::string> {
        // The byte right after the description is the sound's type: 0 or 1 is taken, any larger
        // value makes the record a fault.
        if (r[SoundDescriptionLength] <= 1) return std::nullopt;
        return "its sound text starts with " + hexSpaced(r.subspan(SoundDescriptionLength, 1)) +
               ", neither a normal Sound (00) nor a drum kit (01)";
      },
      [](ByteView r) { return descriptionName(r.first(SoundDescriptionLength)); });
}

FileRead<LibraryContents> readLibrary(LibraryKind kind, ByteView bytes, const std::filesystem::path& name) {
  switch (kind) {
    case LibraryKind::Programs: return readProgramLibrary(bytes, name);
    case LibraryKind::Mixes: return readMixLibrary(bytes, name);
    case LibraryKind::Effects: return readEffectsLibrary(bytes, name);
    case LibraryKind::Sounds: return readSoundLibrary(bytes, name);
  }
  // Reached only for a value outside the four kinds.
  return Result::refused("unknown library kind");
}

FileRead<LibraryContents> Load_LibraryFile(LibraryKind kind, const std::filesystem::path& path) {
  const FileRead<Bytes> bytes = readWholeFile(path);
  if (!bytes) return Result::refused(bytes.reason);
  // The path doubles as the name, so its ending decides the library form as it does for bytes read
  // any other way.
  return readLibrary(kind, *bytes, path);
}

FileRead<LibraryContents> Load_ProgramLibraryFile(const std::filesystem::path& path) {
  return Load_LibraryFile(LibraryKind::Programs, path);
}
FileRead<LibraryContents> Load_MixLibraryFile(const std::filesystem::path& path) {
  return Load_LibraryFile(LibraryKind::Mixes, path);
}
FileRead<LibraryContents> Load_EffectsLibraryFile(const std::filesystem::path& path) {
  return Load_LibraryFile(LibraryKind::Effects, path);
}
FileRead<LibraryContents> Load_SoundLibraryFile(const std::filesystem::path& path) {
  return Load_LibraryFile(LibraryKind::Sounds, path);
}

}  // namespace pw
