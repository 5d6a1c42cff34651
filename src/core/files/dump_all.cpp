/*
 * Finds the program, effects, mix and global blocks of a file, reads them as checked records, and
 * joins bank slots back into one dump-all image. walkBlocks steps from offset 0, judging each
 * block by its opcode. findBlock turns to a header search when the walk finds no block of the
 * wanted kind. recordsAt cuts a block into fixed-length records and checks each one. parseDumpAll
 * needs four blocks of different kinds, while joinImage writes programs, effects, mixes, then
 * global.
 */
#include "core/files/dump_all.h"

namespace pw {

namespace {

// The kind is judged only by the opcode after the header; a position at or past the end of the
// file gives nothing.
std::optional<DumpKind> blockKindAt(ByteView file, std::size_t pos) {
  if (pos >= file.size()) return std::nullopt;
  auto op = opcodeOf(file.subspan(pos));
  if (!op) return std::nullopt;
  return dumpKindOfOpcode(*op);
}

std::string blockName(DumpKind kind) {
  return kind == DumpKind::Global ? "global data" : std::string(dumpKindName(kind)) + " bank";
}

// The records of the block at `offset`, each checked.
FileRead<std::vector<Bytes>> recordsAt(ByteView file, DumpKind kind, std::size_t offset, const std::string& name) {
  using Result = FileRead<std::vector<Bytes>>;
  const std::size_t length = dumpLength(kind);
  const std::size_t count = bankSlotCount(kind);
  // The first test keeps the subtraction from wrapping. E.g. a program bank at offset 100 of a
  // 52224-byte file is refused: 52124 < 52224.
  if (offset > file.size() || file.size() - offset < length * count)
    return Result::refused(name + ": the " + blockName(kind) + " that starts at offset " + std::to_string(offset) +
                           " runs past the end of the file");
  std::vector<Bytes> records;
  records.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = offset + i * length;
    const ByteView record = file.subspan(at, length);
    // The first bad record stops the read, and the reason gives its slot index and byte offset.
    if (auto why = whyNotDumpOfKind(kind, record))
      return Result::refused(name + ": " + std::string(dumpKindName(kind)) + " " + std::to_string(i) + " at offset " +
                             std::to_string(at) + " is not one: " + *why);
    records.emplace_back(record.begin(), record.end());
  }
  return Result::accepted(std::move(records));
}

// The header and the opcode are searched as one run, so a header followed by another kind's opcode
// is not taken; npos when absent.
std::size_t searchHeader(ByteView file, Byte opcode) {
  Bytes needle(QsHeader.begin(), QsHeader.end());
  needle.push_back(opcode);
  return findBytes(file, needle);
}

// Program and effects blocks may also begin with an edit dump. For mixes and global the fallback
// search repeats the user opcode.
Byte editOpcodeOf(DumpKind kind) {
  switch (kind) {
    case DumpKind::Program: return static_cast<Byte>(Opcode::EditProgramDump);
    case DumpKind::Effects: return static_cast<Byte>(Opcode::EditEffectsDump);
    default: return userOpcodeOf(kind);
  }
}

}  // namespace

std::span<const Bytes> BankSlots::of(DumpKind kind) const {
  switch (kind) {
    case DumpKind::Program: return programs;
    case DumpKind::Effects: return effects;
    case DumpKind::Mix: return mixes;
    // Global data has no bank slots.
    case DumpKind::Global: return {};
  }
  return {};
}

std::vector<FoundBlock> walkBlocks(ByteView file) {
  std::vector<FoundBlock> found;
  std::size_t pos = 0;
  // At most four steps, one per block of a dump-all. E.g. after a program bank at 0 the next step
  // looks at 52224.
  for (int step = 0; step < 4; ++step) {
    auto kind = blockKindAt(file, pos);
    if (!kind) break;
    const std::size_t length = bankBlockLength(*kind);
    // pos is below file.size() here, because blockKindAt returned a kind, so this subtraction
    // cannot wrap.
    if (file.size() - pos < length) break;
    // Index 5 is the opcode, right after the five header bytes.
    found.push_back({*kind, pos, file[pos + 5]});
    pos += length;
  }
  return found;
}

std::optional<std::size_t> findBlock(ByteView file, DumpKind kind) {
  // A block found by the walk wins. The header search only runs when the walk has no block of this
  // kind.
  for (const FoundBlock& b : walkBlocks(file))
    if (b.kind == kind) return b.offset;
  for (Byte opcode : {userOpcodeOf(kind), editOpcodeOf(kind)})
    if (std::size_t at = searchHeader(file, opcode); at != npos) return at;
  return std::nullopt;
}

FileRead<std::vector<Bytes>> readBlock(ByteView file, DumpKind kind, const std::string& name) {
  auto offset = findBlock(file, kind);
  if (!offset)
    return FileRead<std::vector<Bytes>>::refused(name + ": it holds no " + blockName(kind) + " (no " +
                                                 std::string(dumpKindName(kind)) + " message found)");
  return recordsAt(file, kind, *offset, name);
}

FileRead<DumpAllContents> parseDumpAll(ByteView file, const std::string& name) {
  using Result = FileRead<DumpAllContents>;
  // A file of any other length is refused before any walking.
  if (file.size() != DumpAllLength)
    return Result::refused(name + ": it has " + std::to_string(file.size()) + " bytes, a dump-all file has " +
                           std::to_string(DumpAllLength));
  const auto blocks = walkBlocks(file);
  DumpAllContents out;
  // Indexed by DumpKind's value, so each kind must map into 0..3.
  bool seen[4] = {};
  std::size_t end = 0;
  for (const FoundBlock& b : blocks) {
    auto& flag = seen[static_cast<int>(b.kind)];
    // A repeated kind is refused at its offset, even if its records are valid.
    if (flag)
      return Result::refused(name + ": a second " + blockName(b.kind) + " at offset " + std::to_string(b.offset));
    flag = true;
    auto records = recordsAt(file, b.kind, b.offset, name);
    if (!records) return Result::refused(records.reason);
    switch (b.kind) {
      case DumpKind::Program: out.programs = std::move(*records); break;
      case DumpKind::Effects: out.effects = std::move(*records); break;
      case DumpKind::Mix: out.mixes = std::move(*records); break;
      // A global block holds one record, so the front is its whole dump.
      case DumpKind::Global: out.global = std::move(records->front()); break;
    }
    // The end of the last accepted block, named when fewer than four blocks are found.
    end = b.offset + bankBlockLength(b.kind);
  }
  // The walk stopped early. With a 79479-byte file and four different kinds, the blocks fill the
  // file exactly.
  if (blocks.size() < 4)
    return Result::refused(name + ": no program, effects, mix or global block starts at offset " + std::to_string(end));
  return Result::accepted(std::move(out));
}

namespace {

std::optional<Bytes> joinImage(const BankSlots& slots, ByteView global, bool readdressSlots) {
  // The global data must be a complete dump too, or no image is made.
  if (whyNotDumpOfKind(DumpKind::Global, global)) return std::nullopt;
  Bytes image;
  image.reserve(DumpAllLength);
  for (DumpKind kind : {DumpKind::Program, DumpKind::Effects, DumpKind::Mix}) {
    const auto records = slots.of(kind);
    // Each bank must hold its full count: 128 programs, 128 effects, 100 mixes.
    if (records.size() != bankSlotCount(kind)) return std::nullopt;
    for (std::size_t s = 0; s < records.size(); ++s) {
      if (whyNotDumpOfKind(kind, records[s])) return std::nullopt;
      // The slot index is passed as the number, so the fifth program slot is written as number 4.
      if (readdressSlots)
        append(image, readdress(records[s], userOpcodeOf(kind), static_cast<Byte>(s)));
      else
        append(image, records[s]);
    }
  }
  append(image, global);
  return image;
}

}  // namespace

std::optional<Bytes> buildDumpAllImage(const BankSlots& slots, ByteView global) {
  return joinImage(slots, global, true);
}

std::optional<Bytes> concatDumpAllImage(const BankSlots& slots, ByteView global) {
  return joinImage(slots, global, false);
}

}  // namespace pw
