/*
 * Checks how a program record moves into and out of the gene pool. Set_Par copies one record into
 * a parent or Kid slot. Let_Par builds a program back from the Kid slot under the include
 * switches. Load_Parent unpacks bytes into a slot only when they form a complete program. Each
 * Sound's genes hold the mode as zero and copy fields 1 onward, and only Sound 0 carries the name
 * codes.
 */
#include "core/genetics/gene_pool.h"

#include <gtest/gtest.h>

#include "genetics_test_support.h"

namespace pw {
namespace {

using test::randomProgram;

TEST(GenePool, SetParLoadsFieldsAndTheNameIntoSoundOne) {
  std::mt19937 rng(3);
  const ProgramRecord record = randomProgram(rng);
  GenePool pool;
  Set_Par(pool, GeneSlot::Daddy, record);
  for (int s = 0; s < SoundCount; ++s) {
    // Set_Par stores 0 as the mode gene whatever the record held, so every Sound in the pool
    // counts as a normal Sound.
    EXPECT_EQ(pool.Genes.at(s, ModeField, GeneSlot::Daddy), 0);
    for (int f = 1; f < SoundFieldCount; ++f) EXPECT_EQ(pool.Genes.at(s, f, GeneSlot::Daddy), record.sound(s, f));
    for (int k = 0; k < ProgramNameLength; ++k)
      EXPECT_EQ(pool.Genes.at(s, FirstNameGene + k, GeneSlot::Daddy), s == 0 ? record.NameCodes[k] : 0);
  }
  // Filling the Daddy slot leaves the other slots as default-built, empty GeneVectors.
  EXPECT_EQ(pool.Genes.of(GeneSlot::Mommy, 0), GeneVector{});
  EXPECT_EQ(pool.Genes.of(GeneSlot::Kid, 0), GeneVector{});
}

TEST(GenePool, LetParMakesNormalSoundsAndTakesTheNameOfTheLastIncludedSound) {
  std::mt19937 rng(4);
  ProgramRecord record = randomProgram(rng);
  record.sound(2, ModeField) = 1;
  GenePool pool;
  Set_Par(pool, GeneSlot::Kid, record);
  // Each Sound's name genes get 33 + s, so the code in the output tells which Sound's name Let_Par
  // took: Sound 0 gives 33 and Sound 3 gives 36.
  for (int s = 0; s < SoundCount; ++s)
    for (int k = 0; k < ProgramNameLength; ++k)
      pool.Genes.of(GeneSlot::Kid, s)[static_cast<std::size_t>(FirstNameGene + k)] = static_cast<std::int16_t>(33 + s);

  struct Case {
    std::array<bool, SoundCount> excluded;
    std::int16_t nameCode;  // -1: the codes stay as they were
  };
  // A true entry in SndInc leaves that Sound out. With nothing excluded, the last included Sound
  // is 3, giving 36. Excluding 2 and 3 leaves Sound 1, giving 34. Excluding 1 to 3 leaves Sound 0,
  // giving 33. With all excluded there is no Sound to take a name from, so the record's own codes
  // stay.
  for (const Case& c : {Case{{false, false, false, false}, 36}, Case{{false, false, true, true}, 34},
                        Case{{false, true, true, true}, 33}, Case{{true, true, true, true}, -1}}) {
    GeneSwitches switches;
    switches.SndInc = c.excluded;
    ProgramRecord out = record;
    Let_Par(pool, switches, out);
    for (int s = 0; s < SoundCount; ++s) {
      // The record had mode 1 in Sound 2, yet Let_Par writes 0 for every Sound; the other fields
      // come back as they were.
      EXPECT_EQ(out.sound(s, ModeField), 0);
      for (int f = 1; f < SoundFieldCount; ++f) EXPECT_EQ(out.sound(s, f), record.sound(s, f));
    }
    if (c.nameCode < 0) {
      EXPECT_EQ(out.NameCodes, record.NameCodes);
    } else {
      for (auto code : out.NameCodes) EXPECT_EQ(code, c.nameCode);
      // ProgramName is rebuilt as ten characters, each one its code plus 32.
      EXPECT_EQ(out.ProgramName, std::string(10, static_cast<char>(c.nameCode + 32)));
    }
  }
}

TEST(GenePool, LoadParentRefusesAnIncompleteProgram) {
  GenePool pool;
  ProgramRecord decoded;
  std::mt19937 rng(5);
  const Bytes program = test::packed(randomProgram(rng));
  // A prefix of the packed program is refused and leaves the Mommy genes empty. The full program
  // is accepted, and the decoded record, pool.Mommy and name gene 0 then agree.
  EXPECT_FALSE(Load_Parent(pool, GeneSlot::Mommy, ByteView(program).first(407), decoded));
  EXPECT_EQ(pool.Genes.of(GeneSlot::Mommy, 0), GeneVector{});
  EXPECT_TRUE(Load_Parent(pool, GeneSlot::Mommy, program, decoded));
  EXPECT_EQ(pool.Mommy.NameCodes, decoded.NameCodes);
  EXPECT_EQ(pool.Genes.at(0, FirstNameGene, GeneSlot::Mommy), decoded.NameCodes[0]);
}

}  // namespace
}  // namespace pw
