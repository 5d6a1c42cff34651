#include "core/files/library_file.h"

#include <algorithm>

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
  std::size_t bankLength;      // the bank file the window also takes (0: none)
  bool takesDumpAll;
  std::string_view what;  // for reasons
};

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
  return Result::refused(name.string() + ": not a " + std::string(traitsOf(kind).what) + " (" +
                         std::to_string(bytes.size()) + " bytes, named " + name.filename().string() + ")");
}

std::string recordRefusal(const std::filesystem::path& name, std::string_view record, std::size_t index,
                          std::size_t offset, const std::string& why) {
  return name.string() + ": " + std::string(record) + " " + std::to_string(index) + " at offset " +
         std::to_string(offset) + " is not one: " + why;
}

std::optional<std::string> cutOff(const std::filesystem::path& name, ByteView data, std::size_t recordLength,
                                  std::string_view records) {
  if (data.size() % recordLength == 0) return std::nullopt;
  return name.string() + ": it ends in a cut-off record, " + std::to_string(data.size() % recordLength) +
         " bytes after " + std::to_string(data.size() / recordLength) + " whole " + std::string(records);
}

// Whole messages of one kind, one after the other.
Result messageRecords(DumpKind kind, ByteView data, const std::filesystem::path& name) {
  const std::size_t length = dumpLength(kind);
  const std::string kindName(dumpKindName(kind));
  if (auto why = cutOff(name, data, length, kindName + " records")) return Result::refused(*why);
  LibraryContents out;
  for (std::size_t at = 0, i = 0; at < data.size(); at += length, ++i) {
    const ByteView record = data.subspan(at, length);
    if (auto why = whyNotDumpOfKind(kind, record)) return Result::refused(recordRefusal(name, kindName, i, at, *why));
    out.items.emplace_back(record.begin(), record.end());
    out.names.push_back(kind == DumpKind::Program ? Program_Name(record) : Mix_Name(record));
  }
  return Result::accepted(std::move(out));
}

// The bytes a program or mix reader takes: the library whole, a bank whole, or the block of a dump-all file.
FileRead<Bytes> dataOf(LibraryKind kind, DumpKind dumpKind, ByteView bytes, const std::filesystem::path& name) {
  if (nameEndsWith(name, traitsOf(kind).extension) || bytes.size() != DumpAllLength)
    return FileRead<Bytes>::accepted(Bytes(bytes.begin(), bytes.end()));
  auto block = readBlock(bytes, dumpKind, name.string());
  if (!block) return FileRead<Bytes>::refused(block.reason);
  Bytes out;
  for (const Bytes& r : *block) append(out, r);
  return FileRead<Bytes>::accepted(std::move(out));
}

Result messageLibrary(LibraryKind kind, DumpKind dumpKind, ByteView bytes, const std::filesystem::path& name,
                      std::string_view loaded) {
  if (!acceptsLibraryFile(kind, name, bytes.size())) return notTaken(kind, bytes, name);
  auto data = dataOf(kind, dumpKind, bytes, name);
  if (!data) return Result::refused(data.reason);
  Result r = messageRecords(dumpKind, *data, name);
  if (r) r->status = " " + std::to_string(r->items.size()) + std::string(loaded) + name.string() + "]";
  return r;
}

std::string paddedDescription(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

}  // namespace

std::string descriptionName(ByteView description) {
  std::string name = textOf(description);
  std::replace(name.begin(), name.end(), '\0', ' ');
  return name + " ";
}

bool acceptsLibraryFile(LibraryKind kind, const std::filesystem::path& name, std::size_t length) {
  const LibraryTraits& t = traitsOf(kind);
  if (nameEndsWith(name, t.extension)) return true;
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
  LibraryContents out;
  if (nameEndsWith(name, ".lfx")) {
    if (auto why = cutOff(name, bytes, EffectsLibraryRecordLength, "effects library records"))
      return Result::refused(*why);
    for (std::size_t at = 0, i = 0; at < bytes.size(); at += EffectsLibraryRecordLength, ++i) {
      const ByteView record = bytes.subspan(at, EffectsLibraryRecordLength);
      if (auto why = whyNotDumpOfKind(DumpKind::Effects, record.last(EffectsDumpLength)))
        return Result::refused(recordRefusal(name, "effects library record", i, at, "its effects dump: " + *why));
      out.items.emplace_back(record.begin(), record.end());
      out.names.push_back(descriptionName(record.first(EffectsDescriptionLength)));
    }
    return Result::accepted(std::move(out));
  }
  auto block = readBlock(bytes, DumpKind::Effects, name.string());
  if (!block) return Result::refused(block.reason);
  for (std::size_t i = 0; i < block->size(); ++i) {
    const std::string number = std::to_string(i) + " ";
    Bytes record = bytesOf(paddedDescription(number, EffectsDescriptionLength));
    append(record, (*block)[i]);
    out.items.push_back(std::move(record));
    out.names.push_back(number);
  }
  return Result::accepted(std::move(out));
}

FileRead<LibraryContents> readSoundLibrary(ByteView bytes, const std::filesystem::path& name) {
  if (!acceptsLibraryFile(LibraryKind::Sounds, name, bytes.size())) return notTaken(LibraryKind::Sounds, bytes, name);
  if (auto why = cutOff(name, bytes, SoundLibraryRecordLength, "sound records")) return Result::refused(*why);
  LibraryContents out;
  for (std::size_t at = 0, i = 0; at < bytes.size(); at += SoundLibraryRecordLength, ++i) {
    const ByteView record = bytes.subspan(at, SoundLibraryRecordLength);
    const Byte mode = record[SoundDescriptionLength];
    if (mode > 1)
      return Result::refused(recordRefusal(name, "sound record", i, at,
                                           "its sound text starts with " +
                                               hexSpaced(record.subspan(SoundDescriptionLength, 1)) +
                                               ", neither a normal Sound (00) nor a drum kit (01)"));
    out.items.emplace_back(record.begin(), record.end());
    out.names.push_back(descriptionName(record.first(SoundDescriptionLength)));
  }
  return Result::accepted(std::move(out));
}

FileRead<LibraryContents> readLibrary(LibraryKind kind, ByteView bytes, const std::filesystem::path& name) {
  switch (kind) {
    case LibraryKind::Programs: return readProgramLibrary(bytes, name);
    case LibraryKind::Mixes: return readMixLibrary(bytes, name);
    case LibraryKind::Effects: return readEffectsLibrary(bytes, name);
    case LibraryKind::Sounds: return readSoundLibrary(bytes, name);
  }
  return Result::refused("unknown library kind");
}

FileRead<LibraryContents> Load_LibraryFile(LibraryKind kind, const std::filesystem::path& path) {
  auto bytes = readWholeFile(path);
  if (!bytes) return Result::refused(path.string() + ": cannot be read");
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
