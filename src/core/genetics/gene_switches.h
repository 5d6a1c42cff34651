#pragma once
// The check boxes of the genetics window that decide which parameters take part in breeding.

#include <array>

#include "core/program/program_record.h"

namespace pw {

// Indices of the `Gene` boxes; boxes 3..5 have no effect.
enum GeneBox : int {
  ProtectMomsVoice = 0,  // "Protect Mom's Voice": bred Sounds keep Mommy's wave group and wave
  BreedMomsEnabled = 1,  // "Breed Mom's Enabled ": Sounds switched off in Mommy are taken from her unchanged
  IncludeDetune = 2,     // "Daddy is an alcoholic": unless checked, bred Sounds get semitone and fine pitch 0
};
inline constexpr int GeneBoxCount = 6;

struct GeneSwitches {
  std::array<bool, SoundCount> SndInc{};  // "Exclude Sound 1".."4": the Sound is neither bred nor changed
  bool RandomGene = false;                // "Chaos Gene": positions drawn again from a parent after breeding
  int ChaosGenes = 1;                     // how many positions (1..100) "Chaos Gene" draws again
  std::array<bool, GeneBoxCount> Gene{};

  bool excluded(int sound) const { return SndInc[static_cast<std::size_t>(sound)]; }
  bool gene(GeneBox box) const { return Gene[static_cast<std::size_t>(box)]; }
};

}  // namespace pw
