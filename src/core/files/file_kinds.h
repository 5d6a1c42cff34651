#pragma once
// Every kind of file the librarian reads and writes, and how a kind is told: no file has a header of its own, so
// a kind is known by its exact length, by its extension or by the opcodes of the messages in it.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/program/sound_clipboard.h"
#include "core/program/sound_text.h"
#include "core/sysex/catalogue.h"
#include "core/util/bytes.h"

namespace pw {

// Blocks: a whole bank of one kind, and the dump-all image of all three banks and the global data.
inline constexpr std::size_t ProgramSlots = 128;
inline constexpr std::size_t EffectsSlots = 128;
inline constexpr std::size_t MixSlots = 100;
inline constexpr std::size_t ProgramBankLength = ProgramSlots * ProgramDumpLength;  // 52224
inline constexpr std::size_t EffectsBankLength = EffectsSlots * EffectsDumpLength;  // 10624
inline constexpr std::size_t MixBankLength = MixSlots * MixDumpLength;              // 16600
inline constexpr std::size_t DumpAllLength =
    ProgramBankLength + EffectsBankLength + MixBankLength + GlobalDumpLength;  // 79479

// Library records that carry a text in front of their data.
inline constexpr std::size_t EffectsDescriptionLength = 85;
inline constexpr std::size_t EffectsLibraryRecordLength = EffectsDescriptionLength + EffectsDumpLength;  // 168
// Sound library records are the sound clipboard's entries: SoundDescriptionLength (80) + SoundTextLength (160).
inline constexpr std::size_t SoundLibraryRecordLength = SoundDescriptionLength + SoundTextLength;  // 240

// The mix with the programs of its sixteen channels and its effects.
inline constexpr std::size_t MixWithProgramsLength =
    MixDumpLength + 16 * ProgramDumpLength + EffectsDumpLength;  // 6777

enum class FileKind {
  SingleProgram,    // .qsp (.syx), 408
  SingleMix,        // .qsm (.syx), 166
  SingleEffects,    // .qfx (.syx), 83
  MixWithPrograms,  // .qmp (.syx), 6777
  ProgramBank,      // .qbp .syx, 52224
  MixBank,          // .qbm .syx, 16600
  EffectsBank,      // .bfx .syx, 10624
  DumpAll,          // ._qs .syx, 79479
  ProgramLibrary,   // .qlp, n x 408
  MixLibrary,       // .qlm, n x 166
  EffectsLibrary,   // .lfx, n x 168 (description + effects dump)
  SoundLibrary,     // .qls, n x 240 (description + sound text)
  GlobalData,       // .syx, 31
};
inline constexpr int FileKindCount = 13;

struct FileKindInfo {
  FileKind kind;
  std::string_view name;               // "program bank"
  std::string_view extension;          // the kind's own extension without the dot: "qbp"
  std::size_t length = 0;              // exact length, or 0 for a library (any number of records)
  std::size_t recordLength = 0;        // one item's bytes in the file
  std::optional<DumpKind> dumpKind{};  // what its records carry (none for dump-all, mix-with-programs, sounds)
};

const FileKindInfo& fileKindInfo(FileKind kind);
std::span<const FileKindInfo> allFileKinds();

// The extension of a path, lower case, without the dot ("" when there is none).
std::string lowerExtension(const std::filesystem::path& path);
// True when the name ends in these characters, whatever their case ("qlp", ".qlp").
bool nameEndsWith(const std::filesystem::path& path, std::string_view ending);

// What a file of this name and length can only be: a library extension wins over a length (a 128-program ".qlp"
// is a library), then the exact lengths of the table, then the library extensions. Nothing when neither tells.
std::optional<FileKind> fileKindOf(const std::filesystem::path& name, std::size_t length);

// The kinds of the File menu's single-item commands (the numbers the windows use).
enum class ItemKind { Program = 0, Mix = 1, Effects = 2, MixWithPrograms = 99 };
std::size_t itemFileLength(ItemKind kind);
FileKind itemFileKind(ItemKind kind);

// The kinds of the bank commands: one bank of a kind, or all three from one dump-all file.
enum class BankKind { Programs = 0, Mixes = 1, Effects = 2, All = 4 };
// The kind of record a bank of this kind holds (Programs, Mixes, Effects only).
DumpKind dumpKindOfBank(BankKind kind);
// The bank kind whose files hold this kind of record (Global: Programs).
BankKind bankKindOfDump(DumpKind kind);
std::size_t bankBlockLength(DumpKind kind);  // 52224, 16600, 10624, 31 for the global block
std::size_t bankSlotCount(DumpKind kind);    // 128, 100, 128, 1

// True for the opcodes a reader takes for a record of this kind: 00/02 programs, 06/08 effects, 0E mixes, 0A.
bool isOpcodeOfKind(DumpKind kind, Byte opcode);
// A complete dump of this kind: QsHeader, an accepted opcode, exactly the kind's length, F7 last and no byte of
// 80 hexadecimal or more in between. Nothing when it is one; else why not ("it has 407 bytes").
std::optional<std::string> whyNotDumpOfKind(DumpKind kind, ByteView message);
// The opcode a bank save writes for the kind: 00, 0E, 06 (0A for global data).
Byte userOpcodeOf(DumpKind kind);
// "program", "mix", "effects", "global".
std::string_view dumpKindName(DumpKind kind);

}  // namespace pw
