#pragma once
// The mix with the programs of its sixteen channels and its effects, as one 6777-byte unit: the mix dump, the
// program of channel c (0..15) at 166 + 408·c, the effects dump at 6694.

#include <array>
#include <optional>
#include <string>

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

// The text shown when a unit does not come to 6777 bytes: " Incomplete data " followed by its length.
std::string incompleteUnitText(std::size_t length);

}  // namespace pw
