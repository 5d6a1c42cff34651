/*
 * Renames a program by unpacking it and sending it through the kid slot (Set_Par, then Let_Par).
 * Its drum kits are restored from a copy made before that, its name codes are replaced, and the
 * result is clamped and packed.
 */
#include "core/genetics/offspring_rename.h"

#include <algorithm>

#include "core/program/program_clamp.h"
#include "core/program/program_name.h"

namespace pw {

std::optional<Offspring> Rename_Offspring(GenePool& pool, ByteView program, std::string_view name,
                                          const GeneSwitches& switches, const GeneticsContext& context,
                                          ProgramRecord& decoded) {
  if (!Unpack_Program(program, decoded)) return std::nullopt;
  // The copy is needed because Let_Par resets every Sound's mode to 0.
  const ProgramRecord original = decoded;
  Set_Par(pool, GeneSlot::Kid, decoded);
  Let_Par(pool, switches, decoded);
  for (int s = 0; s < SoundCount; ++s) keepDrumKit(original, s, decoded);
  // Padded with blanks (code 0); characters below the blank, which a name cannot show, become blanks too.
  for (std::size_t k = 0; k < decoded.NameCodes.size(); ++k) {
    // Each character is mapped to its code minus 32. For example, "Hi" gives 40 and 73, then eight
    // codes of 0. Characters past the tenth are ignored, and a tab (9) gives -23, which becomes 0.
    const int code = k < name.size() ? static_cast<unsigned char>(name[k]) - 32 : 0;
    decoded.NameCodes[k] = static_cast<std::int16_t>(std::max(code, 0));
  }
  // The clamp runs after the new name is set, so it sees the final name codes.
  Clamp_Program(decoded, context.tables);
  return Offspring{.program = Pack_Program(decoded, context.qsModel), .name = nameFromCodes(decoded.NameCodes)};
}

}  // namespace pw
