#pragma once
// The instrument's user memory as one dump-all image: 128 programs (opcode 00), 128 effects (06), 100 mixes (0E)
// and the global data, 79 479 bytes, the layout Patchwright writes for its dump-all files and bank caches.

#include <array>
#include <optional>
#include <string>

#include "core/util/bytes.h"

namespace pw {

inline constexpr int UserPrograms = 128;
inline constexpr int UserEffects = 128;
inline constexpr int UserMixes = 100;
inline constexpr std::size_t DumpAllImageLength = 79479;

struct UserMemory {
  std::array<Bytes, UserPrograms> programs;  // each a 408-byte program dump
  std::array<Bytes, UserEffects> effects;    // 83 bytes
  std::array<Bytes, UserMixes> mixes;        // 166 bytes
  Bytes global;                              // 31 bytes

  // Every slot holds the default dump of its kind.
  static UserMemory defaults();
};

// Programs, effects, mixes and the global data in that order, each re-addressed as the user dump of its slot.
Bytes Build_DumpAllImage(const UserMemory& memory);

// Reads an image of exactly 79 479 bytes. The blocks are found by their first header (programs 00, else 02;
// effects 06, else 08; mixes 0E; global 0A), so images whose blocks come in another order are read too; slots are
// taken by position. A missing global block leaves the default global data. Anything else is refused with a
// reason and nothing.
std::optional<UserMemory> Read_DumpAllImage(ByteView image, std::string* whyNot = nullptr);

}  // namespace pw
