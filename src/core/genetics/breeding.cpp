#include "core/genetics/breeding.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/models/model_info.h"
#include "core/models/model_tables.h"
#include "core/program/program_clamp.h"
#include "core/program/program_name.h"
#include "core/sysex/catalogue.h"

namespace pw {

namespace {

constexpr int kPitchSemiField = 8;
constexpr int kPitchFineField = 9;
// Bred Sounds stay out of the user wave groups, whose samples differ from one instrument to the next.
constexpr int kHighestBredWaveGroup = RhythmWaveGroup;
// "Chaos Gene" redraws some of positions 1..100.
constexpr int kChaosPositions = 100;
constexpr int kLastKid = KidCount - 1;

// A uniform number taken to the nearest whole number: up to and including one half picks Mommy.
std::int16_t pick(std::int16_t mommy, std::int16_t daddy, RandomSource& random) {
  return random.uniform() > 0.5 ? daddy : mommy;
}

// Any whole value from the lower parent value to the higher one, both included, each as likely.
std::int16_t between(std::int16_t mommy, std::int16_t daddy, RandomSource& random) {
  const int low = std::min(mommy, daddy);
  const int span = std::max(mommy, daddy) - low + 1;
  const int step = std::min(static_cast<int>(std::floor(random.uniform() * span)), span - 1);
  return static_cast<std::int16_t>(low + step);
}

std::int16_t morph(std::int16_t mommy, std::int16_t daddy, int kid) {
  const int step = static_cast<int>(std::floor(static_cast<double>(daddy - mommy) * kid / kLastKid));
  return static_cast<std::int16_t>(mommy + step);
}

// Sounds the kid takes from Mommy as they are.
bool takenFromMommy(const GenePool& pool, const GeneSwitches& switches, int sound) {
  if (switches.excluded(sound)) return true;
  return switches.gene(BreedMomsEnabled) && pool.Genes.at(sound, SoundEnableField, GeneSlot::Mommy) == 0;
}

// Each bred Sound takes its fields from the parents' same Sound, and the name genes, which only Sound 1 holds,
// from Sound 1: so every bred Sound carries a bred name and Let_Par finds one whichever Sound it reads.
void breedSound(GenePool& pool, int sound, int kid, BreedMethod method, const GeneSwitches& switches,
                RandomSource& random) {
  const GeneVector& mommy = pool.Genes.of(GeneSlot::Mommy, sound);
  const GeneVector& daddy = pool.Genes.of(GeneSlot::Daddy, sound);
  const GeneVector& mommyName = pool.Genes.of(GeneSlot::Mommy, 0);
  const GeneVector& daddyName = pool.Genes.of(GeneSlot::Daddy, 0);
  auto parentsAt = [&](int p) {
    const bool nameGene = p >= FirstNameGene;
    const auto i = static_cast<std::size_t>(p);
    return std::pair{nameGene ? mommyName[i] : mommy[i], nameGene ? daddyName[i] : daddy[i]};
  };

  GeneVector& genes = pool.Genes.of(GeneSlot::Kid, sound);
  for (int p = 0; p < GenePositions; ++p) {
    const auto [m, d] = parentsAt(p);
    switch (method) {
      case BreedMethod::Morph: genes[static_cast<std::size_t>(p)] = morph(m, d, kid); break;
      case BreedMethod::Mutate: genes[static_cast<std::size_t>(p)] = between(m, d, random); break;
      default: genes[static_cast<std::size_t>(p)] = pick(m, d, random); break;
    }
  }
  if (!switches.RandomGene) return;
  // Distinct positions, drawn one after the other from those not drawn yet; the first draw takes position
  // floor(100 r + 1), as a single redraw always has.
  std::array<int, kChaosPositions> positions{};
  for (int i = 0; i < kChaosPositions; ++i) positions[static_cast<std::size_t>(i)] = i + 1;
  const int count = std::clamp(switches.ChaosGenes, 1, kChaosPositions);
  for (int i = 0; i < count; ++i) {
    const int left = kChaosPositions - i;
    const int k = i + std::min(static_cast<int>(std::floor(left * random.uniform())), left - 1);
    std::swap(positions[static_cast<std::size_t>(i)], positions[static_cast<std::size_t>(k)]);
    const int q = positions[static_cast<std::size_t>(i)];
    const auto [m, d] = parentsAt(q);
    genes[static_cast<std::size_t>(q)] = pick(m, d, random);
  }
}

// Clamp_Program, except that bred Sounds stay in wave groups 0..24, take Mommy's wave group and wave under
// "Protect Mom's Voice", and get pitch semitone and fine 0 unless "Daddy is an alcoholic" is checked. Sounds taken
// from Mommy only go through Clamp_Program, which leaves a valid Sound as it is.
void clampBred(const GenePool& pool, const GeneSwitches& switches, const ModelTables& tables, ProgramRecord& decoded) {
  auto bred = [&](int s) { return !decoded.isDrumKit(s) && !takenFromMommy(pool, switches, s); };
  // Limiting the group first lets Clamp_Program limit the wave by the list of the group the Sound ends up in.
  for (int s = 0; s < SoundCount; ++s)
    if (bred(s) && decoded.sound(s, WaveGroupField) > kHighestBredWaveGroup)
      decoded.sound(s, WaveGroupField) = kHighestBredWaveGroup;
  Clamp_Program(decoded, tables);
  for (int s = 0; s < SoundCount; ++s) {
    if (!bred(s)) continue;
    if (switches.gene(ProtectMomsVoice)) {
      // Mommy's own group may be a user group; only a value her record could not hold is limited.
      const int group = SoundField(WaveGroupField).clamp(pool.Genes.at(s, WaveGroupField, GeneSlot::Mommy));
      const int wave =
          SoundField(WaveField).clamp(pool.Genes.at(s, WaveField, GeneSlot::Mommy), tables.waveListLength(group));
      decoded.sound(s, WaveGroupField) = static_cast<std::int16_t>(group);
      decoded.sound(s, WaveField) = static_cast<std::int16_t>(wave);
    }
    if (!switches.gene(IncludeDetune)) {
      decoded.sound(s, kPitchSemiField) = 0;
      decoded.sound(s, kPitchFineField) = 0;
    }
  }
}

}  // namespace

std::string_view Breeding_Refusal(const ParentList& mommy, const ParentList& daddy) {
  if (mommy.programs.empty() || daddy.programs.empty()) return NoParentsText;
  auto selectedIn = [](const ParentList& list) { return list.selected && *list.selected < list.programs.size(); };
  if (!selectedIn(mommy) || !selectedIn(daddy)) return NoSelectionText;
  if (mommy.programs[*mommy.selected].size() != ProgramDumpLength) return NoParentsText;
  return {};
}

Offspring Breed_Kid(GenePool& pool, int kid, BreedMethod method, const GeneSwitches& switches, RandomSource& random,
                    const GeneticsContext& context, ProgramRecord& decoded) {
  for (int s = 0; s < SoundCount; ++s) {
    if (takenFromMommy(pool, switches, s))
      pool.Genes.of(GeneSlot::Kid, s) = pool.Genes.of(GeneSlot::Mommy, s);
    else
      breedSound(pool, s, kid, method, switches, random);
  }
  Let_Par(pool, switches, decoded);
  for (int s = 0; s < SoundCount; ++s)
    if (takenFromMommy(pool, switches, s)) keepDrumKit(pool.Mommy, s, decoded);
  clampBred(pool, switches, context.tables, decoded);
  return {.program = Pack_Program(decoded, context.qsModel), .name = nameFromCodes(decoded.NameCodes)};
}

std::vector<Offspring> Breed_Kids(GenePool& pool, BreedMethod method, const GeneSwitches& switches,
                                  RandomSource& random, const GeneticsContext& context, ProgramRecord& decoded) {
  std::vector<Offspring> kids;
  kids.reserve(KidCount);
  for (int j = 0; j < KidCount; ++j) kids.push_back(Breed_Kid(pool, j, method, switches, random, context, decoded));
  return kids;
}

}  // namespace pw
