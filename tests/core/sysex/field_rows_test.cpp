// Every field row of every record keeps the promises the readers rely on: its range fits its bits and coding, its
// value texts name values inside its range, codes and values convert both ways, and within one table the numbers
// and live-edit addresses are each field's own.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/effects/effects_layout.h"
#include "core/global/global_fields.h"
#include "core/mix/mix_fields.h"
#include "core/program/drum_fields.h"
#include "core/program/sound_fields.h"

namespace pw {
namespace {

struct Table {
  std::string name;
  std::vector<FieldRow> rows;
};

std::vector<Table> everyTable() {
  std::vector<Table> tables{
      {"sound", {SoundFieldTable().begin(), SoundFieldTable().end()}},
      {"drum", {DrumFieldTable().begin(), DrumFieldTable().end()}},
      {"mix channel", {MixChannelFields().begin(), MixChannelFields().end()}},
      {"mix", {MixFxProgramChannelField(), MixFxChannelField()}},
      {"global", {GlobalFields().begin(), GlobalFields().end()}},
  };
  // Each configuration's rows in the form of every block type they exist for.
  for (int config = 0; config < EffectsConfigCount; ++config) {
    for (int type = 0; type < 8; ++type) {
      Table t{"effects configuration " + std::to_string(config) + " type " + std::to_string(type), {}};
      for (const EffectsField& f : effectsLayout(config))
        if (effectsFieldPresent(f, type)) t.rows.push_back(effectsRow(f, type));
      tables.push_back(std::move(t));
    }
  }
  return tables;
}

TEST(FieldRows, RangesFitTheirBitsAndCoding) {
  for (const Table& t : everyTable()) {
    for (const FieldRow& row : t.rows) {
      SCOPED_TRACE(t.name + " field " + std::to_string(row.number));
      ASSERT_GE(row.width, 1);
      ASSERT_LE(row.width, 16);
      EXPECT_LE(row.min, row.max);
      EXPECT_LE(row.lowestStorable(), row.min);
      EXPECT_GE(row.highestStorable(), row.max);
      EXPECT_TRUE(row.inRange(row.initial));
      EXPECT_EQ(row.at(0).excess, row.coding == FieldCoding::Excess ? row.excess : 0);
      for (int v = row.lowestStorable(); v <= row.highestStorable(); ++v) {
        const int code = row.toCode(v);
        ASSERT_GE(code, 0) << v;
        ASSERT_LT(code, 1 << row.width) << v;
        ASSERT_EQ(row.fromCode(code), v);
      }
    }
  }
}

TEST(FieldRows, ValueTextsNameValuesInsideTheRange) {
  for (const Table& t : everyTable()) {
    for (const FieldRow& row : t.rows) {
      SCOPED_TRACE(t.name + " field " + std::to_string(row.number));
      const FieldLabels& labels = row.labels;
      if (labels.display == ValueDisplay::Texts) {
        ASSERT_FALSE(labels.texts.empty());
        EXPECT_GE(labels.first, row.min);
        EXPECT_LE(labels.first + static_cast<int>(labels.texts.size()) - 1, row.max);
        for (const std::string_view text : labels.texts) EXPECT_FALSE(text.empty());
      } else if (labels.display == ValueDisplay::Switch) {
        EXPECT_EQ(row.min, 0);
        EXPECT_EQ(row.max, 1);
        EXPECT_TRUE(labels.texts.empty() || labels.texts.size() == 2);
      } else {
        EXPECT_TRUE(labels.texts.empty());
      }
    }
  }
}

TEST(FieldRows, NumbersAndAddressesAreEachFieldsOwn) {
  for (const Table& t : everyTable()) {
    SCOPED_TRACE(t.name);
    std::set<int> numbers;
    std::set<std::tuple<int, int, int>> addresses;
    for (const FieldRow& row : t.rows) {
      EXPECT_TRUE(numbers.insert(row.number).second) << "field " << row.number;
      // Global fields 4 and 19 share page 1, pot 1 on the instrument itself.
      if (!row.address || (t.name == "global" && row.number == GlobalParam::MidiOut)) continue;
      // Effects addresses differ by bus as well.
      if (t.name.starts_with("effects")) continue;
      EXPECT_TRUE(addresses.insert({row.address->function, row.address->page, row.address->pot}).second)
          << "field " << row.number;
    }
  }
  for (int config = 0; config < EffectsConfigCount; ++config) {
    std::set<std::tuple<int, int, int, int>> seen;
    for (const EffectsField& f : effectsLayout(config)) {
      const std::optional<EffectsAddress> a = effectsAddress(f);
      if (!a) continue;
      EXPECT_TRUE(seen.insert({a->function, a->bus, a->page, a->pot}).second)
          << "configuration " << config << " parameter " << f.row.number;
    }
  }
}

}  // namespace
}  // namespace pw
