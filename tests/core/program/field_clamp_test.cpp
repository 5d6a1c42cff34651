#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>

#include "core/program/drum_fields.h"
#include "core/program/sound_fields.h"

namespace pw {
namespace {

// The rows whose clamp is not "to the nearer end of the range", written out once more by hand.
struct Exception {
  int field, above, becomes;
  bool waveList = false;
};
constexpr Exception SoundExceptions[] = {
    {0, 1, 0},            // an unknown mode becomes a normal Sound
    {2, 127, 127, true},  // the wave number stops at the group's last wave
    {17, 2, 2},           // no "1-PMONO"
    {30, 99, 0},          // an overlap out of range becomes none
    {55, 6, 6},           // no "RANDOM+" LFO wave
    {62, 6, 6},          {69, 6, 6},
};
constexpr Exception DrumExceptions[] = {{3, 127, 127, true}};

int expectedClamp(const FieldRow& row, std::span<const Exception> exceptions, int value, int waveListLength) {
  const auto e =
      std::find_if(exceptions.begin(), exceptions.end(), [&](const Exception& x) { return x.field == row.number; });
  if (e == exceptions.end()) return std::clamp(value, row.min, row.max);
  const bool byList = e->waveList && waveListLength > 0;
  const int above = byList ? waveListLength - 1 : e->above;
  const int becomes = byList ? waveListLength - 1 : e->becomes;
  return value > above ? becomes : std::max(value, row.min);
}

// Every value the field's bits can hold, with unknown, short and long wave lists.
void sweep(std::span<const FieldRow> rows, std::span<const Exception> exceptions) {
  int withException = 0;
  for (const FieldRow& row : rows) {
    withException += row.clampException ? 1 : 0;
    for (const int listLength : {0, 1, 40, 61, 128})
      for (int v = row.lowestStorable(); v <= row.highestStorable(); ++v)
        ASSERT_EQ(row.clamp(v, listLength), expectedClamp(row, exceptions, v, listLength))
            << "field " << row.number << " value " << v << " list " << listLength;
  }
  EXPECT_EQ(withException, static_cast<int>(exceptions.size()));
}

TEST(FieldClamp, SoundRowsClampToTheirRangeButForTheirExceptions) { sweep(SoundFieldTable(), SoundExceptions); }

TEST(FieldClamp, DrumRowsClampToTheirRangeButForTheWaveList) { sweep(DrumFieldTable(), DrumExceptions); }

}  // namespace
}  // namespace pw
