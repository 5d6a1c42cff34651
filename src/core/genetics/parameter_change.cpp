/*
 * Sets one Sound field to one value in every Mommy program. Each program is unpacked and its genes
 * are loaded into the kid slot. The field is overwritten in the Sounds that are not excluded, and
 * the program is written back, clamped and packed under its old name. Programs that fail to unpack
 * or contain a drum kit pass through unchanged, and a field outside 3..120 makes nothing at all.
 */
#include "core/genetics/parameter_change.h"

#include <algorithm>
#include <limits>

#include "core/program/program_clamp.h"
#include "core/program/program_name.h"

namespace pw {

namespace {

// Fields 0..2 (mode, wave group, wave number) are below this and are refused.
constexpr int kFirstChangeableField = 3;

bool hasDrumKit(const ProgramRecord& record) {
  for (int s = 0; s < SoundCount; ++s)
    if (record.isDrumKit(s)) return true;
  return false;
}

}  // namespace

// With SoundFieldCount at 121, this accepts fields 3..120.
bool Can_ChangeParameter(int field) { return field >= kFirstChangeableField && field < SoundFieldCount; }

std::string_view ParameterChange_Refusal(std::span<const Bytes> mommies) {
  return mommies.empty() ? NoMommyText : std::string_view{};
}

std::vector<Offspring> Change_MomParameter(GenePool& pool, std::span<const Bytes> mommies, int field, int value,
                                           const GeneSwitches& switches, const GeneticsContext& context,
                                           ProgramRecord& decoded) {
  std::vector<Offspring> kids;
  if (!Can_ChangeParameter(field)) return kids;
  // The value is raised to the field's minimum but capped only at the int16 limit, so the cast
  // cannot wrap. For example, 40000 becomes 32767 here and is then brought down to the field's
  // maximum by Clamp_Program.
  const auto gene = static_cast<std::int16_t>(
      std::clamp(value, SoundField(field).min, static_cast<int>(std::numeric_limits<std::int16_t>::max())));
  kids.reserve(mommies.size());
  for (const Bytes& program : mommies) {
    // A drum kit would lose its drums to Let_Par, which writes every Sound back as a normal one.
    if (!Unpack_Program(program, decoded) || hasDrumKit(decoded)) {
      // The original message is passed on as is, under the name read from it.
      kids.push_back({.program = program, .name = Program_Name(program)});
      continue;
    }
    // Let_Par takes the name codes from the gene vectors, so the saved codes are put back
    // afterwards to keep the name.
    const auto nameCodes = decoded.NameCodes;
    Set_Par(pool, GeneSlot::Kid, decoded);
    // Excluded Sounds keep the genes Set_Par just loaded, so they come back with the values they
    // already had.
    for (int s = 0; s < SoundCount; ++s)
      if (!switches.excluded(s)) pool.Genes.of(GeneSlot::Kid, s)[static_cast<std::size_t>(field)] = gene;
    Let_Par(pool, switches, decoded);
    decoded.NameCodes = nameCodes;
    Clamp_Program(decoded, context.tables);
    kids.push_back({.program = Pack_Program(decoded, context.qsModel), .name = nameFromCodes(decoded.NameCodes)});
  }
  return kids;
}

}  // namespace pw
