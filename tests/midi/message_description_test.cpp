// The MIDI monitor's one-line meaning of every kind of message: channel and system messages, the QS dumps and
// requests with their numbers and names, parameter edits read back through the field tables, universal and other
// SysEx, and messages cut short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/effects/effects_layout.h"
#include "core/global/global_fields.h"
#include "core/mix/mix_fields.h"
#include "core/mix/mix_record.h"
#include "core/program/drum_fields.h"
#include "core/program/program_name.h"
#include "core/program/sound_edit_addresses.h"
#include "core/program/sound_fields.h"
#include "core/sysex/catalogue.h"
#include "core/sysex/edit_message.h"
#include "midi/monitor/message_description.h"

namespace pw::test {
namespace {

// One row of the table: name labels the test and its printout, kind and text are the expected
// description, and context says which Sounds are drum kits and which effects configuration
// applies.
struct Case {
  const char* name;
  Bytes message;
  MessageKind kind;
  std::string text;
  EditContext context{};
};

// GoogleTest finds PrintTo by argument-dependent lookup when it prints a parameter; printing only
// the name keeps long byte vectors out of failure output.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Readdresses the default program dump to the given opcode and number, then writes the name in. As
// the cases show, opcode 0x00 with 12 reads "program dump 12", and 0x02 with 3 reads "edit program
// dump (mix channel 3)".
Bytes programDump(Byte opcode, Byte number, std::string_view name) {
  Bytes dump = readdress(DefaultProgramDump(), opcode, number);
  Rename_Program(name, dump);
  return dump;
}

// Rename_Mix reports failure through its result. Checking it makes a name that does not fit fail
// the test instead of leaving the default name in place. Number 100 is described as the mix edit
// buffer.
Bytes mixDump(Byte number, std::string_view name) {
  Bytes dump = readdress(DefaultMixDump(), 0x0E, number);
  EXPECT_TRUE(Rename_Mix(name, dump));
  return dump;
}

// Builds a Program-mode edit at a field's panel address. The channel is zero-based: the case with
// channel 4 expects "mix channel 5".
Bytes programEdit(int sound, const PanelAddress& at, int value, int channel = 0) {
  return Build_EditMessage({.mode = PanelMode::Program,
                            .function = at.function,
                            .sound = sound,
                            .page = at.page,
                            .pot = at.pot,
                            .channel = channel},
                           value);
}

// Truncation drops the closing F7 along with the tail. For example, a 408-byte dump cut to 300
// must read "incomplete: 300 of 408 bytes".
Bytes cut(Bytes message, std::size_t length) {
  message.resize(length);
  return message;
}

std::vector<Case> cases() {
  // Only Sound 1 is flagged as a drum kit. With this context, the same address as Sound field 18
  // ("Filter Frq") is described by its drum row instead.
  const EditContext firstSoundIsADrumKit{.drumKit = {true, false, false, false}};
  // Worked expectations: note 60 reads "C 3"; 0x91 with velocity 0 reads as a note off on channel
  // 2; pitch bend is 14 bits centred at 8192, so 7F 7F gives 16383 - 8192 = +8191; song position
  // 0x10 + 0x01 * 128 = 144; name characters are sent less 32, so 'P' - 32 reads back as 'P'.
  return {
      // Channel messages.
      {"note on", {0x90, 60, 100}, MessageKind::Note, "note on C 3, velocity 100, channel 1"},
      {"note on without velocity", {0x91, 60, 0}, MessageKind::Note, "note off C 3, velocity 0, channel 2"},
      {"note off", {0x8F, 61, 64}, MessageKind::Note, "note off C# 3, velocity 64, channel 16"},
      {"key pressure", {0xA0, 36, 50}, MessageKind::Note, "key pressure C 1 = 50, channel 1"},
      {"named controller", {0xB0, 0, 2}, MessageKind::Controller, "controller 0 (bank select) = 2, channel 1"},
      {"other controller", {0xB4, 74, 10}, MessageKind::Controller, "controller 74 = 10, channel 5"},
      {"program change", {0xC0, 12}, MessageKind::ProgramChange, "program change 12, channel 1"},
      {"aftertouch", {0xD2, 64}, MessageKind::Aftertouch, "aftertouch 64, channel 3"},
      {"pitch bend centre", {0xE0, 0x00, 0x40}, MessageKind::PitchBend, "pitch bend 0, channel 1"},
      {"pitch bend up", {0xE0, 0x7F, 0x7F}, MessageKind::PitchBend, "pitch bend +8191, channel 1"},
      {"pitch bend down", {0xE0, 0x00, 0x00}, MessageKind::PitchBend, "pitch bend -8192, channel 1"},
      // System messages.
      {"clock", {0xF8}, MessageKind::System, "clock"},
      {"active sensing", {0xFE}, MessageKind::System, "active sensing"},
      {"song position", {0xF2, 0x10, 0x01}, MessageKind::System, "song position 144"},
      // QS dumps.
      {"user program dump", programDump(0x00, 12, "TrueStereo"), MessageKind::QsDump, "program dump 12 'TrueStereo'"},
      {"edit program dump", programDump(0x02, 0, "Piano"), MessageKind::QsDump,
       "edit program dump (Program mode) 'Piano'"},
      {"mix channel program", programDump(0x02, 3, "Bass"), MessageKind::QsDump,
       "edit program dump (mix channel 3) 'Bass'"},
      {"program dump cut short", cut(programDump(0x00, 12, "TrueStereo"), 300), MessageKind::QsDump,
       "program dump 12, incomplete: 300 of 408 bytes"},
      {"mix dump", mixDump(7, "Splits"), MessageKind::QsDump, "mix dump 7 'Splits'"},
      {"mix edit buffer", mixDump(100, "Layers"), MessageKind::QsDump, "mix edit buffer dump 'Layers'"},
      {"user effects", readdress(DefaultEffectsDump(), 0x06, 5), MessageKind::QsDump, "effects dump 5"},
      {"edit effects", readdress(DefaultEffectsDump(), 0x08, 1), MessageKind::QsDump, "edit effects dump (Mix mode)"},
      {"global data", DefaultGlobalDump(), MessageKind::QsDump, "global data dump"},
      // QS requests.
      {"program request", userProgramRequest(12), MessageKind::QsRequest, "program request 12"},
      {"edit program request", editProgramRequest(3), MessageKind::QsRequest, "edit program request (mix channel 3)"},
      {"effects request", userEffectsRequest(7), MessageKind::QsRequest, "effects request 7"},
      {"edit effects request", editEffectsRequest(QsMode::Program), MessageKind::QsRequest,
       "edit effects request (Program mode)"},
      {"global request", globalRequest(), MessageKind::QsRequest, "global data request"},
      {"mix request", mixRequest(7), MessageKind::QsRequest, "mix request 7"},
      {"mix edit buffer request", mixRequest(100), MessageKind::QsRequest, "mix edit buffer request"},
      {"mode select", modeSelect(QsMode::Mix), MessageKind::QsRequest, "mode select: Mix mode"},
      // QS parameter edits.
      {"sound field", programEdit(1, *SoundField(18).address, 64), MessageKind::QsEdit,
       "edit: Sound 2 Filter Frq = 64"},
      {"signed sound field on a mix channel", programEdit(0, *SoundField(9).address, -42, 4), MessageKind::QsEdit,
       "edit: Sound 1 Pitch Detune = -42, mix channel 5"},
      {"wave group", programEdit(3, *SoundField(WaveGroupField).address, 2), MessageKind::QsEdit,
       "edit: Sound 4 Voice Group = 2"},
      {"the same address in a drum kit", programEdit(0, *SoundField(18).address, 20), MessageKind::QsEdit,
       "edit: Sound 1 drum " + std::string(drumRowAt(*SoundField(18).address)->name) + " = 20", firstSoundIsADrumKit},
      {"drum select", programEdit(0, DrumSelectAddress, 2), MessageKind::QsEdit, "edit: Sound 1 drum 3 selected",
       firstSoundIsADrumKit},
      {"to a drum kit", programEdit(2, ToDrumKitAddress, 1), MessageKind::QsEdit, "edit: Sound 3 becomes a drum kit"},
      {"back to a normal Sound", programEdit(0, ToNormalSoundAddress, 0), MessageKind::QsEdit,
       "edit: Sound 1 becomes a normal Sound", firstSoundIsADrumKit},
      {"sound enable", programEdit(1, soundEnableAddress(false), 0), MessageKind::QsEdit, "edit: Sound 2 enable = 0"},
      {"program name", programEdit(0, programNameCharAddress(2, false), 'P' - 32), MessageKind::QsEdit,
       "edit: program name character 3 = 'P'"},
      {"mix channel field", Build_EditMessage(*mixEditAddress(16, 4), 100), MessageKind::QsEdit,
       "edit: mix channel 5 Volume = 100"},
      {"mix name", Build_EditMessage({.mode = PanelMode::Mix, .function = 6, .page = 0}, 'S' - 32), MessageKind::QsEdit,
       "edit: mix name character 1 = 'S'"},
      {"global field", Build_EditMessage(*globalEditAddress(1), 5), MessageKind::QsEdit,
       "edit: global Master Pitch = 5"},
      {"effects parameter", Build_EditMessage(effectsEditAddress({.function = 1, .bus = 0, .page = 0, .pot = 2}), -5),
       MessageKind::QsEdit, "edit: effects modulation level 1 (send 1) = -5", EditContext{.effectsConfig = 0}},
      {"effects parameter of an unknown configuration",
       Build_EditMessage(effectsEditAddress({.function = 1, .bus = 2, .page = 0, .pot = 2}), 7), MessageKind::QsEdit,
       "edit: effects function 1 page 0 pot 2 (send 3) = 7"},
      {"effects configuration", Build_EditMessage(effectsConfigEditAddress(0), 3), MessageKind::QsEdit,
       "edit: effects configuration = 3"},
      {"edit cut short", cut(programEdit(0, *SoundField(18).address, 1), 9), MessageKind::QsEdit,
       "edit, incomplete: 9 of 11 bytes"},
      // Other SysEx.
      {"unknown QS opcode",
       {0xF0, 0x00, 0x00, 0x0E, 0x0E, 0x12, 0xF7},
       MessageKind::OtherSysEx,
       "QS message with opcode 12, 7 bytes"},
      {"device inquiry", DeviceInquiry(), MessageKind::Universal, "device inquiry"},
      {"device identity reply",
       {0xF0, 0x7E, 0x00, 0x06, 0x02, 0x00, 0x00, 0x0E, 0x0E, 0x00, 0x00, 0x00, '0', '1', '2', '3', 0xF7},
       MessageKind::Universal,
       "device identity reply, software version 01.23"},
      {"one-byte manufacturer",
       {0xF0, 0x43, 0x10, 0x4C, 0x00, 0xF7},
       MessageKind::OtherSysEx,
       "SysEx, manufacturer 43, 6 bytes"},
      {"three-byte manufacturer",
       {0xF0, 0x00, 0x20, 0x29, 0x01, 0xF7},
       MessageKind::OtherSysEx,
       "SysEx, manufacturer 00 20 29, 6 bytes"},
  };
}

class MessageDescriptionTest : public ::testing::TestWithParam<Case> {};

// Besides the full description, Classify_Message on its own must reach the same kind, so the two
// paths cannot drift apart.
TEST_P(MessageDescriptionTest, TellsKindAndMeaning) {
  const Case& c = GetParam();
  const MessageDescription described = Describe_Message(c.message, c.context);
  EXPECT_EQ(described.text, c.text);
  EXPECT_EQ(described.kind, c.kind);
  EXPECT_EQ(Classify_Message(c.message), c.kind) << "the kind alone differs from the described one";
}

// cases() is built once, at instantiation, and each test is named from its Case::name.
INSTANTIATE_TEST_SUITE_P(EveryKind, MessageDescriptionTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           // Test names may hold only letters, digits and underscores, so
                           // "one-byte manufacturer" becomes "one_byte_manufacturer". Two names
                           // that map to the same string would clash.
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

// Every entry of AllMessageKinds must have non-empty text from kindName.
TEST(MessageKindTest, EveryKindHasAName) {
  for (const MessageKind kind : AllMessageKinds) {
    EXPECT_FALSE(kindName(kind).empty());
  }
}

}  // namespace
}  // namespace pw::test
