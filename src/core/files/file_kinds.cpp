/*
 * Keeps the table of every file kind with its extension, exact length and record length. Kinds are
 * derived from a file's name and length. fileKindOf checks the table twice, library extensions
 * first, then exact lengths. The DumpKind helpers give slot counts, block lengths and the opcode a
 * bank save writes. whyNotDumpOfKind checks one message in a fixed order and returns the first
 * reason that fails.
 */
#include "core/files/file_kinds.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace pw {

namespace {

// Entries follow FileKind's order, because fileKindInfo indexes this array by the enum's value;
// reordering one without the other breaks the lookup. A length of 0 marks a library.
constexpr std::array<FileKindInfo, FileKindCount> Kinds{{
    {.kind = FileKind::SingleProgram,
     .name = "single program",
     .extension = "qsp",
     .length = ProgramDumpLength,
     .recordLength = ProgramDumpLength,
     .dumpKind = DumpKind::Program},
    {.kind = FileKind::SingleMix,
     .name = "single mix",
     .extension = "qsm",
     .length = MixDumpLength,
     .recordLength = MixDumpLength,
     .dumpKind = DumpKind::Mix},
    {.kind = FileKind::SingleEffects,
     .name = "single effects",
     .extension = "qfx",
     .length = EffectsDumpLength,
     .recordLength = EffectsDumpLength,
     .dumpKind = DumpKind::Effects},
    {.kind = FileKind::MixWithPrograms,
     .name = "mix with programs",
     .extension = "qmp",
     .length = MixWithProgramsLength,
     .recordLength = MixWithProgramsLength,
     .dumpKind = std::nullopt},
    {.kind = FileKind::ProgramBank,
     .name = "program bank",
     .extension = "qbp",
     .length = ProgramBankLength,
     .recordLength = ProgramDumpLength,
     .dumpKind = DumpKind::Program},
    {.kind = FileKind::MixBank,
     .name = "mix bank",
     .extension = "qbm",
     .length = MixBankLength,
     .recordLength = MixDumpLength,
     .dumpKind = DumpKind::Mix},
    {.kind = FileKind::EffectsBank,
     .name = "effects bank",
     .extension = "bfx",
     .length = EffectsBankLength,
     .recordLength = EffectsDumpLength,
     .dumpKind = DumpKind::Effects},
    {.kind = FileKind::DumpAll,
     .name = "dump-all",
     .extension = "_qs",
     .length = DumpAllLength,
     .recordLength = DumpAllLength,
     .dumpKind = std::nullopt},
    {.kind = FileKind::ProgramLibrary,
     .name = "program library",
     .extension = "qlp",
     .length = 0,
     .recordLength = ProgramDumpLength,
     .dumpKind = DumpKind::Program},
    {.kind = FileKind::MixLibrary,
     .name = "mix library",
     .extension = "qlm",
     .length = 0,
     .recordLength = MixDumpLength,
     .dumpKind = DumpKind::Mix},
    {.kind = FileKind::EffectsLibrary,
     .name = "effects library",
     .extension = "lfx",
     .length = 0,
     .recordLength = EffectsLibraryRecordLength,
     .dumpKind = DumpKind::Effects},
    {.kind = FileKind::SoundLibrary,
     .name = "sound library",
     .extension = "qls",
     .length = 0,
     .recordLength = SoundLibraryRecordLength,
     .dumpKind = std::nullopt},
    {.kind = FileKind::GlobalData,
     .name = "global data",
     .extension = "syx",
     .length = GlobalDumpLength,
     .recordLength = GlobalDumpLength,
     .dumpKind = DumpKind::Global},
}};

std::string lower(std::string_view s) {
  std::string out(s);
  // Goes through unsigned char because std::tolower is undefined for negative char values.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

const FileKindInfo& fileKindInfo(FileKind kind) { return Kinds[static_cast<std::size_t>(kind)]; }

std::span<const FileKindInfo> allFileKinds() { return Kinds; }

std::string lowerExtension(const std::filesystem::path& path) {
  // path::extension keeps the dot: "Bank.QBP" gives ".QBP", which is returned as "qbp".
  std::string ext = path.extension().string();
  if (!ext.empty() && ext.front() == '.') ext.erase(0, 1);
  return lower(ext);
}

bool nameEndsWith(const std::filesystem::path& path, std::string_view ending) {
  const std::string name = lower(path.filename().string());
  const std::string end = lower(ending);
  // The tail is compared only when the name is long enough; "a.QLP" ends with both ".qlp" and
  // "qlp".
  return name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
}

std::optional<FileKind> fileKindOf(const std::filesystem::path& name, std::size_t length) {
  const std::string ext = lowerExtension(name);
  // Library extensions come first, so a 52224-byte ".qlp" file is a program library, not a program
  // bank.
  for (const auto& k : Kinds)
    if (k.length == 0 && ext == k.extension) return k.kind;
  // Otherwise the exact length decides, whatever the extension: 166 bytes is a single mix.
  for (const auto& k : Kinds)
    if (k.length == length) return k.kind;
  return std::nullopt;
}

std::size_t itemFileLength(ItemKind kind) { return fileKindInfo(itemFileKind(kind)).length; }

FileKind itemFileKind(ItemKind kind) {
  switch (kind) {
    case ItemKind::Program: return FileKind::SingleProgram;
    case ItemKind::Mix: return FileKind::SingleMix;
    case ItemKind::Effects: return FileKind::SingleEffects;
    case ItemKind::MixWithPrograms: return FileKind::MixWithPrograms;
  }
  // Fallback for a value outside the enum.
  return FileKind::SingleProgram;
}

DumpKind dumpKindOfBank(BankKind kind) {
  switch (kind) {
    case BankKind::Mixes: return DumpKind::Mix;
    case BankKind::Effects: return DumpKind::Effects;
    // Programs and All both give program records.
    default: return DumpKind::Program;
  }
}

BankKind bankKindOfDump(DumpKind kind) {
  switch (kind) {
    case DumpKind::Mix: return BankKind::Mixes;
    case DumpKind::Effects: return BankKind::Effects;
    default: return BankKind::Programs;
  }
}

// E.g. mixes: 100 slots × 166 = 16600; global: 1 × 31.
std::size_t bankBlockLength(DumpKind kind) { return bankSlotCount(kind) * dumpLength(kind); }

std::size_t bankSlotCount(DumpKind kind) {
  switch (kind) {
    case DumpKind::Program: return ProgramSlots;
    case DumpKind::Mix: return MixSlots;
    case DumpKind::Effects: return EffectsSlots;
    case DumpKind::Global: return 1;
  }
  return 0;
}

bool isOpcodeOfKind(DumpKind kind, Byte opcode) {
  // Several opcodes can map to one kind, so the catalogue is asked rather than userOpcodeOf.
  auto k = dumpKindOfOpcode(opcode);
  return k && *k == kind;
}

std::optional<std::string> whyNotDumpOfKind(DumpKind kind, ByteView m) {
  // Built only when a reason is returned: "an effects dump" but "a program dump".
  const auto what = [kind] {
    return std::string(kind == DumpKind::Effects ? "an " : "a ") + std::string(dumpKindName(kind)) + " dump";
  };
  // The order matters, because each reason assumes the earlier checks passed: header, opcode,
  // length, data bytes, final F7.
  if (!hasQsHeader(m)) return "it does not start with the QS header F0 00 00 0E 0E";
  // Index 5 is read next, so a message of only the header stops here.
  if (m.size() < 6) return "it ends after the QS header";
  if (!isOpcodeOfKind(kind, m[5])) return "its opcode " + hexSpaced(m.subspan(5, 1)) + " is not that of " + what();
  if (m.size() != dumpLength(kind))
    return "it has " + std::to_string(m.size()) + " bytes, " + what() + " has " + std::to_string(dumpLength(kind));
  // Scans from the opcode up to, but not including, the last byte. A hit at is reported as byte at
  // + 6 counted from 1. E.g. at 0 is the opcode, byte 6.
  if (const std::size_t at = findStatusByte(m.subspan(5, m.size() - 6)); at != npos)
    return "its byte " + std::to_string(at + 6) + " is " + hexSpaced(m.subspan(at + 5, 1)) + ", not a data byte";
  // The final byte was left out of the scan above, so it is checked here on its own.
  if (m.back() != 0xF7) return "it does not end with F7";
  return std::nullopt;
}

Byte userOpcodeOf(DumpKind kind) {
  switch (kind) {
    case DumpKind::Program: return static_cast<Byte>(Opcode::UserProgramDump);
    case DumpKind::Mix: return static_cast<Byte>(Opcode::MixDump);
    case DumpKind::Effects: return static_cast<Byte>(Opcode::UserEffectsDump);
    case DumpKind::Global: return static_cast<Byte>(Opcode::GlobalDump);
  }
  return 0;
}

std::string_view dumpKindName(DumpKind kind) {
  switch (kind) {
    case DumpKind::Program: return "program";
    case DumpKind::Mix: return "mix";
    case DumpKind::Effects: return "effects";
    case DumpKind::Global: return "global";
  }
  return "";
}

}  // namespace pw
