#pragma once
// Breeding: 128 kids from Mommy's and Daddy's genes, by mixing, morphing or mutating, each clamped into range
// and packed as a complete program.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/genetics/gene_pool.h"
#include "core/genetics/gene_switches.h"
#include "core/genetics/offspring.h"
#include "core/genetics/random_source.h"

namespace pw {

enum class BreedMethod : int {
  Mix = 0,     // "Mix": each gene from Mommy or Daddy at random
  Morph = 1,   // "Morph": kid j lies j/127 of the way from Mommy to Daddy
  Mutate = 2,  // "Mutate": each gene any whole value from the lower parent value to the higher one
};

inline constexpr int KidCount = 128;

// A parent list as the window holds it: its programs and the selected entry, if any.
struct ParentList {
  std::span<const Bytes> programs;
  std::optional<std::size_t> selected;
};

inline constexpr std::string_view NoParentsText = "No Data, Drag Programs from Program Librarian";
inline constexpr std::string_view NoSelectionText = "Please select Parent 1 and 2!";

// Why breeding cannot start, or empty when it can: an empty parent list first, then a missing selection, then a
// selected Mommy that is not a complete program.
std::string_view Breeding_Refusal(const ParentList& mommy, const ParentList& daddy);

// Kid `kid` (0..127). Sounds excluded, or switched off in Mommy under "Breed Mom's Enabled ", are Mommy's
// (drum kits included); every other Sound is bred from the parents' same Sound, with the name genes bred alongside.
// Mix draws each gene from Mommy or Daddy; Mutate draws it from the whole range between their two values; Morph
// moves kid/127 of the way from Mommy to Daddy; "Chaos Gene" then draws ChaosGenes distinct positions of 1..100
// again, each from Mommy or Daddy. The genes go through Let_Par into `decoded`, which is clamped
// (bred Sounds stay in wave groups 0..24, keep Mommy's wave under "Protect Mom's Voice" and lose their pitch
// semitone and fine unless "Daddy is an alcoholic" is checked) and packed. `decoded` keeps the kid, as the
// window's decoded program does.
Offspring Breed_Kid(GenePool& pool, int kid, BreedMethod method, const GeneSwitches& switches, RandomSource& random,
                    const GeneticsContext& context, ProgramRecord& decoded);

// All 128 kids in order.
std::vector<Offspring> Breed_Kids(GenePool& pool, BreedMethod method, const GeneSwitches& switches,
                                  RandomSource& random, const GeneticsContext& context, ProgramRecord& decoded);

}  // namespace pw
