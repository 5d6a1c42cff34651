/*
 * Reads and builds the bank cache file, one bank's programs, effects and mixes in the dump-all
 * layout. A file of any other length is refused outright. A block that cannot be read is filled
 * with its kind's default messages. The global part is never taken from the file but always
 * replaced by the default global dump, both on reading and on building an image.
 */
#include "core/files/bank_cache.h"

namespace pw {

FileRead<DumpAllContents> readBankCache(ByteView file, const std::string& name) {
  if (file.size() != DumpAllLength)
    return FileRead<DumpAllContents>::refused(name + ": it has " + std::to_string(file.size()) +
                                              " bytes, a bank cache has " + std::to_string(DumpAllLength));
  DumpAllContents contents;
  for (DumpKind kind : {DumpKind::Program, DumpKind::Effects, DumpKind::Mix}) {
    std::vector<Bytes>& slots = kind == DumpKind::Program   ? contents.programs
                                : kind == DumpKind::Effects ? contents.effects
                                                            : contents.mixes;
    // A damaged or missing block does not refuse the file; it only falls back to defaults for that
    // kind.
    if (FileRead<std::vector<Bytes>> records = readBlock(file, kind, name))
      slots = std::move(*records);
    else
      slots.assign(bankSlotCount(kind), defaultDump(kind));
  }
  // The file's own global data is ignored.
  contents.global = DefaultGlobalDump();
  return FileRead<DumpAllContents>::accepted(std::move(contents));
}

std::optional<Bytes> bankCacheImage(const BankSlots& slots) { return concatDumpAllImage(slots, DefaultGlobalDump()); }

std::size_t bankCacheOffset(DumpKind kind, int slot) {
  // The slot is not range-checked; the caller keeps it within the kind's bank.
  const auto s = static_cast<std::size_t>(slot);
  switch (kind) {
    case DumpKind::Program: return DumpAllProgramsOffset + ProgramDumpLength * s;
    case DumpKind::Effects: return DumpAllEffectsOffset + EffectsDumpLength * s;
    case DumpKind::Mix: return DumpAllMixesOffset + MixDumpLength * s;
    case DumpKind::Global: return DumpAllGlobalOffset;
  }
  // Reached only for a DumpKind value outside the four named ones.
  return 0;
}

bool hasBankCacheLayout(ByteView file) {
  if (file.size() != DumpAllLength) return false;
  // Both the exact length and the exact order of the four blocks are required, so that an offset
  // from bankCacheOffset points at the record it names.
  const auto blocks = walkBlocks(file);
  return blocks.size() == 4 && blocks[0].kind == DumpKind::Program && blocks[1].kind == DumpKind::Effects &&
         blocks[2].kind == DumpKind::Mix && blocks[3].kind == DumpKind::Global;
}

}  // namespace pw
