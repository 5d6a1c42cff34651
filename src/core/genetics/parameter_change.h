#pragma once
// "Change Mom's Parameter": one Sound field set to one value in every Mommy program at once.

#include <span>
#include <string_view>
#include <vector>

#include "core/genetics/gene_pool.h"
#include "core/genetics/gene_switches.h"
#include "core/genetics/offspring.h"

namespace pw {

inline constexpr std::string_view NoMommyText = "No Mommy!, Drag Programs from Program Librarian";

// Mode, wave group and wave number (fields 0..2) cannot be changed this way; fields 3..120 can.
bool Can_ChangeParameter(int field);

// Why the change cannot start, or empty when it can.
std::string_view ParameterChange_Refusal(std::span<const Bytes> mommies);

// One kid per Mommy program, in order. A program with a drum kit in any Sound, or a message that is not a
// complete program, is passed on unchanged. In the others every Sound that is not excluded gets `value` in
// `field` (a value below the field's minimum is raised to it, one above its limit is brought down by the clamp);
// the name stays. Nothing is made for a field that cannot be changed. `decoded` keeps the last program decoded.
std::vector<Offspring> Change_MomParameter(GenePool& pool, std::span<const Bytes> mommies, int field, int value,
                                           const GeneSwitches& switches, const GeneticsContext& context,
                                           ProgramRecord& decoded);

}  // namespace pw
