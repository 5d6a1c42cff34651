// Every parameter of the address tables, edited with a random value in its range and read back from the buffer the
// instrument sends when asked: the instrument applies each edit to the bits the record tables give.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <random>
#include <string>

#include "core/effects/effects_layout.h"
#include "core/effects/effects_record.h"
#include "core/global/global_fields.h"
#include "core/global/global_record.h"
#include "core/mix/mix_fields.h"
#include "core/mix/mix_record.h"
#include "core/program/drum_fields.h"
#include "core/program/program_record.h"
#include "core/program/sound_edit_addresses.h"
#include "core/program/sound_fields.h"
#include "instrument_fixture.h"

namespace pw::test {
namespace {

// One parameter check: a value to send, optional preparation of the instrument, the edit address,
// and a way to read the value back.
struct EditCase {
  std::string name;
  int value = 0;
  std::function<void(Instrument&)> setUp;  // may be empty
  EditAddress address;
  std::function<int(Instrument&)> readBack;  // the value as the record decodes it from the requested buffer
};

// Lets googletest print a case as its name and value.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name << " = " << c.value; }

// A fixed seed gives the same sounds, channels and values on every run, so a failing case can be
// repeated.
std::mt19937& rng() {
  static std::mt19937 generator(20240612);
  return generator;
}
// Both ends are inclusive.
int randomIn(int lowest, int highest) { return std::uniform_int_distribution<int>(lowest, highest)(rng()); }

// Turns a panel address into a Program-mode edit aimed at one Sound.
EditAddress programAt(const PanelAddress& at, int sound) {
  return {.mode = PanelMode::Program, .function = at.function, .sound = sound, .page = at.page, .pot = at.pot};
}

// Builds one case per sound field, each with a random Sound and a random value inside the field's
// range.
void soundCases(std::vector<EditCase>& cases) {
  for (const FieldRow& row : SoundFieldTable()) {
    const int sound = randomIn(0, SoundCount - 1);
    // Field 1's all-zero address is the wave group's own.
    PanelAddress at = row.address.value_or(PanelAddress{});
    int value = randomIn(row.min, row.max);
    switch (row.number) {
      // The enable field is edited through soundEnableAddress rather than through the table's
      // address.
      case SoundEnableField: at = soundEnableAddress(false); break;
      case ModeField:
        value = 1;  // a change: every Sound of the default program is a normal Sound
        at = soundModeAddress(value);
        break;
      // Every other field must carry an address in the table. A field without one stops the case
      // list here.
      default: ASSERT_TRUE(row.address) << "field " << row.number;
    }
    cases.push_back({.name = "sound_field_" + std::to_string(row.number),
                     .value = value,
                     .setUp = {},
                     .address = programAt(at, sound),
                     .readBack = [sound, field = row.number](Instrument& qs) {
                       ProgramRecord record;
                       EXPECT_TRUE(Unpack_Program(qs.editProgram(), record));
                       return int{record.sound(sound, field)};
                     }});
  }
}

// Each drum case first turns its Sound into a drum kit and selects the drum, so the edit lands on
// that drum's field.
void drumCases(std::vector<EditCase>& cases) {
  for (const FieldRow& row : DrumFieldTable()) {
    const int sound = randomIn(0, SoundCount - 1);
    const int drum = randomIn(0, DrumCount - 1);
    cases.push_back({.name = "drum_field_" + std::to_string(row.number),
                     .value = randomIn(row.min, row.max),
                     .setUp =
                         [sound, drum](Instrument& qs) {
                           qs.edit(PanelMode::Program, soundModeAddress(1), 1, sound);
                           qs.edit(PanelMode::Program, DrumSelectAddress, drum, sound);
                         },
                     .address = programAt(*row.address, sound),
                     .readBack =
                         [sound, drum, field = row.number](Instrument& qs) {
                           ProgramRecord record;
                           EXPECT_TRUE(Unpack_Program(qs.editProgram(), record));
                           // The Sound must still be a drum kit when read back, or the drum field
                           // would not be where the check looks.
                           EXPECT_TRUE(record.isDrumKit(sound));
                           return int{record.drum(drum, sound, field)};
                         }});
  }
}

void mixCases(std::vector<EditCase>& cases) {
  for (const FieldRow& f : MixChannelFields()) {
    const int channel = randomIn(0, MixChannelCount - 1);
    cases.push_back({.name = "mix_param_" + std::to_string(f.number),
                     .value = randomIn(f.min, f.max),
                     .setUp = {},
                     .address = *mixEditAddress(f.number, channel),
                     .readBack = [channel, param = f.number](Instrument& qs) {
                       MixRecord mix;
                       Decode_Mix(qs.editMix(), mix);
                       // Channels are indexed by channel first, then by parameter number.
                       return int{mix.Channels[static_cast<std::size_t>(channel)][param]};
                     }});
  }
  // Mix-wide fields are edited on a random channel, and their read-back ignores the channel, so
  // the edit must reach the same field whatever channel it names.
  const auto mixWide = [&](const FieldRow& f, std::function<int(const MixRecord&)> read) {
    cases.push_back({.name = "mix_" + std::string(f.name),
                     .value = randomIn(f.min, f.max),
                     .setUp = {},
                     .address = {.mode = PanelMode::Mix,
                                 .function = f.address->function,
                                 .page = f.address->page,
                                 .pot = f.address->pot,
                                 .channel = randomIn(0, MixChannelCount - 1)},
                     .readBack = [read](Instrument& qs) {
                       MixRecord mix;
                       Decode_Mix(qs.editMix(), mix);
                       return read(mix);
                     }});
  };
  mixWide(MixFxProgramChannelField(), [](const MixRecord& m) { return m.FxProgramChannel; });
  mixWide(MixFxChannelField(), [](const MixRecord& m) { return m.FxChannel; });
}

void globalCases(std::vector<EditCase>& cases) {
  for (const FieldRow& f : GlobalFields()) {
    const auto address = globalEditAddress(f.number);
    // Global fields with no edit address are never sent and get no case.
    if (!address) continue;
    // Page 1 pot 1 is Keyboard Curve on the instrument's keyboard page; MIDI Out shares the address and lands there.
    const int lands = f.number == GlobalParam::MidiOut ? GlobalParam::KeyboardCurve : f.number;
    const auto& target = *globalField(lands);
    cases.push_back({.name = "global_field_" + std::to_string(f.number),
                     .value = randomIn(std::max(f.min, target.min), std::min(f.max, target.max)),
                     .setUp = {},
                     .address = *address,
                     .readBack = [lands](Instrument& qs) { return int{Decode_Global(qs.global())[lands]}; }});
  }
}

// The effects edit buffer of Program mode holding `config` with each block type parameter at the given value.
Bytes effectsWith(int config, int typeParam, int type) {
  Bytes dump = readdress(DefaultEffectsDump(), static_cast<Byte>(Opcode::EditEffectsDump), 0);
  Put_EffectsParam(dump, config, EffectsConfigParam, config);
  if (typeParam) Put_EffectsParam(dump, config, typeParam, type);
  return dump;
}

void effectsCases(std::vector<EditCase>& cases) {
  // Effects configurations 0 through 4.
  for (int config = 0; config <= 4; ++config) {
    for (const EffectsField& f : effectsLayout(config)) {
      const std::optional<EffectsAddress> address = effectsAddress(f);
      if (!address || !f.stored) continue;  // never sent, or edited live at no settled position
      // A type the row exists for, picked at random among them.
      std::vector<int> types{0};
      if (f.typeParam) {
        types.clear();
        for (int t = 0; t < 16; ++t)
          if (f.types & (1u << t)) types.push_back(t);
      }
      const int type = types[static_cast<std::size_t>(randomIn(0, static_cast<int>(types.size()) - 1))];
      // The row for the chosen type gives the parameter number and the range of valid values.
      const FieldRow row = effectsRow(f, type);
      cases.push_back({.name = "effects_config_" + std::to_string(config) + "_param_" + std::to_string(row.number) +
                               "_type_" + std::to_string(type),
                       .value = randomIn(row.min, row.max),
                       .setUp =
                           [config, typeParam = f.typeParam, type](Instrument& qs) {
                             // The configuration through its own edit, the block type as the stored dump holds it.
                             qs.exchange(effectsWith(0, 0, 0));
                             // After the default dump with configuration 0 is loaded, the
                             // configuration is changed through its own edit, and then the dump
                             // sets the block type.
                             qs.exchange(Build_EditMessage(effectsConfigEditAddress(0), config));
                             if (typeParam) qs.exchange(effectsWith(config, typeParam, type));
                           },
                       .address = effectsEditAddress(*address),
                       .readBack =
                           [param = row.number](Instrument& qs) {
                             return int{Decode_Effects(qs.editEffects()).Params[static_cast<std::size_t>(param)]};
                           }});
    }
  }
}

// Each kind of address table adds its cases in turn, in a fixed order.
std::vector<EditCase> allCases() {
  std::vector<EditCase> cases;
  soundCases(cases);
  drumCases(cases);
  mixCases(cases);
  globalCases(cases);
  effectsCases(cases);
  return cases;
}

class EditTablesTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditTablesTest, AnEditedValueComesBackInTheRequestedBuffer) {
  const EditCase& c = GetParam();
  // A fresh instrument for each case, so no earlier edit can leak into the value read back.
  Instrument qs;
  if (c.setUp) c.setUp(qs);
  qs.exchange(Build_EditMessage(c.address, c.value));
  // On failure, the edit's bytes and the instrument's last log note are shown.
  EXPECT_EQ(c.readBack(qs), c.value) << "edit " << hexSpaced(Build_EditMessage(c.address, c.value))
                                     << "\nlog: " << (qs.qs.log().empty() ? "" : qs.qs.log().back().note);
}

// The case list is built once, when the suite is registered, and each case's name becomes its test
// name.
INSTANTIATE_TEST_SUITE_P(AddressTables, EditTablesTest, ::testing::ValuesIn(allCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pw::test
