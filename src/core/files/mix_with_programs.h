#pragma once
// The mix with the programs of its sixteen channels and its effects, as one 6777-byte unit: the mix dump, the
// program of channel c (0..15) at 166 + 408·c, the effects dump at 6694.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/files/file_kinds.h"
#include "core/util/bytes.h"
#include "core/util/file_status.h"

namespace pw {

inline constexpr std::size_t MixWithProgramsProgramsOffset = MixDumpLength;                          // 166
inline constexpr std::size_t MixWithProgramsEffectsOffset = MixDumpLength + 16 * ProgramDumpLength;  // 6694

struct MixWithPrograms {
  Bytes mix;
  std::array<Bytes, 16> programs;  // channel order
  Bytes effects;
};

// The parts one after the other, as they are held: the result is 6777 bytes only when every part has its length.
[[nodiscard]] Bytes Build_MixWithPrograms(const MixWithPrograms& unit);

// The parts by position, after checking the length and that each part is its kind's complete dump.
FileRead<MixWithPrograms> Split_MixWithPrograms(ByteView unit, const std::string& name = "the unit");

// What a mix-with-programs file still gives when it is not a whole unit: cut off, or holding fewer programs or no
// effects. The complete dumps are taken in the unit's order (the mix, then the programs for channels 1, 2, ...,
// then the effects); whatever is missing is named, so the rest can be loaded and the user told what was not.
struct PartialMixWithPrograms {
  Bytes mix;
  std::array<std::optional<Bytes>, 16> programs;  // channel order; nullopt where the file holds none
  std::optional<Bytes> effects;
  std::vector<std::string> missing;  // "the programs of channels 12..16", "the effects"

  bool complete() const { return missing.empty(); }
  // One line for the user: "name: ... are missing; the rest is loaded." (empty when complete).
  std::string missingText(const std::string& name) const;
};

// A whole unit is split as Split_MixWithPrograms does; anything else is walked dump by dump. Refused only when no
// complete mix dump leads the bytes (nothing to load), or when bytes other than the unit's dumps stand in them.
FileRead<PartialMixWithPrograms> Salvage_MixWithPrograms(ByteView bytes, const std::string& name = "the file");

// The text shown when a unit does not come to 6777 bytes: " Incomplete data " followed by its length.
std::string incompleteUnitText(std::size_t length);

}  // namespace pw
