// The compare list of two effects settings, or of one and the setting being edited: exactly the fields that
// differ, by the editor's page and block, with the values as the editor shows them.
#include <gtest/gtest.h>

#include <utility>

#include "core/effects/effects_diff.h"
#include "core/sysex/catalogue.h"

namespace pw {
namespace {

// One parameterised case: the test name, the (parameter, value) writes that make the second
// setting differ from the default, and the single compare-list entry expected.
struct EffectsCase {
  const char* what;
  std::vector<std::pair<int, int>> params;  // (parameter, value) written into the second setting
  FieldChange expected;
};

// Lets gtest print a failing case by its name rather than as the struct's raw bytes.
void PrintTo(const EffectsCase& c, std::ostream* os) { *os << c.what; }

class EffectsDiff : public ::testing::TestWithParam<EffectsCase> {};

// Each case is checked both ways the comparison is called: with two dumps and an empty record, and
// with one dump against the decoded second setting. Both calls must give the same one-entry list.
TEST_P(EffectsDiff, OneChangedFieldIsListedWithItsTexts) {
  const Bytes& first = DefaultEffectsDump();
  Bytes second = first;
  // The writes go into configuration 0, the default dump's configuration. A refused write stops
  // the case before a misleading comparison runs.
  for (const auto& [param, value] : GetParam().params) ASSERT_TRUE(Put_EffectsParam(second, 0, param, value));
  const std::vector<FieldChange> expected{GetParam().expected};
  EXPECT_EQ(Compare_EffectsSelection({first, second}, EffectsRecord{}), expected);
  // With a single dump, the decoded record takes the second setting's place.
  EXPECT_EQ(Compare_EffectsSelection({first}, Decode_Effects(second)), expected);
}

// Entries read (block, field, text before, text after). In delay_time, parameters 19 and 20 get 5
// and 7, which show as one field of "57 ms". The last case writes the configuration parameter
// itself. Test names come from `what`, so each must be unique.
INSTANTIATE_TEST_SUITE_P(
    Fields, EffectsDiff,
    ::testing::Values(EffectsCase{"pitch_mix", {{16, 40}}, {"Send 1 Pitch", "Pitch Mix", "0", "40"}},
                      EffectsCase{"send_2", {{46, 10}}, {"Send 2 Pitch", "Pitch Mix", "0", "10"}},
                      EffectsCase{"reverb_type", {{26, 3}}, {"Send 1 Reverb", "Type", "Plate 1", "Hall"}},
                      EffectsCase{"delay_time", {{19, 5}, {20, 7}}, {"Send 1 Delay", "Delay", "0 ms", "57 ms"}},
                      EffectsCase{
                          "modulation", {{82, 1}}, {"Modulation", "modulation source 1", "AFTERTCH", "MOD WHEEL"}},
                      EffectsCase{"configuration",
                                  {{EffectsConfigParam, 3}},
                                  {"Effects", "Configuration", "#1 1 Reverb", "#4 Reverb and EQ"}}),
    [](const ::testing::TestParamInfo<EffectsCase>& info) { return std::string(info.param.what); });

// Comparing the default dump with its own decode gives an engaged but empty result, which is
// distinct from the empty optional that means no comparison was made.
TEST(EffectsComparison, EqualSettingsHaveNoChanges) {
  const auto changes = Compare_EffectsSelection({DefaultEffectsDump()}, Decode_Effects(DefaultEffectsDump()));
  ASSERT_TRUE(changes);
  EXPECT_TRUE(changes->empty());
}

// Zero dumps, three dumps, or any dump cut short give an empty optional instead of a list.
TEST(EffectsComparison, NothingForAnotherCountOrAnIncompleteMessage) {
  const Bytes& dump = DefaultEffectsDump();
  // Only the first 40 bytes of the dump, too short to be a complete message.
  const Bytes cut(dump.begin(), dump.begin() + 40);
  EXPECT_FALSE(Compare_EffectsSelection({}, EffectsRecord{}));
  EXPECT_FALSE(Compare_EffectsSelection({dump, dump, dump}, EffectsRecord{}));
  EXPECT_FALSE(Compare_EffectsSelection({cut, dump}, EffectsRecord{}));
  EXPECT_FALSE(Compare_EffectsSelection({cut}, EffectsRecord{}));
}

// Whatever a setting stores shows on the list: each stored field of each configuration, changed alone, is listed.
TEST(EffectsComparison, EveryStoredFieldIsListedWhenItAloneDiffers) {
  // Each configuration's dump is first switched to that configuration, so every field is tried in
  // the layout it belongs to.
  for (int config = 0; config < EffectsConfigCount; ++config) {
    Bytes first = DefaultEffectsDump();
    ASSERT_TRUE(Put_EffectsParam(first, config, EffectsConfigParam, config));
    for (const EffectsField& field : effectsLayout(config)) {
      // Unstored fields have no bits that could differ. The configuration parameter is skipped
      // because changing it changes the whole layout.
      if (!field.stored || field.row.number == EffectsConfigParam) continue;
      Bytes second = first;
      const int now = Decode_Effects(first).Params[static_cast<std::size_t>(field.row.number)];
      // The field's form for block type 0, whose range is used to choose the other value.
      const FieldRow row = effectsRow(field, 0);
      // Steps one up and wraps to the minimum at the maximum, e.g. 99 with max 99 becomes min. The
      // new value stays inside the row's range.
      const int other = now == row.max ? row.min : now + 1;
      if (!Put_EffectsParam(second, config, field.row.number, other)) continue;  // not there for the type stored
      const auto changes = Compare_EffectsSelection({first, second}, EffectsRecord{});
      ASSERT_TRUE(changes);
      EXPECT_FALSE(changes->empty()) << "configuration " << config << " parameter " << field.row.number << " "
                                     << field.row.name;
    }
  }
}

}  // namespace
}  // namespace pw
