/*
 * Checks the breeding of kid programs from a Mommy and a Daddy program. Family wraps both parents
 * in a gene pool and a genetics context, and breed returns KidCount offspring for the Mix, Morph
 * or Mutate method. GeneSwitches choose which sounds are bred and which genes apply. SeededRandom
 * gives repeatable draws, while ScriptedRandom feeds fixed values so single outcomes can be
 * traced. Some tests call Breed_Kid on the pool directly to inspect gene slots. Breeding_Refusal
 * decides, in a fixed order, whether breeding may start at all.
 */
#include "core/genetics/breeding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "genetics_test_support.h"

namespace pw {
namespace {

using test::Family;
using test::packed;
using test::ScriptedRandom;
using test::stableProgram;
using test::unpacked;
using test::withDetune;

// The three methods, iterated by several tests and picked as seed % 3 in the clamping test.
constexpr BreedMethod kMethods[] = {BreedMethod::Mix, BreedMethod::Morph, BreedMethod::Mutate};

// Two generators with seed 42 must give identical kids, names included. Seed 43 must change the
// program of more than 100 kids, so the seed really drives the draws.
TEST(Breeding, SameSeedSameKids) {
  std::mt19937 rng(1);
  const Bytes mommy = packed(stableProgram(rng));
  const Bytes daddy = packed(stableProgram(rng));
  for (BreedMethod method : {BreedMethod::Mix, BreedMethod::Mutate}) {
    GeneSwitches switches = withDetune();
    switches.RandomGene = true;
    SeededRandom first(42), second(42), other(43);
    const auto a = Family(mommy, daddy).breed(method, switches, first);
    const auto b = Family(mommy, daddy).breed(method, switches, second);
    const auto c = Family(mommy, daddy).breed(method, switches, other);
    ASSERT_EQ(a.size(), static_cast<std::size_t>(KidCount));
    for (int j = 0; j < KidCount; ++j) {
      EXPECT_EQ(a[j].program, b[j].program) << "kid " << j;
      EXPECT_EQ(a[j].name, b[j].name) << "kid " << j;
    }
    int differing = 0;
    for (int j = 0; j < KidCount; ++j) differing += a[j].program != c[j].program;
    EXPECT_GT(differing, 100);
  }
}

// Whatever the method and whether RandomGene is on, identical parents leave nothing to choose.
// Every kid must equal the parent byte for byte and carry its name. withDetune keeps fields 8 and
// 9, which would otherwise be zeroed.
TEST(Breeding, IdenticalParentsGiveThatParent) {
  std::mt19937 rng(2);
  for (int round = 0; round < 5; ++round) {
    const Bytes parent = packed(stableProgram(rng));
    for (BreedMethod method : kMethods) {
      GeneSwitches switches = withDetune();
      switches.RandomGene = round % 2 == 1;
      SeededRandom random(static_cast<std::uint64_t>(round));
      for (const Offspring& kid : Family(parent, parent).breed(method, switches, random)) {
        ASSERT_EQ(kid.program, parent);
        EXPECT_EQ(kid.name, Program_Name(parent));
      }
    }
  }
}

TEST(Breeding, DetuneIsDroppedUnlessDaddyIsAnAlcoholic) {
  std::mt19937 rng(3);
  ProgramRecord parent = stableProgram(rng);
  for (int s = 0; s < SoundCount; ++s) {
    // Fields 8 and 9 of each sound get nonzero values, so a zeroed kid field is visible.
    parent.sound(s, 8) = static_cast<std::int16_t>(5 + s);
    parent.sound(s, 9) = static_cast<std::int16_t>(-40 - s);
  }
  for (bool alcoholic : {false, true}) {
    GeneSwitches switches;
    switches.Gene[IncludeDetune] = alcoholic;
    SeededRandom random(7);
    for (const Offspring& kid : Family(packed(parent), packed(parent)).breed(BreedMethod::Mix, switches, random)) {
      const ProgramRecord record = unpacked(kid.program);
      for (int s = 0; s < SoundCount; ++s) {
        // Without the IncludeDetune gene, both fields come out 0 in every kid even though both
        // parents hold other values.
        EXPECT_EQ(record.sound(s, 8), alcoholic ? parent.sound(s, 8) : 0);
        EXPECT_EQ(record.sound(s, 9), alcoholic ? parent.sound(s, 9) : 0);
      }
    }
  }
}

// Every kid is a complete program whose every value lies in its field's range, whatever the parents hold.
void expectInRange(const Offspring& kid, const ModelTables& tables, bool userGroupsAllowed) {
  // Repacking the unpacked kid with number 0 must reproduce its bytes, so the kid is a well-formed
  // program dump numbered 0.
  ASSERT_EQ(kid.program.size(), ProgramDumpLength);
  const ProgramRecord record = unpacked(kid.program);
  EXPECT_EQ(Pack_Program(record, 0), kid.program);
  for (auto code : record.NameCodes) EXPECT_LE(code, NameCodeLimit);
  EXPECT_EQ(kid.name, record.ProgramName);
  for (int s = 0; s < SoundCount; ++s) {
    // Drum-kit sounds are checked field by field for each drum, against the drum field table
    // instead of the sound table.
    if (record.isDrumKit(s)) {
      for (int d = 0; d < DrumCount; ++d)
        for (const FieldRow& row : DrumFieldTable()) {
          const int v = record.drum(d, s, row.number);
          EXPECT_GE(v, row.min) << "drum field " << row.number;
          EXPECT_LE(v, row.max) << "drum field " << row.number;
        }
      continue;
    }
    for (const FieldRow& row : SoundFieldTable()) {
      const int v = record.sound(s, row.number);
      EXPECT_GE(v, row.min) << "Sound " << s << " field " << row.number;
      EXPECT_LE(v, row.max) << "Sound " << s << " field " << row.number;
    }
    const int group = record.sound(s, WaveGroupField);
    // Bred sounds are limited to wave groups up to RhythmWaveGroup. Only when switches let Mommy's
    // own sound through may a user group survive.
    if (!userGroupsAllowed) {
      EXPECT_LE(group, RhythmWaveGroup);
    }
    // When the group has a wave list, the wave index must lie below its length; a length of 0
    // skips the check.
    if (const int length = tables.waveListLength(group); length > 0) {
      EXPECT_LT(record.sound(s, WaveField), length);
    }
  }
}

// A program message whose data bits are anything at all.
Bytes garbageProgram(std::mt19937& rng) {
  Bytes program = packed(ProgramRecord{});
  // Randomizes every 7-bit data byte from ProgramDataOffset up to, but not including, the final
  // byte.
  for (std::size_t i = ProgramDataOffset; i + 1 < program.size(); ++i)
    program[i] = static_cast<Byte>(test::randomIn(rng, 0, 127));
  return program;
}

TEST(Breeding, EveryKidIsClampedIntoRange) {
  const ModelTables& tables = test::realTables();
  std::mt19937 rng(4);
  // Forty seeds alternate between garbage parents on even seeds and random valid programs on odd
  // ones.
  for (std::uint64_t seed = 0; seed < 40; ++seed) {
    SCOPED_TRACE(seed);
    const bool garbage = seed % 2 == 0;
    const Bytes mommy = garbage ? garbageProgram(rng) : packed(test::randomProgram(rng));
    const Bytes daddy = garbage ? garbageProgram(rng) : packed(test::randomProgram(rng));
    GeneSwitches switches;
    // Each sound is excluded with chance 1 in 4, and each gene and RandomGene is a coin flip.
    for (auto& box : switches.SndInc) box = test::randomIn(rng, 0, 3) == 0;
    for (auto& box : switches.Gene) box = test::randomIn(rng, 0, 1) == 1;
    switches.RandomGene = test::randomIn(rng, 0, 1) == 1;
    SeededRandom random(seed);
    const BreedMethod method = kMethods[seed % 3];
    // The user-group check is relaxed whenever a switch can hand over Mommy's sound unbred:
    // ProtectMomsVoice, BreedMomsEnabled, or any excluded sound.
    const bool userGroups = switches.gene(ProtectMomsVoice) || switches.gene(BreedMomsEnabled) ||
                            std::ranges::any_of(switches.SndInc, std::identity{});
    for (const Offspring& kid : Family(mommy, daddy).breed(method, switches, random))
      expectInRange(kid, tables, userGroups);
  }
}

TEST(Breeding, MixDrawsEachBredFieldFromTheSameSoundOfEitherParent) {
  std::mt19937 rng(5);
  const ProgramRecord mommy = stableProgram(rng);
  const ProgramRecord daddy = stableProgram(rng);
  SeededRandom random(11);
  std::set<int> fromDaddy;
  for (const Offspring& kid : Family(packed(mommy), packed(daddy)).breed(BreedMethod::Mix, withDetune(), random)) {
    const ProgramRecord record = unpacked(kid.program);
    // From field 1 on, every value of every sound must be Mommy's or Daddy's value for the same
    // sound and field. Name codes must likewise come from one parent.
    for (int s = 0; s < SoundCount; ++s)
      for (int f = 1; f < SoundFieldCount; ++f) {
        const auto v = record.sound(s, f);
        ASSERT_TRUE(v == mommy.sound(s, f) || v == daddy.sound(s, f)) << "Sound " << s << " field " << f;
        if (v != mommy.sound(s, f)) fromDaddy.insert(f);
      }
    for (int k = 0; k < ProgramNameLength; ++k)
      EXPECT_TRUE(record.NameCodes[k] == mommy.NameCodes[k] || record.NameCodes[k] == daddy.NameCodes[k]);
  }
  // More than 100 distinct fields across the kids must show Daddy's value, so Mix draws from both
  // parents.
  EXPECT_GT(fromDaddy.size(), 100u);
}

// Mutate takes any value of the range between the parents, not only one of the two ends.
TEST(Breeding, MutateDrawsEachBredFieldFromTheRangeBetweenTheParents) {
  std::mt19937 rng(14);
  const ProgramRecord mommy = stableProgram(rng);
  const ProgramRecord daddy = stableProgram(rng);
  SeededRandom random(12);
  int strictlyBetween = 0;
  for (const Offspring& kid : Family(packed(mommy), packed(daddy)).breed(BreedMethod::Mutate, withDetune(), random)) {
    const ProgramRecord record = unpacked(kid.program);
    // Wave group and wave are left out: the clamp limits a wave by the list of the group drawn beside it.
    for (int s = 0; s < SoundCount; ++s)
      for (int f = 3; f < SoundFieldCount; ++f) {
        const int m = mommy.sound(s, f), d = daddy.sound(s, f), v = record.sound(s, f);
        ASSERT_GE(v, std::min(m, d)) << "Sound " << s << " field " << f;
        ASSERT_LE(v, std::max(m, d)) << "Sound " << s << " field " << f;
        strictlyBetween += v != m && v != d;
      }
    for (int k = 0; k < ProgramNameLength; ++k) {
      EXPECT_GE(record.NameCodes[k], std::min(mommy.NameCodes[k], daddy.NameCodes[k]));
      EXPECT_LE(record.NameCodes[k], std::max(mommy.NameCodes[k], daddy.NameCodes[k]));
    }
  }
  // Over all kids, more than 1000 values must lie strictly between the parents, not on either end.
  EXPECT_GT(strictlyBetween, 1000);
}

// With Mommy at 10 and Daddy at 13, a draw r appears to map to 10 + floor(4r). So 0.2499 gives 10,
// 0.25 gives 11, 0.5 gives 12, and 0.75 and 0.9999 both give 13: all four values are reachable.
TEST(Breeding, MutateOfADrawReachesBothEnds) {
  GenePool pool;
  for (int s = 0; s < SoundCount; ++s) {
    pool.Genes.of(GeneSlot::Mommy, s)[3] = 10;
    pool.Genes.of(GeneSlot::Daddy, s)[3] = 13;
  }
  ProgramRecord decoded;
  const GeneticsContext context{.tables = test::realTables(), .qsModel = 0};
  const std::pair<double, int> cases[] = {{0.0, 10}, {0.2499, 10}, {0.25, 11}, {0.5, 12}, {0.75, 13}, {0.9999, 13}};
  for (const auto& [r, expected] : cases) {
    ScriptedRandom draws({r});
    Breed_Kid(pool, 0, BreedMethod::Mutate, withDetune(), draws, context, decoded);
    EXPECT_EQ(pool.Genes.at(0, 3, GeneSlot::Kid), expected) << r;
  }
}

// "Chaos Gene" draws as many distinct positions of 1..100 again as it is asked to.
TEST(Breeding, ChaosGeneDrawsThatManyDistinctPositions) {
  // Mommy's genes stay 0 while Daddy's positions 1..100 of sound 0 hold 1. Each position redrawn
  // to Daddy therefore shows as a nonzero kid gene.
  GenePool pool;
  for (int p = 1; p <= 100; ++p) pool.Genes.of(GeneSlot::Daddy, 0)[static_cast<std::size_t>(p)] = 1;
  ProgramRecord decoded;
  const GeneticsContext context{.tables = test::realTables(), .qsModel = 0};
  for (int count : {1, 2, 17, 100, 250}) {
    GeneSwitches chaos = withDetune();
    chaos.RandomGene = true;
    chaos.ChaosGenes = count;
    ScriptedRandom allDaddy({0.9});  // Morph's kid 0 is Mommy; every redraw takes Daddy's 1
    Breed_Kid(pool, 0, BreedMethod::Morph, chaos, allDaddy, context, decoded);
    int changed = 0;
    for (int p = 0; p < GenePositions; ++p) changed += pool.Genes.at(0, p, GeneSlot::Kid) != 0;
    // 250 redraws cannot exceed the 100 positions that differ, so the count is capped at 100.
    EXPECT_EQ(changed, std::min(count, 100)) << count;
  }
}

TEST(Breeding, MorphRunsFromMommyToDaddy) {
  std::mt19937 rng(6);
  const ProgramRecord mommy = stableProgram(rng);
  const ProgramRecord daddy = stableProgram(rng);
  SeededRandom random(1);
  const Bytes daddyProgram = packed(daddy);
  const auto kids = Family(packed(mommy), daddyProgram).breed(BreedMethod::Morph, withDetune(), random);
  // Kid 0 must be Mommy; she is compared after a pack and unpack, since packing can alter her
  // record.
  const ProgramRecord first = unpacked(kids.front().program);
  EXPECT_EQ(first.SoundParams, unpacked(packed(mommy)).SoundParams);
  EXPECT_EQ(first.NameCodes, mommy.NameCodes);
  // The spare bits come with the program decoded last, here Daddy: the last kid is Daddy through and through.
  EXPECT_EQ(kids.back().program, daddyProgram);
  for (int j : {1, 40, 64, 126}) {
    const ProgramRecord kid = unpacked(kids[static_cast<std::size_t>(j)].program);
    for (int s = 0; s < SoundCount; ++s)
      for (int f = 3; f < SoundFieldCount; ++f) {
        const int m = mommy.sound(s, f), d = daddy.sound(s, f);
        // Kid j lies j/127 of the way from m to d, rounded down and then clamped. For example, m =
        // 10, d = 20 and j = 64 give 10 + floor(640 / 127) = 15.
        const int expected = m + static_cast<int>(std::floor((d - m) * j / 127.0));
        ASSERT_EQ(kid.sound(s, f), std::clamp(expected, SoundField(f).min, SoundField(f).max))
            << "kid " << j << " Sound " << s << " field " << f;
      }
  }
}

// Even with RandomGene on, a Morph between identical parents yields the same program for every
// kid.
TEST(Breeding, MorphOfIdenticalParentsGivesIdenticalKids) {
  std::mt19937 rng(7);
  const Bytes parent = packed(test::randomProgram(rng));
  GeneSwitches switches;
  switches.RandomGene = true;
  SeededRandom random(3);
  const auto kids = Family(parent, parent).breed(BreedMethod::Morph, switches, random);
  for (const Offspring& kid : kids) EXPECT_EQ(kid.program, kids.front().program);
}

TEST(Breeding, ExcludedSoundsAreMommysIncludingDrumKits) {
  std::mt19937 rng(8);
  ProgramRecord mommy = stableProgram(rng);
  // Turns sound 1 of Mommy into a drum kit, so exclusion must also keep drum parameters.
  test::randomSound(rng, mommy, 1, true);
  mommy.sound(3, 8) = 12;  // an excluded Sound keeps its detune and its user wave group
  mommy.sound(3, WaveGroupField) = 30;
  mommy.sound(3, WaveField) = 0;
  // Clamping must leave field 8 of sound 3 at 12, so the later comparison really tests what
  // exclusion keeps.
  Clamp_Program(mommy, test::realTables());
  ASSERT_EQ(mommy.sound(3, 8), 12);
  const Bytes mommyProgram = packed(mommy);
  const ProgramRecord mom = unpacked(mommyProgram);
  const ProgramRecord daddy = stableProgram(rng);
  GeneSwitches switches;
  // Sounds 1 and 3 are excluded: kids keep Mommy's drum data and enable flag for sound 1, and all
  // of sound 3. Sounds 0 and 2 are bred and must not turn into drum kits.
  switches.SndInc = {false, true, false, true};
  SeededRandom random(5);
  for (BreedMethod method : kMethods) {
    for (const Offspring& kid : Family(mommyProgram, packed(daddy)).breed(method, switches, random)) {
      const ProgramRecord record = unpacked(kid.program);
      ASSERT_TRUE(record.isDrumKit(1));
      for (int d = 0; d < DrumCount; ++d) EXPECT_EQ(record.DrumParams[d][1], mom.DrumParams[d][1]);
      EXPECT_EQ(record.sound(1, SoundEnableField), mom.sound(1, SoundEnableField));
      EXPECT_EQ(record.SoundParams[3], mom.SoundParams[3]);
      EXPECT_FALSE(record.isDrumKit(0));
      EXPECT_FALSE(record.isDrumKit(2));
    }
  }
}

// With every sound excluded, all sound parameters stay Mommy's, but the name follows Daddy, the
// program decoded last.
TEST(Breeding, AllSoundsExcludedKeepTheNameDecodedLast) {
  std::mt19937 rng(9);
  const Bytes mommy = packed(stableProgram(rng));
  const Bytes daddy = packed(stableProgram(rng));
  GeneSwitches switches;
  switches.SndInc.fill(true);
  SeededRandom random(2);
  for (const Offspring& kid : Family(mommy, daddy).breed(BreedMethod::Mix, switches, random)) {
    const ProgramRecord record = unpacked(kid.program);
    EXPECT_EQ(record.SoundParams[0], unpacked(mommy).SoundParams[0]);
    EXPECT_EQ(record.SoundParams[3], unpacked(mommy).SoundParams[3]);
    EXPECT_EQ(kid.name, Program_Name(daddy));  // Daddy was picked last
  }
}

TEST(Breeding, SoundsSwitchedOffInMommyAreHersUnderBreedMomsEnabled) {
  std::mt19937 rng(10);
  ProgramRecord mommy = stableProgram(rng);
  ProgramRecord daddy = stableProgram(rng);
  // All sounds are enabled in both parents except Mommy's sound 2.
  for (int s = 0; s < SoundCount; ++s) mommy.sound(s, SoundEnableField) = daddy.sound(s, SoundEnableField) = 1;
  mommy.sound(2, SoundEnableField) = 0;
  for (bool breedMomsEnabled : {false, true}) {
    GeneSwitches switches = withDetune();
    switches.Gene[BreedMomsEnabled] = breedMomsEnabled;
    // 0.75 takes Daddy's value at every draw.
    ScriptedRandom allDaddy({0.75});
    for (const Offspring& kid : Family(packed(mommy), packed(daddy)).breed(BreedMethod::Mix, switches, allDaddy)) {
      const ProgramRecord record = unpacked(kid.program);
      // Under BreedMomsEnabled, Mommy's switched-off sound 2 stays hers; without it, the draws
      // make it Daddy's. Sound 1 is Daddy's either way.
      EXPECT_EQ(record.SoundParams[2], (breedMomsEnabled ? mommy : daddy).SoundParams[2]);
      EXPECT_EQ(record.SoundParams[1], daddy.SoundParams[1]);
    }
  }
}

TEST(Breeding, ProtectMomsVoiceKeepsHerWaves) {
  std::mt19937 rng(11);
  const ProgramRecord mommy = stableProgram(rng);
  const ProgramRecord daddy = stableProgram(rng);
  GeneSwitches switches = withDetune();
  switches.Gene[ProtectMomsVoice] = true;
  // Every draw takes Daddy. Mommy's wave group and wave must still survive in every sound, while
  // field 3 comes from Daddy.
  ScriptedRandom allDaddy({0.99});
  for (const Offspring& kid : Family(packed(mommy), packed(daddy)).breed(BreedMethod::Mix, switches, allDaddy)) {
    const ProgramRecord record = unpacked(kid.program);
    for (int s = 0; s < SoundCount; ++s) {
      EXPECT_EQ(record.sound(s, WaveGroupField), mommy.sound(s, WaveGroupField));
      EXPECT_EQ(record.sound(s, WaveField), mommy.sound(s, WaveField));
      EXPECT_EQ(record.sound(s, 3), daddy.sound(s, 3));
    }
  }
}

// Mommy uses user groups 25 and up in every sound. Bred with herself, each kid's sound still comes
// out in RhythmWaveGroup.
TEST(Breeding, BredSoundsStayOutOfTheUserWaveGroups) {
  std::mt19937 rng(12);
  ProgramRecord mommy = stableProgram(rng);
  for (int s = 0; s < SoundCount; ++s) mommy.sound(s, WaveGroupField) = static_cast<std::int16_t>(25 + s);
  SeededRandom random(4);
  for (const Offspring& kid : Family(packed(mommy), packed(mommy)).breed(BreedMethod::Mix, withDetune(), random)) {
    const ProgramRecord record = unpacked(kid.program);
    for (int s = 0; s < SoundCount; ++s) EXPECT_EQ(record.sound(s, WaveGroupField), RhythmWaveGroup);
  }
}

TEST(Breeding, HalfPicksMommyAndChaosRedrawsOnePosition) {
  std::mt19937 rng(13);
  const ProgramRecord mommy = stableProgram(rng);
  ProgramRecord daddy = mommy;
  // Daddy differs from Mommy in field 3 of every sound and in field 18 of sound 0; choosing 7 or 8
  // guarantees the difference.
  for (int s = 0; s < SoundCount; ++s) daddy.sound(s, 3) = static_cast<std::int16_t>(mommy.sound(s, 3) == 7 ? 8 : 7);
  daddy.sound(0, 18) = static_cast<std::int16_t>(mommy.sound(0, 18) == 7 ? 8 : 7);

  Family family(packed(mommy), packed(daddy));
  ScriptedRandom half({0.5});
  const Offspring all = Breed_Kid(family.pool, 0, BreedMethod::Mix, withDetune(), half, family.context, family.decoded);
  // Mix draws once per gene position of each sound. A draw of 0.5 keeps Mommy's value everywhere.
  EXPECT_EQ(half.drawn(), SoundCount * GenePositions);
  EXPECT_EQ(unpacked(all.program).SoundParams, unpacked(packed(mommy)).SoundParams);

  // Morph's first kid is Mommy; the chaos draw 0.025 picks position 3 (Level) and 0.9 takes Daddy's.
  GeneSwitches chaos = withDetune();
  chaos.RandomGene = true;
  ScriptedRandom draws({0.025, 0.9, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
  const Offspring kid = Breed_Kid(family.pool, 0, BreedMethod::Morph, chaos, draws, family.context, family.decoded);
  const ProgramRecord record = unpacked(kid.program);
  // Each sound takes one position draw and one parent draw, 2 * SoundCount in all. The later pairs
  // of 0.0 keep Mommy's field 3 in sounds 1 onward, and sound 0's field 18 is never redrawn.
  EXPECT_EQ(draws.drawn(), 2 * SoundCount);
  EXPECT_EQ(record.sound(0, 3), daddy.sound(0, 3));
  EXPECT_EQ(record.sound(0, 18), mommy.sound(0, 18));
  for (int s = 1; s < SoundCount; ++s) EXPECT_EQ(record.sound(s, 3), mommy.sound(s, 3));
}

// The order of checks: an empty list on either side gives NoParentsText first. A missing or
// out-of-range selection (5 in a list of 2) gives NoSelectionText. An empty selected Mommy gives
// NoParentsText. An empty text means breeding may proceed.
TEST(Breeding, RefusalsInTheirOrder) {
  const Bytes program(ProgramDumpLength, 0);
  const std::vector<Bytes> full{program, program};
  const std::vector<Bytes> withEmpty{Bytes{}, program};
  const std::vector<Bytes> none;
  struct Case {
    const std::vector<Bytes>* mommies;
    std::optional<std::size_t> mommySelected;
    const std::vector<Bytes>* daddies;
    std::optional<std::size_t> daddySelected;
    std::string_view text;
  };
  const Case cases[] = {
      {&none, std::nullopt, &full, 0, NoParentsText},
      {&full, 0, &none, std::nullopt, NoParentsText},
      {&full, std::nullopt, &full, 1, NoSelectionText},
      {&full, 1, &full, std::nullopt, NoSelectionText},
      {&withEmpty, std::nullopt, &full, 0, NoSelectionText},  // the selection is asked before the length
      {&withEmpty, 0, &full, 0, NoParentsText},
      {&full, 5, &full, 0, NoSelectionText},
      {&withEmpty, 1, &withEmpty, 0, ""},  // Daddy's length is not looked at
      {&full, 1, &full, 0, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Breeding_Refusal({.programs = *c.mommies, .selected = c.mommySelected},
                               {.programs = *c.daddies, .selected = c.daddySelected}),
              c.text);
}

// Draws lie in [0, 1), and equal seeds repeat the same sequence over 1000 draws.
TEST(SeededRandom, RepeatsItsNumbersInTheUnitInterval) {
  SeededRandom a(9), b(9);
  for (int i = 0; i < 1000; ++i) {
    const double r = a.uniform();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    ASSERT_EQ(r, b.uniform());
  }
}

}  // namespace
}  // namespace pw
