// Requests, dumps and the device inquiry: what the instrument answers and what it keeps.
#include <gtest/gtest.h>

#include "core/mix/mix_record.h"
#include "core/models/model_loader.h"
#include "core/program/program_name.h"
#include "core/sysex/catalogue.h"
#include "instrument_fixture.h"
#include "support/test_paths.h"

namespace pw::test {
namespace {

// One request family: how to build a request for a number, the inclusive range of numbers, and the
// opcode and length its dump must have.
struct RequestKind {
  const char* name;
  Bytes (*request)(int);
  int first;
  int last;
  Opcode answer;
  std::size_t length;
};

// Edit programs run 0 to 16 and mixes 0 to 100. For edit effects, 1 asks for the Mix-mode buffer
// and 0 for the Program-mode one.
const RequestKind kRequestKinds[] = {
    {"user program", userProgramRequest, 0, 127, Opcode::UserProgramDump, ProgramDumpLength},
    {"edit program", editProgramRequest, 0, 16, Opcode::EditProgramDump, ProgramDumpLength},
    {"user effects", userEffectsRequest, 0, 127, Opcode::UserEffectsDump, EffectsDumpLength},
    {"edit effects", [](int mode) { return editEffectsRequest(mode == 1 ? QsMode::Mix : QsMode::Program); }, 0, 1,
     Opcode::EditEffectsDump, EffectsDumpLength},
    {"mix", mixRequest, 0, 100, Opcode::MixDump, MixDumpLength},
};

// Every number of every kind is asked for, on one instrument. Byte 5 of a reply holds the dump's
// opcode and byte 6 echoes the requested number.
TEST(Requests, EveryRequestIsAnsweredByOneDumpWithItsOpcodeNumberAndLength) {
  Instrument qs;
  for (const RequestKind& kind : kRequestKinds) {
    for (int n = kind.first; n <= kind.last; ++n) {
      const auto reply = qs.ask(kind.request(n));
      ASSERT_TRUE(reply) << kind.name << " " << n;
      EXPECT_TRUE(isCompleteDump(*reply)) << kind.name << " " << n;
      EXPECT_EQ(reply->size(), kind.length) << kind.name << " " << n;
      EXPECT_EQ((*reply)[5], static_cast<Byte>(kind.answer)) << kind.name << " " << n;
      EXPECT_EQ((*reply)[6], n) << kind.name << " " << n;
    }
  }
  const auto global = qs.ask(globalRequest());
  ASSERT_TRUE(global);
  EXPECT_EQ(*global, DefaultGlobalDump());
}

// `exchange` clears `replies` first, so each request is checked on its own. The last message, from
// a foreign maker, must still be logged as ignored.
TEST(Requests, NumbersBeyondTheMemoryAndWrongLengthsGetNoAnswer) {
  Instrument qs;
  for (const Bytes& request : {editProgramRequest(17), mixRequest(101),
                               Bytes{0xF0, 0x00, 0x00, 0x0E, 0x0E, 0x09, 0x02, 0xF7},        // effects of a mode 2
                               Bytes{0xF0, 0x00, 0x00, 0x0E, 0x0E, 0x01, 0x05, 0x00, 0xF7},  // one byte too many
                               Bytes{0xF0, 0x00, 0x00, 0x0E, 0x0E, 0x0B, 0x00, 0xF7},        // 0B is 7 bytes
                               Bytes{0xF0, 0x00, 0x00, 0x0E, 0x0F, 0x01, 0x05, 0xF7}})       // not our maker
    EXPECT_TRUE(qs.exchange(request).empty()) << hexSpaced(request);
  EXPECT_NE(qs.qs.log().back().note.find("ignored"), std::string::npos);
}

// A dump of each kind with a name or setting of its own, so that what comes back is plainly the one stored.
Bytes namedProgram(Opcode opcode, int number, const char* name) {
  // `readdress` gives the default dump the wanted opcode and number, so storing it targets that
  // slot.
  Bytes dump = readdress(DefaultProgramDump(), static_cast<Byte>(opcode), static_cast<Byte>(number));
  Rename_Program(name, dump);
  return dump;
}
Bytes namedMix(int number, const char* name) {
  Bytes dump = readdress(DefaultMixDump(), static_cast<Byte>(Opcode::MixDump), static_cast<Byte>(number));
  Rename_Mix(name, dump);
  return dump;
}
// Writes `mark` into byte 20, so the stored effects dump differs from the default one.
Bytes markedEffects(Opcode opcode, int number, Byte mark) {
  Bytes dump = readdress(DefaultEffectsDump(), static_cast<Byte>(opcode), static_cast<Byte>(number));
  dump[20] = mark;
  return dump;
}

// One store case: the test's name, the dump to store, and the request that must give it back.
struct StoreCase {
  const char* name;
  Bytes dump;
  Bytes request;
};

class StoreTest : public ::testing::TestWithParam<StoreCase> {};

// Storing a dump gets no reply. The matching request must then return it byte for byte, header
// included.
TEST_P(StoreTest, AStoredDumpIsWhatTheMatchingRequestReturns) {
  Instrument qs;
  const StoreCase& c = GetParam();
  EXPECT_TRUE(qs.exchange(c.dump).empty());
  const auto reply = qs.ask(c.request);
  ASSERT_TRUE(reply);
  EXPECT_EQ(*reply, c.dump);
}

// Changes byte 10 of the default global dump, so a stored copy can be told apart from the default.
Bytes globalWithMasterTune() {
  Bytes g = DefaultGlobalDump();
  g[10] = 0x55;
  return g;
}

// Each case's `name` becomes the suffix of its test name.
INSTANTIATE_TEST_SUITE_P(
    Dumps, StoreTest,
    ::testing::Values(
        StoreCase{"UserProgram", namedProgram(Opcode::UserProgramDump, 77, "STORED 77"), userProgramRequest(77)},
        StoreCase{"ProgramModeBuffer", namedProgram(Opcode::EditProgramDump, 0, "EDIT 0"), editProgramRequest(0)},
        StoreCase{"MixChannel16", namedProgram(Opcode::EditProgramDump, 16, "CHANNEL 16"), editProgramRequest(16)},
        StoreCase{"UserEffects", markedEffects(Opcode::UserEffectsDump, 127, 0x33), userEffectsRequest(127)},
        StoreCase{"MixModeEffects", markedEffects(Opcode::EditEffectsDump, 1, 0x44), editEffectsRequest(QsMode::Mix)},
        StoreCase{"UserMix", namedMix(99, "MIX 99"), mixRequest(99)},
        StoreCase{"MixEditBuffer", namedMix(100, "EDITED MIX"), mixRequest(100)},
        StoreCase{"Global", globalWithMasterTune(), globalRequest()}),
    [](const auto& info) { return std::string(info.param.name); });

// Removing the byte before F7 leaves a dump that is one byte short. User program 3 must then still
// carry the default name.
TEST(Requests, ADumpOfTheWrongLengthIsNotStored) {
  Instrument qs;
  Bytes shortDump = namedProgram(Opcode::UserProgramDump, 3, "TOO SHORT");
  shortDump.erase(shortDump.end() - 2);
  qs.exchange(shortDump);
  EXPECT_EQ(Program_Name(*qs.ask(userProgramRequest(3))), Program_Name(DefaultProgramDump()));
}

// The identity reply is 17 bytes long and ends in F7. `softwareVersionOf` reads its four version
// characters.
TEST(DeviceInquiry, TheReplyCarriesTheSoftwareVersionInBytes13To16) {
  Instrument qs;
  const auto reply = qs.ask(DeviceInquiry());
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->size(), 17u);
  EXPECT_TRUE(isDeviceIdentityReply(*reply));
  EXPECT_EQ(reply->back(), 0xF7);
  EXPECT_EQ(softwareVersionOf(*reply), (std::array<Byte, 4>{'2', '0', '0', '4'}));
}

// Bank select and program change on the instrument's channel, in either mode.
class Selection : public ::testing::Test {
 protected:
  // Model 0, with the source data directory, so the factory preset names can load.
  Selection() : qs(VirtualQsOptions{.model = 0, .factoryDataDir = sourceDataDir()}) {}
  // Sends controller 0 (bank select) and then a program change, each on the zero-based `channel`.
  void select(int bank, int number, int channel = 0) {
    qs.shortMessage({static_cast<Byte>(0xB0 | channel), 0, static_cast<Byte>(bank)});
    qs.shortMessage({static_cast<Byte>(0xC0 | channel), static_cast<Byte>(number)});
  }
  Instrument qs;
};

// An empty `namesProblem` means the factory name tables loaded without trouble.
TEST_F(Selection, TheFactoryNamesLoad) { EXPECT_EQ(qs.qs.namesProblem(), ""); }

// Selecting user program 5 copies both the stored program and its stored effects into the
// Program-mode edit buffers.
TEST_F(Selection, AUserProgramGoesIntoTheProgramModeBufferWithItsEffects) {
  qs.exchange(namedProgram(Opcode::UserProgramDump, 5, "USER FIVE"));
  qs.exchange(markedEffects(Opcode::UserEffectsDump, 5, 0x21));
  select(0, 5);
  EXPECT_EQ(Program_Name(qs.editProgram()), "USER FIVE ");
  EXPECT_EQ(qs.editEffects()[20], 0x21);
  EXPECT_EQ(qs.qs.bank(), Bank(0));
  EXPECT_EQ(qs.qs.selectedNumber(), 5);
}

// A preset gets its name from the model tables. Its effects are the default effects, readdressed
// as edit effects 0.
TEST_F(Selection, APresetProgramCarriesItsFactoryName) {
  select(2, 10);
  ModelTables names;
  ASSERT_TRUE(Load_Model_Tables(0, sourceDataDir(), sourceDataDir(), names));
  EXPECT_EQ(Program_Name(qs.editProgram()), names.presetProgramName(Bank(2), 10));
  EXPECT_EQ(qs.editEffects(), readdress(DefaultEffectsDump(), static_cast<Byte>(Opcode::EditEffectsDump), 0));
}

// Bank 5 holds nothing. The program change on channel 0 is logged as "empty", and the edit buffer
// keeps its bytes.
TEST_F(Selection, ACardBankIsEmptyAndChangesNothing) {
  const Bytes before = qs.editProgram();
  select(5, 1);
  EXPECT_NE(qs.noteOf({0xC0, 1}).find("empty"), std::string::npos);
  EXPECT_EQ(qs.editProgram(), before);
}

// Zero-based channel 3 is MIDI channel 4. It is ignored until the global Program Select is set to
// it, and ignored again after OFF, so program 10 never loads.
TEST_F(Selection, ProgramChangesFollowTheProgramSelectChannelOnly) {
  qs.exchange(namedProgram(Opcode::UserProgramDump, 9, "NINE"));
  select(0, 9, 3);
  EXPECT_EQ(Program_Name(qs.editProgram()), Program_Name(DefaultProgramDump()));  // channel 4 is not ours
  qs.edit(PanelMode::Global, 0, 0, 5, 0, 5);                                      // MIDI Program Select: channel 4
  select(0, 9, 3);
  EXPECT_EQ(Program_Name(qs.editProgram()), "NINE      ");
  qs.edit(PanelMode::Global, 0, 0, 5, 0, 0);  // OFF
  qs.exchange(namedProgram(Opcode::UserProgramDump, 10, "TEN"));
  select(0, 10, 3);
  EXPECT_EQ(Program_Name(qs.editProgram()), "NINE      ");
}

// Mix 4 is stored with channel index 2 playing user program 12 and taking the effects from that
// channel. Selecting it loads program 12 into edit buffer 3, readdressed with byte 6 set to 3, and
// program 12's effects into the Mix-mode effects.
TEST_F(Selection, InMixModeAProgramChangeSelectsAMixAndItsChannelsPlayTheirPrograms) {
  MixRecord mix;
  Bytes userMix = namedMix(4, "FOUR");
  Decode_Mix(userMix, mix);
  mix.Channels[2][MixParam::Bank] = 0;
  mix.Channels[2][MixParam::Program] = 12;
  mix.FxChannel = 2;
  userMix = readdress(Pack_Mix(mix), static_cast<Byte>(Opcode::MixDump), 4);
  qs.exchange(userMix);
  qs.exchange(namedProgram(Opcode::UserProgramDump, 12, "TWELVE"));
  qs.exchange(markedEffects(Opcode::UserEffectsDump, 12, 0x12));

  qs.exchange(modeSelect(QsMode::Mix));
  EXPECT_EQ(qs.qs.mode(), QsMode::Mix);
  select(0, 4);
  EXPECT_EQ(Mix_Name(qs.editMix()), "FOUR      ");
  const Bytes channel3 = qs.editProgram(3);
  EXPECT_EQ(Program_Name(channel3), "TWELVE    ");
  EXPECT_EQ(channel3[6], 3);
  EXPECT_EQ(qs.editEffects(QsMode::Mix)[20], 0x12);

  // A channel given another program by an edit plays it at once.
  qs.exchange(namedProgram(Opcode::UserProgramDump, 13, "THIRTEEN"));
  // A mix edit giving channel index 2 program 13 reloads buffer 3 at once.
  qs.exchange(Build_EditMessage(*mixEditAddress(MixParam::Program, 2), 13));
  EXPECT_EQ(Program_Name(qs.editProgram(3)), "THIRTEEN  ");
}

// Bank 1 number 0 gets its factory mix name. Number 100 is past the hundred mixes, so the mix
// stays as it was.
TEST_F(Selection, APresetMixCarriesItsFactoryName) {
  qs.exchange(modeSelect(QsMode::Mix));
  select(1, 0);
  ModelTables names;
  ASSERT_TRUE(Load_Model_Tables(0, sourceDataDir(), sourceDataDir(), names));
  EXPECT_EQ(Mix_Name(qs.editMix()), names.presetMixName(Bank(1), 0));
  select(1, 100);  // there are a hundred mixes a bank
  EXPECT_EQ(Mix_Name(qs.editMix()), names.presetMixName(Bank(1), 0));
}

}  // namespace
}  // namespace pw::test
