#pragma once
// How a field is brought back into its range after values have been mixed (genetics): one rule per table row.

#include <climits>
#include <cstdint>

namespace pw {

inline constexpr int NoFloor = INT_MIN;

enum class ClampLimit : std::uint8_t {
  Fixed,     // threshold and replacement as written
  WaveList,  // the highest wave number of the group the Sound (or drum) plays, when that list is known
};

struct ClampRule {
  int threshold = 0;    // a value above it ...
  int replacement = 0;  // ... becomes this
  int floor = NoFloor;  // a value below it becomes it
  ClampLimit limit = ClampLimit::Fixed;

  // `waveListLength` is read only by WaveList rules; 0 (an unknown list) keeps the fixed threshold, so the
  // waves of a group whose names are not loaded are not destroyed.
  constexpr int apply(int value, int waveListLength = 0) const {
    int above = threshold;
    int becomes = replacement;
    if (limit == ClampLimit::WaveList && waveListLength > 0) above = becomes = waveListLength - 1;
    if (value > above) return becomes;
    if (value < floor) return floor;
    return value;
  }
};

}  // namespace pw
