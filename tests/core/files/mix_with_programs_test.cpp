// A mix with its programs and effects: a whole unit splits and builds back to the same bytes; a cut-off file or one
// that holds fewer programs or no effects gives what it has and names what it lacks; bytes that are not such a
// file are refused.
#include <gtest/gtest.h>

#include "core/files/mix_with_programs.h"
#include "files_test_support.h"

namespace pw::test {
namespace {

// Builds a whole unit: mix number 100 named "Loader Mix", one program per channel named "Chan 1"
// onward with numbers 1 and up, and one effects dump.
MixWithPrograms sampleUnit() {
  MixWithPrograms unit;
  unit.mix = namedMix("Loader Mix", 100);
  for (std::size_t c = 0; c < unit.programs.size(); ++c) {
    unit.programs[c] = namedProgram("Chan " + std::to_string(c + 1), static_cast<Byte>(c + 1), 0x02);
  }
  unit.effects = markedEffects(0x42, 0, 0x08);
  return unit;
}

// Building, salvaging and building again must give the same bytes, and a whole unit must salvage
// as complete.
TEST(MixWithPrograms, AWholeUnitSplitsAndBuildsBackBitForBit) {
  const Bytes bytes = Build_MixWithPrograms(sampleUnit());
  ASSERT_EQ(bytes.size(), MixWithProgramsLength);
  const FileRead<PartialMixWithPrograms> read = Salvage_MixWithPrograms(bytes, "unit.qmp");
  ASSERT_TRUE(read) << read.reason;
  EXPECT_TRUE(read->complete());
  // Salvaged parts are optionals. They are unwrapped here only after complete() has been checked,
  // so every program and the effects are present.
  MixWithPrograms again{.mix = read->mix, .programs = {}, .effects = *read->effects};
  for (std::size_t c = 0; c < again.programs.size(); ++c) again.programs[c] = *read->programs[c];
  EXPECT_EQ(Build_MixWithPrograms(again), bytes);
}

// One cut point for the parameterized test: the unit is truncated to keep bytes and the salvage is
// compared against these expectations.
struct CutCase {
  const char* name;
  std::size_t keep;         // bytes kept from the whole unit
  int programs;             // complete programs expected
  bool effects;             // effects expected
  const char* missingText;  // what the user is told
};

class CutOffUnit : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutOffUnit, GivesWhatItHoldsAndNamesTheRest) {
  const CutCase& c = GetParam();
  Bytes bytes = Build_MixWithPrograms(sampleUnit());
  // Cuts a whole unit short; the salvage must still succeed, since the mix is intact.
  bytes.resize(c.keep);
  const FileRead<PartialMixWithPrograms> read = Salvage_MixWithPrograms(bytes, "cut.qmp");
  ASSERT_TRUE(read) << read.reason;
  EXPECT_EQ(read->mix, sampleUnit().mix);
  // Channels below c.programs must hold a program, and every later channel none.
  for (int channel = 0; channel < 16; ++channel) {
    EXPECT_EQ(read->programs[static_cast<std::size_t>(channel)].has_value(), channel < c.programs) << channel;
  }
  EXPECT_EQ(read->effects.has_value(), c.effects);
  EXPECT_EQ(read->missingText("cut.qmp"), c.missingText);
}

// Worked cuts. Keeping MixDumpLength + 11 * ProgramDumpLength + 100 bytes leaves 11 whole programs
// and part of the 12th, so channels 12..16 and the effects are missing. Ten bytes short of the
// whole length breaks only the effects. Keeping just the mix loses all 16 channels. The lambda
// names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Files, CutOffUnit,
    ::testing::Values(
        CutCase{"inside_program_12", MixDumpLength + 11 * ProgramDumpLength + 100, 11, false,
                "cut.qmp: the programs of channels 12..16 and the effects are missing; the rest is loaded."},
        CutCase{"inside_the_effects", MixWithProgramsLength - 10, 16, false,
                "cut.qmp: the effects are missing; the rest is loaded."},
        CutCase{"only_the_mix", MixDumpLength, 0, false,
                "cut.qmp: the programs of channels 1..16 and the effects are missing; the rest is loaded."}),
    [](const auto& info) { return std::string(info.param.name); });

// Only 15 programs are followed by the effects. The effects are still recognized after the short
// program run, and only channel 16 is reported missing.
TEST(MixWithPrograms, AFileWithFewerProgramsKeepsItsEffects) {
  MixWithPrograms unit = sampleUnit();
  Bytes bytes = unit.mix;
  for (std::size_t c = 0; c < 15; ++c) append(bytes, unit.programs[c]);
  append(bytes, unit.effects);
  const FileRead<PartialMixWithPrograms> read = Salvage_MixWithPrograms(bytes, "short.qmp");
  ASSERT_TRUE(read) << read.reason;
  EXPECT_TRUE(read->programs[14].has_value());
  EXPECT_FALSE(read->programs[15].has_value());
  EXPECT_EQ(read->effects, unit.effects);
  EXPECT_EQ(read->missingText("short.qmp"), "short.qmp: the programs of channel 16 are missing; the rest is loaded.");
}

// Bytes that do not start with a mix, 40 spaces, and three stray bytes between the mix and the
// first program are all refused rather than salvaged.
TEST(MixWithPrograms, BytesThatAreNoSuchFileAreRefused) {
  const Bytes unit = Build_MixWithPrograms(sampleUnit());
  EXPECT_FALSE(Salvage_MixWithPrograms(Bytes(unit.begin() + MixDumpLength, unit.end()), "x"));  // no mix first
  EXPECT_FALSE(Salvage_MixWithPrograms(Bytes(40, 0x20), "x"));
  Bytes trailing = unit;
  trailing.insert(trailing.begin() + MixDumpLength, {0x01, 0x02, 0x03});
  EXPECT_FALSE(Salvage_MixWithPrograms(trailing, "x"));
}

}  // namespace
}  // namespace pw::test
