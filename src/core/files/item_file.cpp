/*
 * Loads, checks and names the single-item and global data files. Load_ItemFile compares the size
 * on disk with the kind's length before reading. It reads at most one byte more than that length,
 * then hands the bytes to parseItemFile. parseItemFile checks the length again and checks the
 * content: a single dump for program, mix and effects, or a split by Split_MixWithPrograms for a
 * mix with programs. Writing replaces the whole file through writeFileAtomically, and itemFileName
 * gives a dialog its preset name from the item's message.
 */
#include "core/files/item_file.h"

#include "core/files/mix_with_programs.h"
#include "core/mix/mix_record.h"
#include "core/program/program_name.h"
#include "core/util/atomic_file.h"

namespace pw {

namespace {

// Mix with programs has no single dump kind, so the empty result sends parseItemFile to split it
// into its messages instead.
std::optional<DumpKind> dumpKindOfItem(ItemKind kind) {
  switch (kind) {
    case ItemKind::Program: return DumpKind::Program;
    case ItemKind::Mix: return DumpKind::Mix;
    case ItemKind::Effects: return DumpKind::Effects;
    case ItemKind::MixWithPrograms: return std::nullopt;
  }
  // Reached only for a value outside the enum's named kinds.
  return std::nullopt;
}

// Drops trailing blanks and zero bytes alike, so "ABC  \0\0" becomes "ABC".
std::string trimmedRight(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
  return s;
}

}  // namespace

FileRead<Bytes> parseItemFile(ItemKind kind, ByteView bytes, const std::string& name) {
  const FileKindInfo& info = fileKindInfo(itemFileKind(kind));
  // The length is checked before the content, so a file of the wrong length is refused with its
  // byte count and the kind's.
  if (bytes.size() != info.length)
    return FileRead<Bytes>::refused(name + ": it has " + std::to_string(bytes.size()) + " bytes, a " +
                                    std::string(info.name) + " file has " + std::to_string(info.length));
  if (auto dumpKind = dumpKindOfItem(kind)) {
    if (auto why = whyNotDumpOfKind(*dumpKind, bytes))
      return FileRead<Bytes>::refused(name + ": not a " + std::string(info.name) + " file: " + *why);
  } else if (auto unit = Split_MixWithPrograms(bytes, name); !unit) {
    return FileRead<Bytes>::refused(unit.reason);
  }
  return FileRead<Bytes>::accepted(Bytes(bytes.begin(), bytes.end()));
}

FileRead<Bytes> Load_ItemFile(ItemKind kind, const std::filesystem::path& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return FileRead<Bytes>::refused(path.string() + ": cannot be read (" + ec.message() + ")");
  const std::size_t want = itemFileLength(kind);
  if (size != want)
    return FileRead<Bytes>::refused(path.string() + ": it has " + std::to_string(size) + " bytes, a " +
                                    std::string(fileKindInfo(itemFileKind(kind)).name) + " file has " +
                                    std::to_string(want));
  // Reading one byte past the expected length lets parseItemFile see, and refuse, a file that grew
  // after its size was taken.
  const FileRead<Bytes> bytes = readWholeFile(path, want + 1);
  if (!bytes) return bytes;
  return parseItemFile(kind, *bytes, path.string());
}

FileStatus Write_WholeFile(const std::filesystem::path& path, ByteView bytes) {
  return writeFileAtomically(path, bytes);
}

FileRead<Bytes> parseGlobalDataFile(ByteView bytes, const std::string& name) {
  if (auto why = whyNotDumpOfKind(DumpKind::Global, bytes))
    return FileRead<Bytes>::refused(name + ": not a " + std::string(fileKindInfo(FileKind::GlobalData).name) +
                                    " file: " + *why);
  return FileRead<Bytes>::accepted(Bytes(bytes.begin(), bytes.end()));
}

FileRead<Bytes> Load_GlobalDataFile(const std::filesystem::path& path) {
  // One byte more than a global dump tells a longer file apart without reading it whole.
  const FileRead<Bytes> bytes = readWholeFile(path, GlobalDumpLength + 1);
  if (!bytes) return bytes;
  return parseGlobalDataFile(*bytes, path.string());
}

std::string itemFileName(ItemKind kind, ByteView message) {
  switch (kind) {
    case ItemKind::Program: return trimmedRight(Program_Name(message));
    case ItemKind::Mix:
    case ItemKind::MixWithPrograms:
      // The name comes only from the first MixDumpLength bytes, the mix dump at the front of a mix
      // with programs. A shorter message gives an empty name rather than a read past its end.
      return message.size() >= MixDumpLength ? trimmedRight(Mix_Name(message.first(MixDumpLength))) : std::string{};
    // An effects dump carries no name, so the dialog gets no preset.
    case ItemKind::Effects: return {};
  }
  return {};
}

}  // namespace pw
