/*
 * Holds the program mixer's slider arithmetic. A table of per-field limits is built once from
 * grouped field lists. MixerMaster remembers the master and the four sliders at a press. Each
 * later move is applied as an offset from those remembered values, so moves never accumulate.
 */
#include "core/program/program_mixer.h"

#include <algorithm>
#include <vector>

#include "core/program/sound_fields.h"

namespace pw {

namespace {

struct LimitGroup {
  MixerLimits limits;
  std::vector<int> fields;  // one by one, or a range written `a, -b` (the fields a..b)
};

std::array<std::optional<MixerLimits>, SoundFieldCount> buildLimits() {
  // A field listed in no group keeps nullopt and gets no slider. A field listed in two groups
  // takes the limits of the later group.
  const std::vector<LimitGroup> groups{
      {{0, 99},
       {3, 6, 16, 18, 30, 56, 57, 59, 63, 64, 66, 70, 71, 73, 76, -79, 81, 85, 87, -90, 92, 96, 98, -101, 103, 107}},
      {{-99, 99}, {9, 12, -14, 20, -24, 26, 27, 33, 37, 41, 45, 49, 53, 60, 61, 67, 68, 74, 75, 86, 97}},
      {{-24, 24}, {8}},
      {{0, 6}, {4, 55, 62, 69}},
      {{0, 2}, {5, 15, 17}},
      {{0, 3}, {7, 58, 65, 72, 82, 93, 104}},
      {{0, 12}, {11, 25}},
      {{0, 127}, {28, 29}},
      {{0, 24}, {31, 35, 39, 43, 47, 51}},
      {{0, 31}, {32, 36, 40, 44, 48, 52}},
      {{0, 1}, {10, 19, 34, 38, 42, 46, 50, 54, 83, 84, 94, 95, 105, 106, 120}},
      {{0, 100}, {80, 91, 102, 109, -119}},
      {{0, 22}, {108}},
  };
  std::array<std::optional<MixerLimits>, SoundFieldCount> table{};
  for (const LimitGroup& group : groups) {
    int previous = 0;
    for (int entry : group.fields) {
      // A negative entry ends a range that starts after the previous entry. With 12 followed by
      // -14, previous is 12, so this entry fills fields 13 and 14, while 12 was filled by its own
      // entry.
      const int first = entry < 0 ? previous + 1 : entry;
      const int last = entry < 0 ? -entry : entry;
      for (int field = first; field <= last; ++field) {
        table[static_cast<std::size_t>(field)] = group.limits;
      }
      // previous starts at 0 in each group, so a group that began with a negative entry would
      // start its range at field 1.
      previous = last;
    }
  }
  return table;
}

}  // namespace

std::optional<MixerLimits> mixerLimits(int field) {
  // The table is built on the first call and kept for the rest of the run.
  static const std::array<std::optional<MixerLimits>, SoundFieldCount> table = buildLimits();
  if (field < 0 || field >= SoundFieldCount) {
    return std::nullopt;
  }
  return table[static_cast<std::size_t>(field)];
}

void MixerMaster::Press(int master, const Values& sliders) {
  master_ = master;
  // This copy is the baseline that every MoveTo reads until the next press.
  sliders_ = sliders;
  pressed_ = true;
}

MixerMaster::Values MixerMaster::PressRight(int master) {
  // Example: PressRight(40) puts all four sliders at 40 and remembers them, together with the
  // master's 40, as the baseline.
  Values all{};
  all.fill(master);
  Press(master, all);
  return all;
}

MixerMaster::Values MixerMaster::MoveTo(int master, MixerLimits limits) const {
  Values moved{};
  for (std::size_t s = 0; s < moved.size(); ++s) {
    // Example: pressed with the master at 50 and a slider at 90, limits 0..99. Moving the master
    // to 70 adds 20, which gives 110, clamped to 99. Moving back to 50 gives 90 again, because the
    // offset is always applied to the remembered value.
    moved[s] = std::clamp(sliders_[s] + (master - master_), limits.min, limits.max);
  }
  return moved;
}

}  // namespace pw
