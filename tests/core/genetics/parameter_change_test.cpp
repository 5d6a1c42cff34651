/*
 * Tests Change_MomParameter, which sets one Sound field to one value in every Mommy program and
 * returns one offspring per program, in order. Change holds the gene pool, the decoded record and
 * the model tables the call works on, so each test starts from fresh state. The cases cover which
 * Sounds are touched, how out-of-range values are clamped, which programs pass through unchanged
 * and which fields may be changed at all. They also check the refusal text when no Mommy is
 * chosen.
 */
#include "core/genetics/parameter_change.h"

#include <gtest/gtest.h>

#include "genetics_test_support.h"

namespace pw {
namespace {

using test::packed;
using test::stableProgram;
using test::unpacked;

struct Change {
  GenePool pool;
  ProgramRecord decoded;
  GeneticsContext context{.tables = test::realTables(), .qsModel = 0};
  // The default switches include every Sound: later cases expect the field changed in all four
  // Sounds.
  std::vector<Offspring> run(const std::vector<Bytes>& mommies, int field, int value,
                             const GeneSwitches& switches = {}) {
    return Change_MomParameter(pool, mommies, field, value, switches, context, decoded);
  }
};

TEST(ParameterChange, SetsTheFieldInEveryIncludedSoundOfEveryMommy) {
  std::mt19937 rng(1);
  std::vector<ProgramRecord> records;
  std::vector<Bytes> mommies;
  for (int i = 0; i < 5; ++i) {
    records.push_back(stableProgram(rng));
    mommies.push_back(packed(records.back()));
  }
  GeneSwitches switches;
  // SndInc true leaves Sound 2 out, so field 18 becomes 42 in Sounds 0, 1 and 3 only. Every other
  // field, the name codes and the offspring name still match the source program.
  switches.SndInc[2] = true;
  Change change;
  const auto kids = change.run(mommies, 18, 42, switches);
  ASSERT_EQ(kids.size(), mommies.size());
  for (std::size_t i = 0; i < kids.size(); ++i) {
    const ProgramRecord kid = unpacked(kids[i].program);
    EXPECT_EQ(kids[i].name, Program_Name(mommies[i]));
    EXPECT_EQ(kid.NameCodes, records[i].NameCodes);
    for (int s = 0; s < SoundCount; ++s)
      for (int f = 0; f < SoundFieldCount; ++f)
        EXPECT_EQ(kid.sound(s, f), f == 18 && s != 2 ? 42 : records[i].sound(s, f)) << "Sound " << s << " field " << f;
  }
  // Change_MomParameter leaves the last program it processed (the fifth) in decoded; it has no
  // excluded Sound 0, so its field 18 reads 42.
  EXPECT_EQ(change.decoded.sound(0, 18), 42);  // the last program processed stays decoded
}

TEST(ParameterChange, ValuesBeyondTheFieldAreBroughtIntoRange) {
  std::mt19937 rng(2);
  const Bytes mommy = packed(stableProgram(rng));
  struct Case {
    int field, value, expected;
  };
  // Each value is clamped into that field's own range. For example, field 3 takes 127 down to 99
  // and -20 up to 0, field 8 takes -99 up to -24, and field 17 takes 3 down to 2.
  for (const Case& c : {Case{3, 127, 99}, Case{3, -20, 0}, Case{17, 3, 2}, Case{8, -99, -24}, Case{9, 120, 99},
                        Case{120, 5, 1}, Case{55, 7, 6}}) {
    Change change;
    const auto kids = change.run({mommy}, c.field, c.value);
    ASSERT_EQ(kids.size(), 1u);
    const ProgramRecord kid = unpacked(kids[0].program);
    for (int s = 0; s < SoundCount; ++s) EXPECT_EQ(kid.sound(s, c.field), c.expected) << "field " << c.field;
  }
}

TEST(ParameterChange, DrumKitsAndIncompleteProgramsPassUnchanged) {
  std::mt19937 rng(3);
  std::vector<Bytes> mommies;
  // Each of these programs has a drum kit at a different Sound index. All four pass through
  // unchanged, as do the empty slot and the program cut by one byte. Only the final, normal
  // program gets field 3 set to 10.
  for (int drumSound = 0; drumSound < SoundCount; ++drumSound) {
    ProgramRecord record = stableProgram(rng);
    test::randomSound(rng, record, drumSound, true);
    mommies.push_back(packed(record));
  }
  mommies.push_back(Bytes{});  // an empty user-bank slot
  mommies.push_back(Bytes(mommies.front().begin(), mommies.front().end() - 1));
  const Bytes normal = packed(stableProgram(rng));
  mommies.push_back(normal);
  Change change;
  const auto kids = change.run(mommies, 3, 10);
  ASSERT_EQ(kids.size(), mommies.size());
  for (std::size_t i = 0; i + 1 < mommies.size(); ++i) {
    EXPECT_EQ(kids[i].program, mommies[i]) << i;
    EXPECT_EQ(kids[i].name, Program_Name(mommies[i])) << i;
  }
  // kids[4] comes from the empty slot, and its name is ten spaces.
  EXPECT_EQ(kids[4].name, std::string(10, ' '));
  EXPECT_NE(kids.back().program, normal);
  EXPECT_EQ(unpacked(kids.back().program).sound(3, 3), 10);
}

TEST(ParameterChange, ModeGroupAndWaveCannotBeChanged) {
  // Fields 0, 1, 2, 121 and -1 are refused, while 3, 18 and 120 are allowed. A run with a refused
  // field returns no offspring at all, not unchanged copies.
  for (int field : {0, 1, 2, 121, -1}) EXPECT_FALSE(Can_ChangeParameter(field)) << field;
  for (int field : {3, 18, 120}) EXPECT_TRUE(Can_ChangeParameter(field)) << field;
  std::mt19937 rng(4);
  Change change;
  EXPECT_TRUE(change.run({packed(stableProgram(rng))}, 1, 5).empty());
}

TEST(ParameterChange, NeedsAMommy) {
  // An empty list is refused with NoMommyText, but a single slot, even an empty one, gives no
  // refusal.
  EXPECT_EQ(ParameterChange_Refusal({}), NoMommyText);
  const std::vector<Bytes> one{Bytes{}};
  EXPECT_EQ(ParameterChange_Refusal(one), "");
}

}  // namespace
}  // namespace pw
