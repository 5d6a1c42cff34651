#pragma once
// The dump-all image: a program bank, an effects bank, a mix bank and one global dump. This system writes them
// in that order; files from elsewhere may hold the four blocks in any order, so readers find blocks by their
// headers.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/files/file_kinds.h"
#include "core/util/bytes.h"
#include "core/util/file_status.h"

namespace pw {

// Offsets of the blocks in the layout this system writes.
inline constexpr std::size_t DumpAllProgramsOffset = 0;
inline constexpr std::size_t DumpAllEffectsOffset = ProgramBankLength;                       // 52224
inline constexpr std::size_t DumpAllMixesOffset = DumpAllEffectsOffset + EffectsBankLength;  // 62848
inline constexpr std::size_t DumpAllGlobalOffset = DumpAllMixesOffset + MixBankLength;       // 79448

// Slots of one bank, or of the dump-all manager's image: a read-only view whatever holds them.
struct BankSlots {
  std::span<const Bytes> programs;  // 128
  std::span<const Bytes> effects;   // 128
  std::span<const Bytes> mixes;     // 100
  std::span<const Bytes> of(DumpKind kind) const;
};

// A block found in a file.
struct FoundBlock {
  DumpKind kind = DumpKind::Program;
  std::size_t offset = 0;
  Byte opcode = 0;  // of its first message
};

// The block walk: from offset 0, up to four steps, each step looking at the message that starts there and
// stepping over the block it begins (52224, 10624, 16600 or 31 bytes). Stops at bytes that begin no block or at
// a block that runs past the end.
[[nodiscard]] std::vector<FoundBlock> walkBlocks(ByteView file);

// Where the block of a kind starts: by the walk when it finds one, else at the first occurrence of QsHeader with
// the kind's user opcode, else of its edit opcode (so a file whose blocks are not in step still loads as before).
[[nodiscard]] std::optional<std::size_t> findBlock(ByteView file, DumpKind kind);

// The block's records in slot order, after checking every one is a complete dump of the kind; `name` names the
// file in the reason.
FileRead<std::vector<Bytes>> readBlock(ByteView file, DumpKind kind, const std::string& name = "the file");

// Everything a dump-all file holds.
struct DumpAllContents {
  std::vector<Bytes> programs;  // 128
  std::vector<Bytes> effects;   // 128
  std::vector<Bytes> mixes;     // 100
  Bytes global;                 // 31
  BankSlots slots() const { return {programs, effects, mixes}; }
};

// A whole dump-all file: exactly 79479 bytes, four blocks in any order, each record a complete dump.
FileRead<DumpAllContents> parseDumpAll(ByteView file, const std::string& name = "the file");

// The image this system writes: programs, effects, mixes, global, each slot re-addressed as a user dump
// numbered by its slot (global as given). Nothing unless every slot holds a complete dump of its kind.
[[nodiscard]] std::optional<Bytes> buildDumpAllImage(const BankSlots& slots, ByteView global);

// The same layout with every slot exactly as held (the bank cache keeps messages as they were stored).
[[nodiscard]] std::optional<Bytes> concatDumpAllImage(const BankSlots& slots, ByteView global);

}  // namespace pw
