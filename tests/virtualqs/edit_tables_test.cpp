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

struct EditCase {
  std::string name;
  int value = 0;
  std::function<void(Instrument&)> setUp;  // may be empty
  EditAddress address;
  std::function<int(Instrument&)> readBack;  // the value as the record decodes it from the requested buffer
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name << " = " << c.value; }

std::mt19937& rng() {
  static std::mt19937 generator(20240612);
  return generator;
}
int randomIn(int lowest, int highest) { return std::uniform_int_distribution<int>(lowest, highest)(rng()); }

EditAddress programAt(const PanelAddress& at, int sound) {
  return {.mode = EditMode::Program, .function = at.function, .sound = sound, .page = at.page, .pot = at.pot};
}

void soundCases(std::vector<EditCase>& cases) {
  for (const SoundFieldRow& row : SoundFieldTable()) {
    const int sound = randomIn(0, SoundCount - 1);
    PanelAddress at = row.address;
    int value = randomIn(row.min, row.max);
    switch (row.route) {
      case SoundEditRoute::SoundParam:
        if (row.address == PanelAddress{}) continue;  // never sent
        break;
      case SoundEditRoute::WaveGroup: at = WaveGroupAddress; break;
      case SoundEditRoute::SoundEnable: at = soundEnableAddress(false); break;
      case SoundEditRoute::SoundMode:
        value = 1;  // a change: every Sound of the default program is a normal Sound
        at = soundModeAddress(value);
        break;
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

void drumCases(std::vector<EditCase>& cases) {
  for (const DrumFieldRow& row : DrumFieldTable()) {
    const int sound = randomIn(0, SoundCount - 1);
    const int drum = randomIn(0, DrumCount - 1);
    cases.push_back({.name = "drum_field_" + std::to_string(row.number),
                     .value = randomIn(row.min, row.max),
                     .setUp =
                         [sound, drum](Instrument& qs) {
                           qs.edit(EditMode::Program, soundModeAddress(1), 1, sound);
                           qs.edit(EditMode::Program, DrumSelectAddress, drum, sound);
                         },
                     .address = programAt(row.address, sound),
                     .readBack =
                         [sound, drum, field = row.number](Instrument& qs) {
                           ProgramRecord record;
                           EXPECT_TRUE(Unpack_Program(qs.editProgram(), record));
                           EXPECT_TRUE(record.isDrumKit(sound));
                           return int{record.drum(drum, sound, field)};
                         }});
  }
}

void mixCases(std::vector<EditCase>& cases) {
  for (const MixChannelField& f : MixChannelFields()) {
    const int channel = randomIn(0, MixChannelCount - 1);
    cases.push_back({.name = "mix_param_" + std::to_string(f.param),
                     .value = randomIn(f.minimum, f.maximum),
                     .setUp = {},
                     .address = *mixEditAddress(f.param, channel),
                     .readBack = [channel, param = f.param](Instrument& qs) {
                       MixRecord mix;
                       Decode_Mix(qs.editMix(), mix);
                       return int{mix.Channels[static_cast<std::size_t>(channel)][param]};
                     }});
  }
  const auto mixWide = [&](const MixWideField& f, std::function<int(const MixRecord&)> read) {
    cases.push_back({.name = "mix_" + std::string(f.name),
                     .value = randomIn(f.minimum, f.maximum),
                     .setUp = {},
                     .address = {.mode = EditMode::Mix,
                                 .function = f.address.function,
                                 .page = f.address.page,
                                 .pot = f.address.pot,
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
  for (const GlobalField& f : GlobalFields()) {
    const auto address = globalEditAddress(f.field);
    if (!address) continue;
    // Page 1 pot 1 is Keyboard Curve on the instrument's keyboard page; MIDI Out shares the address and lands there.
    const int lands = f.field == GlobalParam::MidiOut ? GlobalParam::KeyboardCurve : f.field;
    const auto& target = *globalField(lands);
    cases.push_back({.name = "global_field_" + std::to_string(f.field),
                     .value = randomIn(std::max(f.minimum, target.minimum), std::min(f.maximum, target.maximum)),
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
  for (int config = 0; config <= 4; ++config) {
    for (const EffectsField& f : effectsLayout(config)) {
      if (!f.address || f.start < 0) continue;  // never sent, or edited live at no settled position
      // A type the row exists for, picked at random among them.
      std::vector<int> types{0};
      if (f.typeParam) {
        types.clear();
        for (int t = 0; t < 16; ++t)
          if (f.types & (1u << t)) types.push_back(t);
      }
      const int type = types[static_cast<std::size_t>(randomIn(0, static_cast<int>(types.size()) - 1))];
      const auto [lowest, highest] = effectsRange(config, f, effectsForm(f, type));
      const EffectsAddress& a = *f.address;
      cases.push_back({.name = "effects_config_" + std::to_string(config) + "_param_" + std::to_string(f.param) +
                               "_type_" + std::to_string(type),
                       .value = randomIn(lowest, highest),
                       .setUp =
                           [config, typeParam = f.typeParam, type](Instrument& qs) {
                             // The configuration through its own edit, the block type as the stored dump holds it.
                             qs.exchange(effectsWith(0, 0, 0));
                             qs.exchange(Build_EditMessage(effectsConfigEditAddress(0), config));
                             if (typeParam) qs.exchange(effectsWith(config, typeParam, type));
                           },
                       .address = effectsEditAddress(a),
                       .readBack =
                           [param = f.param](Instrument& qs) {
                             return int{Decode_Effects(qs.editEffects()).Params[static_cast<std::size_t>(param)]};
                           }});
    }
  }
}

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
  Instrument qs;
  if (c.setUp) c.setUp(qs);
  qs.exchange(Build_EditMessage(c.address, c.value));
  EXPECT_EQ(c.readBack(qs), c.value) << "edit " << hexSpaced(Build_EditMessage(c.address, c.value))
                                     << "\nlog: " << (qs.qs.log().empty() ? "" : qs.qs.log().back().note);
}

INSTANTIATE_TEST_SUITE_P(AddressTables, EditTablesTest, ::testing::ValuesIn(allCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pw::test
