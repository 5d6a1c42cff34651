/*
 * Converts between a mix with programs held as separate parts and its 6777-byte file image.
 * Build_MixWithPrograms concatenates the parts. Split_MixWithPrograms checks the exact length and
 * each part's kind at its fixed offset. Salvage_MixWithPrograms tries Split first; if that fails,
 * it walks the bytes dump by dump and keeps whatever complete dumps come in order. It records the
 * missing ones as phrases, which missingText joins into one line for the user.
 */
#include "core/files/mix_with_programs.h"

#include <algorithm>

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
  // The length check comes first, so every later subspan lies inside the unit.
  if (unit.size() != MixWithProgramsLength)
    return Result::refused(name + ": it has " + std::to_string(unit.size()) + " bytes, a mix with programs has " +
                           std::to_string(MixWithProgramsLength));
  auto part = [&](std::size_t offset, std::size_t length) { return unit.subspan(offset, length); };
  MixWithPrograms out;
  if (auto why = whyNotDumpOfKind(DumpKind::Mix, part(0, MixDumpLength)))
    return Result::refused(name + ": the mix at offset 0 is not one: " + *why);
  out.mix.assign(unit.begin(), unit.begin() + MixDumpLength);
  for (std::size_t c = 0; c < out.programs.size(); ++c) {
    // Example: channel 3 (c = 2) starts at 166 + 2·408 = 982.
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

namespace {

// "channel 3", "channels 3, 5" or "channels 12..16".
std::string channelList(const std::vector<int>& channels) {
  // Called only with a non-empty list. A single channel is named alone, and a run of consecutive
  // numbers becomes a range.
  if (channels.size() == 1) return "channel " + std::to_string(channels.front());
  bool consecutive = true;
  for (std::size_t i = 1; i < channels.size(); ++i) consecutive = consecutive && channels[i] == channels[i - 1] + 1;
  if (consecutive) return "channels " + std::to_string(channels.front()) + ".." + std::to_string(channels.back());
  std::string text = "channels ";
  for (std::size_t i = 0; i < channels.size(); ++i) text += (i == 0 ? "" : ", ") + std::to_string(channels[i]);
  return text;
}

}  // namespace

std::string PartialMixWithPrograms::missingText(const std::string& name) const {
  if (missing.empty()) return {};
  std::string text = name + ": ";
  for (std::size_t i = 0; i < missing.size(); ++i) {
    // Joins with commas and a final "and": {a, b, c} gives "a, b and c".
    text += (i == 0 ? "" : (i + 1 == missing.size() ? " and " : ", ")) + missing[i];
  }
  return text + " are missing; the rest is loaded.";
}

FileRead<PartialMixWithPrograms> Salvage_MixWithPrograms(ByteView bytes, const std::string& name) {
  using Result = FileRead<PartialMixWithPrograms>;
  PartialMixWithPrograms out;
  // A whole unit takes the strict path and leaves missing empty.
  if (FileRead<MixWithPrograms> whole = Split_MixWithPrograms(bytes, name)) {
    out.mix = std::move(whole->mix);
    for (std::size_t c = 0; c < out.programs.size(); ++c) out.programs[c] = std::move(whole->programs[c]);
    out.effects = std::move(whole->effects);
    return Result::accepted(std::move(out));
  }
  std::size_t at = 0;
  // Takes the next length bytes at at, but only when that many remain and they form a complete
  // dump of the kind; at advances only on success. A failed part leaves at unchanged, so every
  // later part is tried at that same offset.
  auto next = [&](DumpKind kind, std::size_t length) -> std::optional<Bytes> {
    // Subtracting before comparing cannot underflow, since at never exceeds bytes.size().
    if (bytes.size() - at < length) return std::nullopt;
    const ByteView part = bytes.subspan(at, length);
    if (whyNotDumpOfKind(kind, part)) return std::nullopt;
    at += length;
    return Bytes(part.begin(), part.end());
  };
  std::optional<Bytes> mix = next(DumpKind::Mix, MixDumpLength);
  if (!mix) {
    const std::string why =
        bytes.size() < MixDumpLength ? "it has " + std::to_string(bytes.size()) + " bytes"
                                     : whyNotDumpOfKind(DumpKind::Mix, bytes.subspan(0, MixDumpLength)).value_or("");
    return Result::refused(name + ": it does not begin with a mix dump: " + why);
  }
  out.mix = std::move(*mix);
  std::vector<int> missingChannels;
  for (std::size_t c = 0; c < out.programs.size(); ++c) {
    out.programs[c] = next(DumpKind::Program, ProgramDumpLength);
    if (!out.programs[c]) missingChannels.push_back(static_cast<int>(c) + 1);
  }
  out.effects = next(DumpKind::Effects, EffectsDumpLength);
  if (at < bytes.size()) {
    // A cut-off dump at the end is expected of a file that was cut off; anything else is not this kind of file.
    const ByteView rest = bytes.subspan(at);
    // Only a remainder shorter than a program dump that starts with F0 and holds no F7 counts as
    // one dump cut off.
    const bool cutOffDump = rest.size() < ProgramDumpLength && rest.front() == 0xF0 &&
                            std::find(rest.begin(), rest.end(), Byte{0xF7}) == rest.end();
    if (!cutOffDump)
      return Result::refused(name + ": the bytes at offset " + std::to_string(at) +
                             " are not the next dump of a mix with programs");
  }
  // The programs that are there stay on their channels; a gap can only be at the end, as the file is read in order.
  if (!missingChannels.empty()) out.missing.push_back("the programs of " + channelList(missingChannels));
  if (!out.effects) out.missing.push_back("the effects");
  return Result::accepted(std::move(out));
}

std::string incompleteUnitText(std::size_t length) { return " Incomplete data " + std::to_string(length); }

}  // namespace pw
