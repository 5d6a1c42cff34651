#include "core/files/mix_with_programs.h"

namespace pw {

Bytes Build_MixWithPrograms(const MixWithPrograms& unit) {
  Bytes out;
  out.reserve(MixWithProgramsLength);
  append(out, unit.mix);
  for (const Bytes& p : unit.programs) append(out, p);
  append(out, unit.effects);
  return out;
}

FileRead<MixWithPrograms> Split_MixWithPrograms(ByteView unit, const std::string& name) {
  using Result = FileRead<MixWithPrograms>;
  if (unit.size() != MixWithProgramsLength)
    return Result::refused(name + ": it has " + std::to_string(unit.size()) + " bytes, a mix with programs has " +
                           std::to_string(MixWithProgramsLength));
  auto part = [&](std::size_t offset, std::size_t length) { return unit.subspan(offset, length); };
  MixWithPrograms out;
  if (auto why = whyNotDumpOfKind(DumpKind::Mix, part(0, MixDumpLength)))
    return Result::refused(name + ": the mix at offset 0 is not one: " + *why);
  out.mix.assign(unit.begin(), unit.begin() + MixDumpLength);
  for (std::size_t c = 0; c < out.programs.size(); ++c) {
    const std::size_t at = MixWithProgramsProgramsOffset + c * ProgramDumpLength;
    const ByteView p = part(at, ProgramDumpLength);
    if (auto why = whyNotDumpOfKind(DumpKind::Program, p))
      return Result::refused(name + ": the program of channel " + std::to_string(c + 1) + " at offset " +
                             std::to_string(at) + " is not one: " + *why);
    out.programs[c].assign(p.begin(), p.end());
  }
  const ByteView fx = part(MixWithProgramsEffectsOffset, EffectsDumpLength);
  if (auto why = whyNotDumpOfKind(DumpKind::Effects, fx))
    return Result::refused(name + ": the effects at offset " + std::to_string(MixWithProgramsEffectsOffset) +
                           " are not an effects dump: " + *why);
  out.effects.assign(fx.begin(), fx.end());
  return Result::accepted(std::move(out));
}

std::string incompleteUnitText(std::size_t length) { return " Incomplete data " + std::to_string(length); }

}  // namespace pw
