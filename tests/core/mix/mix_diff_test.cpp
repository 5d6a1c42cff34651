// The compare list of two mixes, or of a mix and the one being edited: exactly the fields that differ, named by
// channel and field, with the values as the mix windows show them.
#include <gtest/gtest.h>

#include <functional>

#include "core/mix/mix_diff.h"

namespace pw {
namespace {

// Pads or cuts the name to MixNameLength and sets each NameCode from its character, so Name and
// NameCodes agree and the packed mix carries the name.
void setName(MixRecord& mix, std::string name) {
  name.resize(MixNameLength, ' ');
  mix.Name = name;
  for (int k = 0; k < MixNameLength; ++k) mix.NameCodes[static_cast<std::size_t>(k)] = mixNameCode(name[k]);
}

// Every channel starts at each field's catalogue initial value, so one edit gives exactly one
// difference.
MixRecord baseMix() {
  MixRecord mix;
  setName(mix, "Base");
  for (int channel = 0; channel < MixChannelCount; ++channel)
    for (const FieldRow& row : MixChannelFields())
      mix.Channels[static_cast<std::size_t>(channel)][row.number] = static_cast<std::int16_t>(row.initial);
  return mix;
}

MixChannelRow& channel(MixRecord& mix, int c) { return mix.Channels[static_cast<std::size_t>(c)]; }

// Bank 0 is labelled "U" and any other bank "P" plus its number; the "bank" case relies on this,
// showing P1 against U.
std::string label(int bank) { return bank == 0 ? "U" : "P" + std::to_string(bank); }

struct MixCase {
  const char* what;
  std::function<void(MixRecord&)> change;
  FieldChange expected;
};

// gtest prints a parameter through PrintTo, so a failing case is shown by its description.
void PrintTo(const MixCase& c, std::ostream* os) { *os << c.what; }

class MixDiff : public ::testing::TestWithParam<MixCase> {};

TEST_P(MixDiff, OneChangedFieldIsListedWithItsTexts) {
  const MixRecord first = baseMix();
  MixRecord second = first;
  GetParam().change(second);
  const std::vector<FieldChange> expected{GetParam().expected};
  // With two dumps the second is compared with the first, and the blank MixRecord given as the
  // edited mix does not show in the result. With one dump the edited mix is the other side. Both
  // must list the same single change.
  EXPECT_EQ(Compare_MixSelection({Pack_Mix(first), Pack_Mix(second)}, MixRecord{}, label), expected);
  // One selected mix against the mix being edited.
  EXPECT_EQ(Compare_MixSelection({Pack_Mix(first)}, second, label), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, MixDiff,
    ::testing::Values(
        MixCase{
            "volume", [](MixRecord& m) { channel(m, 4)[MixParam::Volume] = 50; }, {"Channel 5", "Volume", "99", "50"}},
        MixCase{"pan", [](MixRecord& m) { channel(m, 0)[MixParam::Pan] = 7; }, {"Channel 1", "Pan", "<>", "PR"}},
        MixCase{"key",
                [](MixRecord& m) { channel(m, 15)[MixParam::KeyLow] = 60; },
                {"Channel 16", "Key Low", "C -2", "C 3"}},
        MixCase{"bank", [](MixRecord& m) { channel(m, 1)[MixParam::Bank] = 0; }, {"Channel 2", "Bank", "P1", "U"}},
        MixCase{"effect channel", [](MixRecord& m) { m.FxChannel = 2; }, {"Mix", "Effect from", "Chn 1", "Chn 3"}},
        MixCase{"name", [](MixRecord& m) { setName(m, "Other"); }, {"Mix", "Name", "Base", "Other"}}),
    [](const ::testing::TestParamInfo<MixCase>& info) {
      // Spaces are swapped for underscores because gtest test names allow only letters, digits and
      // underscores.
      std::string name = info.param.what;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

// Equal mixes give an empty list, which is not the same as no result.
TEST(MixComparison, EqualMixesHaveNoChanges) {
  const Bytes dump = Pack_Mix(baseMix());
  const auto changes = Compare_MixSelection({dump, dump}, MixRecord{});
  ASSERT_TRUE(changes);
  EXPECT_TRUE(changes->empty());
}

// There is no result for zero or three dumps, or when any dump is cut short, whether one or two
// are given.
TEST(MixComparison, NothingForAnotherCountOrAnIncompleteMessage) {
  const Bytes dump = Pack_Mix(baseMix());
  const Bytes cut(dump.begin(), dump.begin() + 100);
  const MixRecord edited = baseMix();
  EXPECT_FALSE(Compare_MixSelection({}, edited));
  EXPECT_FALSE(Compare_MixSelection({dump, dump, dump}, edited));
  EXPECT_FALSE(Compare_MixSelection({dump, cut}, edited));
  EXPECT_FALSE(Compare_MixSelection({cut}, edited));
}

}  // namespace
}  // namespace pw
