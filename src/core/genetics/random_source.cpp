/*
 * Turns each 64-bit Mersenne Twister output into a double in [0, 1).
 */
#include "core/genetics/random_source.h"

namespace pw {

double SeededRandom::uniform() {
  constexpr double kOneOver2To53 = 1.0 / 9007199254740992.0;
  // The top 53 bits times 2^-53 give at most 1 - 2^-53, never 1.
  return static_cast<double>(engine_() >> 11) * kOneOver2To53;
}

}  // namespace pw
