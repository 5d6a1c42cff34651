#pragma once
// Renaming a top offspring: the program goes through the kid genes and the clamp and comes back under its new name.

#include <optional>
#include <string_view>

#include "core/genetics/gene_pool.h"
#include "core/genetics/gene_switches.h"
#include "core/genetics/offspring.h"

namespace pw {

// The program under `name`, padded with blanks or cut to ten characters, clamped and packed anew; its drum kits
// stay drum kits. Nothing for a message that is not a complete program. `decoded` keeps the renamed program.
std::optional<Offspring> Rename_Offspring(GenePool& pool, ByteView program, std::string_view name,
                                          const GeneSwitches& switches, const GeneticsContext& context,
                                          ProgramRecord& decoded);

}  // namespace pw
