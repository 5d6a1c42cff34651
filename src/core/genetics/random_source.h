#pragma once
// The uniform random numbers breeding draws, behind an interface so that a run can be repeated from its seed.

#include <cstdint>
#include <random>

namespace pw {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform number in [0, 1).
  virtual double uniform() = 0;
};

// The same numbers for the same seed on every platform: 53 bits of a 64-bit Mersenne Twister per number.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
  double uniform() override;

 private:
  std::mt19937_64 engine_;
};

}  // namespace pw
