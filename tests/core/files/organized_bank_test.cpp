/*
 * Checks how a destination bank is organized. fillWithDefaults pads a list of programs or mixes up
 * to a whole bank with default dumps numbered by position. organizedContent concatenates items and
 * renumbers each by its index. The resulting bytes, saved as a .qbp file, load back through the
 * program bank loader. defaultItemName and organizerLine give the texts shown for defaults and
 * list lines.
 */
#include <gtest/gtest.h>

#include "core/files/bank_file.h"
#include "core/files/library_file.h"
#include "core/files/organized_bank.h"
#include "files_test_support.h"
#include "support/test_paths.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

TEST(OrganizedBank, FillingCompletesABankOfRenumberedDefaults) {
  auto items = test::programList(10);
  // 10 programs plus 118 defaults make a 128-program bank, and the return value is the count
  // added.
  EXPECT_EQ(fillWithDefaults(DumpKind::Program, items), 118u);
  ASSERT_EQ(items.size(), 128u);
  // Byte 6 holds the number, so the first filler takes its position, 10. From byte 7 on it is the
  // default program unchanged.
  EXPECT_EQ(items[10][6], 10);
  EXPECT_TRUE(std::equal(items[127].begin() + 7, items[127].end(), DefaultProgramDump().begin() + 7));
  // A bank that is already full gains nothing.
  EXPECT_EQ(fillWithDefaults(DumpKind::Program, items), 0u);

  std::vector<Bytes> mixes;
  EXPECT_EQ(fillWithDefaults(DumpKind::Mix, mixes), 100u);
  std::vector<Bytes> effects;
  // Effects are not padded at all, even from an empty list, while an empty mix list gains all 100
  // mixes.
  EXPECT_EQ(fillWithDefaults(DumpKind::Effects, effects), 0u);
  EXPECT_EQ(defaultItemName(DumpKind::Program), "IniProgram");
  EXPECT_EQ(defaultItemName(DumpKind::Mix), "InitialMix");
}

TEST(OrganizedBank, ContentIsNumberedByPosition) {
  struct Case {
    const char* name;
    DumpKind kind;
    std::size_t items;
  } cases[] = {
      {"128 programs", DumpKind::Program, 128},
      {"127 programs", DumpKind::Program, 127},
      {"100 mixes", DumpKind::Mix, 100},
      {"99 mixes", DumpKind::Mix, 99},
  };
  // Every item carries the same number (77 or 3), so the content must overwrite byte 5 with the
  // user opcode and byte 6 with the index. Partial counts such as 127 and 99 are not padded: the
  // size stays items times the dump length.
  for (const auto& c : cases) {
    std::vector<Bytes> items;
    for (std::size_t i = 0; i < c.items; ++i)
      items.push_back(c.kind == DumpKind::Program ? test::namedProgram("P", 77, 0x02) : test::namedMix("M", 3));
    const Bytes content = organizedContent(c.kind, items);
    const std::size_t length = dumpLength(c.kind);
    ASSERT_EQ(content.size(), c.items * length) << c.name;
    for (std::size_t i = 0; i < c.items; ++i) {
      ASSERT_EQ(content[i * length + 5], userOpcodeOf(c.kind)) << c.name;
      ASSERT_EQ(content[i * length + 6], i) << c.name;
    }
  }
}

TEST(OrganizedBank, ASavedDestinationLoadsAsABank) {
  const fs::path dir = test::freshTempDir("organize");
  auto items = test::programList(3);
  // Three named programs padded to a bank, so position 3 onward must load as the default program.
  fillWithDefaults(DumpKind::Program, items);
  test::writeFile(dir / "dest.qbp", organizedContent(DumpKind::Program, items));
  BankTables tables(dir / "cache");
  ASSERT_TRUE(Load_ProgramBankFile(tables, dir / "dest.qbp", Bank(0)));
  EXPECT_EQ(tables.BankProgramNames(2, Bank(0)), "Prog 2    ");
  EXPECT_EQ(tables.BankProgramNames(3, Bank(0)), Program_Name(DefaultProgramDump()));
  // The number is padded to three digits and followed by two spaces before the name.
  EXPECT_EQ(organizerLine(7, "Prog 7    "), "007  Prog 7    ");
}

}  // namespace
}  // namespace pw
