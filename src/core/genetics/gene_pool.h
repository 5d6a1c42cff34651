#pragma once
// The genes of the genetics window: per Sound a vector of the 121 Sound fields followed by the ten name codes,
// for Mommy, Daddy and the kid being made, and the conversions between those vectors and the decoded program.

#include <array>
#include <cstdint>

#include "core/genetics/gene_switches.h"
#include "core/program/program_record.h"
#include "core/util/bytes.h"

namespace pw {

inline constexpr int FirstNameGene = SoundFieldCount;                    // 121
inline constexpr int GenePositions = FirstNameGene + ProgramNameLength;  // 131

enum class GeneSlot : int { Mommy = 0, Daddy = 1, Kid = 2 };
inline constexpr int GeneSlotCount = 3;

using GeneVector = std::array<std::int16_t, GenePositions>;

// GeneVectors[Sound][position][slot], stored slot by slot. All zero at first.
struct GeneVectors {
  std::array<std::array<GeneVector, SoundCount>, GeneSlotCount> slots{};

  GeneVector& of(GeneSlot slot, int sound) {
    return slots[static_cast<std::size_t>(slot)][static_cast<std::size_t>(sound)];
  }
  const GeneVector& of(GeneSlot slot, int sound) const {
    return slots[static_cast<std::size_t>(slot)][static_cast<std::size_t>(sound)];
  }
  std::int16_t at(int sound, int position, GeneSlot slot) const {
    return of(slot, sound)[static_cast<std::size_t>(position)];
  }
};

struct GenePool {
  GeneVectors Genes;
  // Mommy as decoded when her genes were loaded: the drum kits that kids take from her unchanged.
  ProgramRecord Mommy;
};

// Loads a slot from the decoded program: per Sound position 0 := 0 and positions 1..120 := its fields; the name
// codes go to positions 121..130 of Sound 1 only.
void Set_Par(GenePool& pool, GeneSlot slot, const ProgramRecord& decoded);

// Writes the kid slot back into the decoded program: every Sound becomes a normal Sound with fields 1..120 from
// its vector, and the name codes come from positions 121..130 of the last Sound that is not excluded (with all
// four excluded they stay as they were).
void Let_Par(const GenePool& pool, const GeneSwitches& switches, ProgramRecord& decoded);

// A parent picked from its list: the program is decoded and its genes loaded. False, and nothing changes, for a
// message that is not a complete program.
bool Load_Parent(GenePool& pool, GeneSlot slot, ByteView program, ProgramRecord& decoded);

// When Sound `sound` of `source` is a drum kit, it becomes that drum kit in `record` too: mode, ten drums and
// Sound Enable. Let_Par knows nothing of drums, so a Sound that is meant to stay as it was needs this afterwards.
void keepDrumKit(const ProgramRecord& source, int sound, ProgramRecord& record);

}  // namespace pw
