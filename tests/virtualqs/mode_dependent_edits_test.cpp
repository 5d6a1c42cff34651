// The edits whose meaning depends on state: the Sound's mode, the selected drum, the instrument's mode and the
// effects configuration; the name edits; and the edits the instrument brings into range or cannot place.
#include <gtest/gtest.h>

#include "core/effects/effects_layout.h"
#include "core/effects/effects_record.h"
#include "core/global/global_fields.h"
#include "core/global/global_record.h"
#include "core/mix/mix_fields.h"
#include "core/mix/mix_record.h"
#include "core/program/drum_fields.h"
#include "core/program/program_name.h"
#include "core/program/program_record.h"
#include "core/program/sound_edit_addresses.h"
#include "instrument_fixture.h"

namespace pw::test {
namespace {

// Sound field numbers read through `ProgramRecord::sound`, for the two Function 9 pots edited
// below.
constexpr int kPitchLfoWave = 55;
constexpr int kPitchLfoTrigger = 58;

// The fixture's helpers decode the edit buffers and send Program-mode panel edits to one Sound.
class SpecialEdits : public ::testing::Test {
 protected:
  // A dump that fails to decode fails the test, but a record is still returned, so the checks that
  // follow keep running.
  ProgramRecord program(int buffer = 0) {
    ProgramRecord record;
    EXPECT_TRUE(Unpack_Program(qs.editProgram(buffer), record));
    return record;
  }
  // Sends a Program-mode panel edit at `at` to Sound `sound`, on channel 0.
  void program(const PanelAddress& at, int value, int sound) { qs.edit(PanelMode::Program, at, value, sound); }
  // Writes all ten name positions. Each character becomes its code minus 32, so 'P' (80) is sent
  // as 48. Positions past the text get 0, which is the space's code, hence names padded like
  // "PIANO     ".
  void name(const std::string& text, int sound, bool drumKit) {
    for (int i = 0; i < 10; ++i) {
      const int code = i < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(i)] - 32 : 0;
      program(programNameCharAddress(i, drumKit), code, sound);
    }
  }
  Instrument qs;
};

// The two Function 9 edits land in Sound 1's pitch LFO fields. Switching Sound 1 to a drum kit
// leaves Sound 0 a normal Sound, keeps the enable value of 0 and resets every field of every drum
// to its table's initial value.
TEST_F(SpecialEdits, OnANormalSoundFunction9IsThePitchLfoAndFunction16SwitchesAndEnables) {
  program({.function = 9, .page = 0, .pot = 0}, 5, 1);
  program({.function = 9, .page = 0, .pot = 3}, 2, 1);
  ProgramRecord r = program();
  EXPECT_FALSE(r.isDrumKit(1));
  EXPECT_EQ(r.sound(1, kPitchLfoWave), 5);
  EXPECT_EQ(r.sound(1, kPitchLfoTrigger), 2);
  EXPECT_EQ(r.sound(1, SoundEnableField), 1);

  program(soundEnableAddress(false), 0, 1);
  EXPECT_EQ(program().sound(1, SoundEnableField), 0);

  program(ToDrumKitAddress, 1, 1);
  r = program();
  ASSERT_TRUE(r.isDrumKit(1));
  EXPECT_FALSE(r.isDrumKit(0));
  EXPECT_EQ(r.sound(1, SoundEnableField), 0);  // kept across the switch
  for (int d = 0; d < DrumCount; ++d)
    for (const FieldRow& row : DrumFieldTable()) EXPECT_EQ(r.drum(d, 1, row.number), row.initial);
}

// On a drum kit, the enable is reached at the drum-kit enable address. The Function 16 switch is
// logged as ignored. Switching back keeps the enable at 0 and resets every other Sound field to
// its initial value.
TEST_F(SpecialEdits, OnADrumKitFunction9EnablesAndSwitchesBackAndFunction16MeansNothing) {
  program(ToDrumKitAddress, 1, 2);
  program(soundEnableAddress(true), 0, 2);
  EXPECT_TRUE(program().isDrumKit(2));
  EXPECT_EQ(program().sound(2, SoundEnableField), 0);

  program(ToDrumKitAddress, 1, 2);  // function 16 on a drum kit
  EXPECT_NE(qs.qs.log().back().note.find("ignored"), std::string::npos);

  program(ToNormalSoundAddress, 0, 2);
  const ProgramRecord r = program();
  ASSERT_FALSE(r.isDrumKit(2));
  EXPECT_EQ(r.sound(2, SoundEnableField), 0);
  for (const FieldRow& row : SoundFieldTable()) {
    if (row.number == SoundEnableField) continue;
    EXPECT_EQ(r.sound(2, row.number), row.initial) << "field " << row.number;
  }
}

// The drum select value decides which drum takes the next drum-field edit. Drum 2 gets 10, drum 7
// gets 20, drum 0 keeps its initial value, and the selection stays at 7.
TEST_F(SpecialEdits, DrumEditsGoToTheDrumSelectedLast) {
  program(ToDrumKitAddress, 1, 0);
  program(DrumSelectAddress, 2, 0);
  program(*DrumField(4).address, 10, 0);
  program(DrumSelectAddress, 7, 0);
  program(*DrumField(4).address, 20, 0);
  const ProgramRecord r = program();
  EXPECT_EQ(r.drum(2, 0, 4), 10);
  EXPECT_EQ(r.drum(7, 0, 4), 20);
  EXPECT_EQ(r.drum(0, 0, 4), DrumField(4).initial);
  EXPECT_EQ(qs.qs.selectedDrum(), 7);
}

// Sound 3 becomes a drum kit before its name is written through the drum-kit name addresses. The
// name is shared by the whole program, so the second name replaces "PIANO".
TEST_F(SpecialEdits, TheNameIsFunction8FromANormalSoundAnd7FromADrumKit) {
  name("PIANO", 0, false);
  EXPECT_EQ(Program_Name(qs.editProgram()), "PIANO     ");

  program(ToDrumKitAddress, 1, 3);
  name("KIT 9", 3, true);
  EXPECT_EQ(Program_Name(qs.editProgram()), "KIT 9     ");
  // On the drum kit, function 8 page 0 pot 0 is a drum field, not the name.
  program(*DrumField(14).address, 120, 3);
  EXPECT_EQ(Program_Name(qs.editProgram()), "KIT 9     ");
  // The Function 8 edit went to drum 0 of Sound 3 instead, with the value 120.
  EXPECT_EQ(program().drum(0, 3, 14), 120);
}

// After the switch to Mix mode, the raw edit lands in buffer 5, and buffer 0 keeps the bytes it
// had in Program mode.
TEST_F(SpecialEdits, InMixModeProgramEditsGoToTheChannelsBuffer) {
  qs.exchange(modeSelect(QsMode::Mix));
  const Bytes programMode = qs.editProgram(0);
  // "Pitch LFO Speed" of Sound 2 on mix channel 5 to 50.
  qs.exchange({0xF0, 0x00, 0x00, 0x0E, 0x0E, 0x10, 0x49, 0x20, 0x22, 0x32, 0xF7});
  // Sound index 1 is the second Sound of buffer 5, and field 56 must now hold 50.
  EXPECT_EQ(program(5).sound(1, 56), 50);
  EXPECT_EQ(qs.editProgram(0), programMode);
}

// The configuration is set to 0 in both modes, so the field address resolves the same way in each.
// The value 42 must reach only the Mix-mode effects buffer.
TEST_F(SpecialEdits, EffectsEditsGoToTheBufferOfTheInstrumentsMode) {
  const EffectsField& mix = *effectsField(0, 16);  // pitch mix of Send 1, for every pitch type
  qs.exchange(Build_EditMessage(effectsConfigEditAddress(0), 0));
  qs.exchange(modeSelect(QsMode::Mix));
  qs.exchange(Build_EditMessage(effectsConfigEditAddress(0), 0));
  qs.exchange(Build_EditMessage(effectsEditAddress(*effectsAddress(mix)), 42));
  EXPECT_EQ(Decode_Effects(qs.editEffects(QsMode::Mix)).Params[16], 42);
  EXPECT_NE(Decode_Effects(qs.editEffects(QsMode::Program)).Params[16], 42);
}

// The value 3 is accepted as is. The value 9 stops at 4, the highest of the five configurations
// numbered 0 to 4.
TEST_F(SpecialEdits, TheConfigurationChangeStaysWithinTheFiveConfigurations) {
  qs.exchange(Build_EditMessage(effectsConfigEditAddress(4), 3));
  EXPECT_EQ(Decode_Effects(qs.editEffects()).configuration(), 3);
  qs.exchange(Build_EditMessage(effectsConfigEditAddress(0), 9));
  EXPECT_EQ(Decode_Effects(qs.editEffects()).configuration(), 4);
}

TEST_F(SpecialEdits, EffectsEditsWithoutAPlaceLeaveTheBufferAlone) {
  // Configuration 4's Lezlie speed has an address but no settled position.
  qs.exchange(Build_EditMessage(effectsConfigEditAddress(0), 4));
  Bytes before = qs.editEffects();
  qs.exchange(Build_EditMessage(effectsEditAddress({.function = 0, .bus = 0, .page = 3, .pot = 1}), 1));
  // The unplaced edit leaves every byte of the effects dump as it was.
  EXPECT_EQ(qs.editEffects(), before);
  // A right delay while Send 1's delay is mono.
  qs.exchange(Build_EditMessage(effectsConfigEditAddress(0), 0));
  // Sets Send 1's field 17 to 0, which the comment above says makes its delay mono.
  qs.exchange(Build_EditMessage(effectsEditAddress(*effectsAddress(0, 17)), 0));
  before = qs.editEffects();
  const Bytes rightDelay = Build_EditMessage(effectsEditAddress(*effectsAddress(0, 21)), 30);
  qs.exchange(rightDelay);
  EXPECT_EQ(qs.editEffects(), before);
  // The refused edit is still logged, with a note saying it was ignored.
  EXPECT_NE(qs.noteOf(rightDelay).find("ignored"), std::string::npos);
}

// Each of the `MixNameLength` positions is written, using the same minus-32 coding as the program
// name and 0 past the text.
TEST_F(SpecialEdits, TheMixNameIsFunction6ByPosition) {
  const std::string text = "LAYERS";
  for (int i = 0; i < MixNameLength; ++i)
    qs.edit(PanelMode::Mix, mixNameCharAddress(i),
            i < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(i)] - 32 : 0);
  EXPECT_EQ(Mix_Name(qs.editMix()), "LAYERS    ");
}

// The edit sent to MidiOut's address changes KeyboardCurve to 1, while MidiOut stays 0.
TEST_F(SpecialEdits, MidiOutsAddressReachesKeyboardCurve) {
  qs.exchange(Build_EditMessage(*globalEditAddress(GlobalParam::MidiOut), 1));
  const GlobalRecord g = Decode_Global(qs.global());
  EXPECT_EQ(g[GlobalParam::KeyboardCurve], 1);
  EXPECT_EQ(g[GlobalParam::MidiOut], 0);
}

// Out-of-range values stop at the field's nearest end: 120 becomes 99 and -50 becomes -24, mix
// volume 127 becomes 99, and master pitch -100 becomes -12.
TEST_F(SpecialEdits, ValuesBeyondAFieldsRangeStopAtItsEnds) {
  program(*SoundField(3).address, 120, 0);  // level 0..99
  program(*SoundField(8).address, -50, 0);  // semitones -24..24
  qs.exchange(Build_EditMessage(*mixEditAddress(MixParam::Volume, 0), 127));
  qs.exchange(Build_EditMessage(*globalEditAddress(GlobalParam::MasterPitch), -100));
  const ProgramRecord r = program();
  EXPECT_EQ(r.sound(0, 3), 99);
  EXPECT_EQ(r.sound(0, 8), -24);
  MixRecord mix;
  Decode_Mix(qs.editMix(), mix);
  EXPECT_EQ(mix.Channels[0][MixParam::Volume], 99);
  EXPECT_EQ(Decode_Global(qs.global())[GlobalParam::MasterPitch], -12);
}

// Function 15 page 3 pot 0 maps to no parameter. The buffer keeps its bytes, and the message's
// note says it was ignored.
TEST_F(SpecialEdits, AnAddressWithoutAParameterChangesNothingAndIsLogged) {
  const Bytes before = qs.editProgram();
  const Bytes nowhere = Build_EditMessage({.mode = PanelMode::Program, .function = 15, .page = 3, .pot = 0}, 7);
  qs.exchange(nowhere);
  EXPECT_EQ(qs.editProgram(), before);
  EXPECT_NE(qs.noteOf(nowhere).find("ignored"), std::string::npos);
}

}  // namespace
}  // namespace pw::test
