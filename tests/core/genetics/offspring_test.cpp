/*
 * Tests two offspring helpers. Parent_EntryText builds a parent slot's list text from its number
 * and the program name. Rename_Offspring repacks a program under a new ten-character name and
 * keeps every normal Sound and a drum kit as they were.
 */
#include "core/genetics/offspring_rename.h"
#include "core/genetics/parent_entry.h"

#include <gtest/gtest.h>

#include "genetics_test_support.h"

namespace pw {
namespace {

using test::packed;
using test::stableProgram;
using test::unpacked;

// Numbers are zero-padded to two digits but never cut, so 127 prints all three digits; an empty
// slot gives only the number and a space.
TEST(ParentEntry, TwoDigitNumbersBelowTenAndNoNameForAnEmptySlot) {
  std::mt19937 rng(1);
  ProgramRecord record = stableProgram(rng);
  record.NameCodes = {48, 73, 65, 78, 79, 0, 0, 0, 0, 0};  // "Piano     "
  const Bytes program = packed(record);
  EXPECT_EQ(Parent_EntryText(0, program), "00 Piano     ");
  EXPECT_EQ(Parent_EntryText(9, program), "09 Piano     ");
  EXPECT_EQ(Parent_EntryText(10, program), "10 Piano     ");
  EXPECT_EQ(Parent_EntryText(127, program), "127 Piano     ");
  EXPECT_EQ(Parent_EntryText(5, {}), "05 ");
}

TEST(RenameOffspring, NewNamePaddedOrCutAndEverythingElseKept) {
  std::mt19937 rng(2);
  ProgramRecord record = stableProgram(rng);
  // Making Sound 3 a drum kit checks that renaming keeps the drum parameters too; Clamp_Program
  // brings the random drum values into range before packing.
  test::randomSound(rng, record, 3, true);
  Clamp_Program(record, test::realTables());
  const Bytes program = packed(record);
  GenePool pool;
  ProgramRecord decoded;
  const GeneticsContext context{.tables = test::realTables(), .qsModel = 0};

  // A name shorter than ten characters is padded with spaces and a longer one is cut to ten; an
  // empty program gives no result at all.
  const auto shortName = Rename_Offspring(pool, program, "Kid", {}, context, decoded);
  ASSERT_TRUE(shortName);
  EXPECT_EQ(shortName->name, "Kid       ");
  EXPECT_EQ(Program_Name(shortName->program), "Kid       ");
  const ProgramRecord renamed = unpacked(shortName->program);
  const ProgramRecord original = unpacked(program);
  for (int s = 0; s < 3; ++s) EXPECT_EQ(renamed.SoundParams[s], original.SoundParams[s]);
  ASSERT_TRUE(renamed.isDrumKit(3));
  for (int d = 0; d < DrumCount; ++d) EXPECT_EQ(renamed.DrumParams[d][3], original.DrumParams[d][3]);

  const auto longName = Rename_Offspring(pool, program, "A Very Long Name", {}, context, decoded);
  ASSERT_TRUE(longName);
  EXPECT_EQ(longName->name, "A Very Lon");
  EXPECT_FALSE(Rename_Offspring(pool, Bytes{}, "X", {}, context, decoded));
}

}  // namespace
}  // namespace pw
