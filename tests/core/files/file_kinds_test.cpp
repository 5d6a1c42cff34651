/*
 * Tests how a file's kind is found from its name and length, the fixed block and record sizes, and
 * whyNotDumpOfKind. whyNotDumpOfKind returns no reason for a valid dump of a kind, and otherwise a
 * text naming the check that failed.
 */
#include <gtest/gtest.h>

#include "core/files/file_kinds.h"
#include "files_test_support.h"

namespace pw {
namespace {

// Library extensions (.qlp, .qlm, .lfx, .qls) decide the kind whatever the length, even 0, and in
// either letter case. Other names need an exact length, such as 408 for a program or 79479 for a
// dump-all, so a.syx of 52225 bytes and a.txt of 407 have no kind.
TEST(FileKinds, AreToldByExtensionForLibrariesThenByExactLength) {
  struct Case {
    const char* name;
    std::size_t length;
    std::optional<FileKind> kind;
  } cases[] = {
      {"a.qsp", 408, FileKind::SingleProgram},
      {"a.syx", 408, FileKind::SingleProgram},
      {"a.qsm", 166, FileKind::SingleMix},
      {"a.qfx", 83, FileKind::SingleEffects},
      {"a.qmp", 6777, FileKind::MixWithPrograms},
      {"a.syx", 52224, FileKind::ProgramBank},
      {"a.qbm", 16600, FileKind::MixBank},
      {"a.bfx", 10624, FileKind::EffectsBank},
      {"a._qs", 79479, FileKind::DumpAll},
      {"a.syx", 31, FileKind::GlobalData},
      {"a.QLP", 52224, FileKind::ProgramLibrary},
      {"a.qlp", 130 * 408, FileKind::ProgramLibrary},
      {"a.qlm", 0, FileKind::MixLibrary},
      {"a.lfx", 1680, FileKind::EffectsLibrary},
      {"a.qls", 2400, FileKind::SoundLibrary},
      {"a.syx", 52225, std::nullopt},
      {"a.txt", 407, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(fileKindOf(c.name, c.length), c.kind) << c.name << " " << c.length;
}

// The bank lengths are slot counts times dump sizes: 128 * 408, 128 * 83 and 100 * 166. The
// dump-all is their sum plus 31 bytes of global data, and an effects library record is an 85-byte
// description before an 83-byte dump, 168 in all.
TEST(FileKinds, BlockAndRecordSizesAddUp) {
  EXPECT_EQ(ProgramBankLength, 52224u);
  EXPECT_EQ(EffectsBankLength, 10624u);
  EXPECT_EQ(MixBankLength, 16600u);
  EXPECT_EQ(DumpAllLength, 79479u);
  EXPECT_EQ(MixWithProgramsLength, 6777u);
  EXPECT_EQ(EffectsLibraryRecordLength, 168u);
  EXPECT_EQ(SoundLibraryRecordLength, 240u);
}

TEST(FileKinds, ADumpOfAKindIsCheckedByHeaderOpcodeLengthDataBytesAndEnd) {
  const Bytes program = DefaultProgramDump();
  // Returns a copy of the message with the byte at one index replaced.
  auto with = [](Bytes m, std::size_t at, Byte b) {
    m[at] = b;
    return m;
  };
  struct Case {
    const char* name;
    DumpKind kind;
    Bytes message;
    const char* whyPart;  // nullptr: accepted
  } cases[] = {
      {"user program", DumpKind::Program, program, nullptr},
      {"edit program", DumpKind::Program, readdress(program, 0x02, 3), nullptr},
      {"edit effects", DumpKind::Effects, DefaultEffectsDump(), nullptr},
      {"mix", DumpKind::Mix, DefaultMixDump(), nullptr},
      {"global", DumpKind::Global, DefaultGlobalDump(), nullptr},
      {"mix as program", DumpKind::Program, DefaultMixDump(), "opcode 0E is not that of a program dump"},
      {"short", DumpKind::Program, Bytes(program.begin(), program.end() - 1), "407 bytes, a program dump has 408"},
      {"no header", DumpKind::Mix, with(DefaultMixDump(), 3, 0x0F), "does not start with the QS header"},
      {"status byte inside", DumpKind::Program, with(program, 200, 0xF0), "byte 201 is F0"},
      {"no F7", DumpKind::Effects, with(DefaultEffectsDump(), 82, 0x00), "does not end with F7"},
      {"empty", DumpKind::Global, Bytes{}, "does not start with the QS header"},
  };
  // Reported byte numbers count from 1: index 200 set to F0 is reported as byte 201.
  for (const auto& c : cases) {
    auto why = whyNotDumpOfKind(c.kind, c.message);
    if (!c.whyPart) {
      EXPECT_FALSE(why) << c.name << ": " << why.value_or("");
    } else {
      ASSERT_TRUE(why) << c.name;
      EXPECT_NE(why->find(c.whyPart), std::string::npos) << c.name << ": " << *why;
    }
  }
}

}  // namespace
}  // namespace pw
