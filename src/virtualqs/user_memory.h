#pragma once
// The instrument's user memory: 128 programs, 128 effects, 100 mixes and the global data. Between runs it is kept
// as a dump-all image (79 479 bytes), read and written by the file layer's dump-all code.

#include <array>
#include <optional>
#include <string>

#include "core/util/bytes.h"

namespace pw {

inline constexpr int UserPrograms = 128;
inline constexpr int UserEffects = 128;
inline constexpr int UserMixes = 100;

struct UserMemory {
  std::array<Bytes, UserPrograms> programs;  // each a 408-byte program dump
  std::array<Bytes, UserEffects> effects;    // 83 bytes
  std::array<Bytes, UserMixes> mixes;        // 166 bytes
  Bytes global;                              // 31 bytes

  // Every slot holds the default dump of its kind.
  static UserMemory defaults();
};

// Programs, effects, mixes and the global data, each slot re-addressed as the user dump of its number.
Bytes Build_DumpAllImage(const UserMemory& memory);

// The memory of a dump-all image (its blocks in any order), or nothing with the reason.
std::optional<UserMemory> Read_DumpAllImage(ByteView image, std::string* whyNot = nullptr);

}  // namespace pw
