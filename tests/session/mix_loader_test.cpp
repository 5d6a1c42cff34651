// The Mix Loader's unit against the virtual instrument: loading sends nothing and fills the loader's fields,
// destinations reset and spread, a shared destination stops a write, a write with one channel ticked writes that
// program, the mix re-pointed to it and the effects, a saved unit opens again bit for bit, a cut-off file loads what
// it holds and names the rest, and leaving after a load puts the buffers back.
#include <fstream>

#include "core/files/mix_with_programs.h"
#include "core/mix/mix_record.h"
#include "core/program/program_name.h"
#include "core/util/atomic_file.h"
#include "session/mix_loader.h"
#include "session_fixture.h"

namespace pw::test {
namespace {

// Even channels play user-bank programs and odd ones bank 1. Channel c plays program 20 + c, which
// makes the loader's reset destinations predictable, and the effects channel is 2.
Bytes unitMix() {
  MixRecord mix;
  Decode_Mix(DefaultMixDump(), mix);
  for (int c = 0; c < 16; ++c) {
    MixChannelRow& row = mix.Channels[static_cast<std::size_t>(c)];
    row[MixParam::Bank] = static_cast<std::int16_t>(c % 2 == 0 ? UserBank.number() : 1);  // odd channels play presets
    row[MixParam::Program] = static_cast<std::int16_t>(20 + c);
  }
  mix.FxChannel = 2;
  Bytes dump = Pack_Mix(mix);
  Rename_Mix("Loader Mix", dump);
  return dump;
}

MixWithPrograms sampleUnit() {
  // Channel N's program is the default renamed "Chan N" and numbered N; the effects are
  // readdressed, with byte 20 set.
  MixWithPrograms unit{.mix = unitMix(), .programs = {}, .effects = {}};
  for (std::size_t c = 0; c < unit.programs.size(); ++c) {
    unit.programs[c] = readdress(DefaultProgramDump(), 0x02, static_cast<Byte>(c + 1));
    Rename_Program("Chan " + std::to_string(c + 1), unit.programs[c]);
  }
  unit.effects = readdress(DefaultEffectsDump(), 0x08, 1);
  unit.effects[20] = 0x11;
  return unit;
}

class MixLoaderTest : public VirtualQsSessionTest {
 protected:
  void SetUp() override {
    session.Switch_Mode(QsMode::Mix);
    clock.advance(Milliseconds{3000});
    ASSERT_EQ(state.MixBuffer.size(), MixDumpLength);
    // The loader opens after the mix dump has arrived. The log is cleared after the open's
    // traffic, so sentToInstrument counts only what a test causes.
    loader.Open();
    clock.advance(Milliseconds{500});
    vqs.clearLog();
  }
  std::filesystem::path writeFile(const std::string& fileName, const Bytes& bytes) {
    const std::filesystem::path path = world.folder / fileName;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  std::size_t sentToInstrument() {
    // Two seconds let queued sends land; then only log entries going into the instrument are
    // counted.
    clock.advance(Milliseconds{2000});
    std::size_t count = 0;
    for (const VirtualQsLogEntry& entry : vqs.log()) count += entry.direction == VirtualQsLogEntry::Direction::In;
    return count;
  }
  MixLoader loader{session};
};

TEST_F(MixLoaderTest, LoadingFillsTheFieldsAndSendsNothing) {
  ASSERT_TRUE(loader.Load_File(writeFile("unit.qmp", Build_MixWithPrograms(sampleUnit()))));
  // Loading fills only local state; nothing goes to the instrument.
  EXPECT_EQ(sentToInstrument(), 0u);
  EXPECT_EQ(loader.name, "Loader Mix");
  EXPECT_EQ(loader.fxChannel, 2);
  EXPECT_EQ(state.ProgramNames[15], "Chan 16   ");
  EXPECT_EQ(ui.lastStatus(), " Mix, Programs and Effect Loaded!");
  EXPECT_TRUE(loader.unitReady());
  // After a load the local buffers hold the unit and are put back on Exit; a write or a transmit
  // clears this.
  EXPECT_TRUE(loader.restorePending());
  // RESET: exactly the user-bank channels are ticked, each with its own program number.
  for (int c = 0; c < 16; ++c) {
    EXPECT_EQ(loader.rows[static_cast<std::size_t>(c)].include, c % 2 == 0) << c;
    EXPECT_EQ(loader.rows[static_cast<std::size_t>(c)].destination, 20 + c) << c;
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MixLoaderTest, ScrollingSpreadsTheTickedRows) {
  for (LoaderRow& row : loader.rows) row = {.include = false, .destination = 3};
  loader.rows[0].include = loader.rows[1].include = loader.rows[4].include = true;
  // Ticked rows 0, 1 and 4 take 40, 41 and 42 in row order, and the unticked row 2 keeps its 3.
  loader.Spread_Destinations(40);
  EXPECT_EQ(loader.rows[0].destination, 40);
  EXPECT_EQ(loader.rows[1].destination, 41);
  EXPECT_EQ(loader.rows[4].destination, 42);
  EXPECT_EQ(loader.rows[2].destination, 3);
}

TEST_F(MixLoaderTest, TheSameDestinationTwiceStopsTheWrite) {
  ASSERT_TRUE(loader.Load_File(writeFile("unit.qmp", Build_MixWithPrograms(sampleUnit()))));
  vqs.clearLog();
  for (LoaderRow& row : loader.rows) row.include = false;
  loader.rows[0] = {.include = true, .destination = 7};
  loader.rows[1] = {.include = true, .destination = 7};
  // Write and transmit each check the destinations and refuse, posting the message each time, so
  // there are two. Channels are named counting from 1.
  EXPECT_FALSE(loader.Write_MixWithPrograms());
  EXPECT_FALSE(loader.Transmit_MixWithPrograms());
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0],
            std::string("The Same destination selected for Channel 1 and Channel 2") + NEWLINE + " Please Change it!");
  EXPECT_EQ(sentToInstrument(), 0u);
}

TEST_F(MixLoaderTest, WritingWithOnlyChannel3TickedWritesThatProgram) {
  ASSERT_TRUE(loader.Load_File(writeFile("unit.qmp", Build_MixWithPrograms(sampleUnit()))));
  const UserMemory before = vqs.userMemory();
  for (LoaderRow& row : loader.rows) row.include = false;
  // Row 2 is channel 3; its program goes to user slot 90 and the mix to slot 12.
  loader.rows[2] = {.include = true, .destination = 90};
  loader.fxChannel = 2;
  loader.mixSlot = 12;
  ASSERT_TRUE(loader.Write_MixWithPrograms());
  clock.advance(Milliseconds{2000});
  const UserMemory& after = vqs.userMemory();
  EXPECT_EQ(Program_Name(after.programs[90]), "Chan 3    ");
  for (std::size_t slot = 0; slot < after.programs.size(); ++slot) {
    // Every other program slot must be unchanged by the write.
    if (slot != 90) EXPECT_EQ(after.programs[slot], before.programs[slot]) << slot;
  }
  MixRecord written;
  Decode_Mix(after.mixes[12], written);
  // The written mix points channel 3 at program 90 in the user bank, while channel 4, a bank 1
  // preset, keeps its bank.
  EXPECT_EQ(written.Channels[2][MixParam::Program], 90);
  EXPECT_EQ(written.Channels[2][MixParam::Bank], UserBank.number());
  EXPECT_EQ(written.Channels[3][MixParam::Bank], 1);
  const Bytes effects = sampleUnit().effects;
  // The effects land in slot 90, the destination of the row that fxChannel 2 picks, and they are
  // compared from byte 7 on.
  EXPECT_EQ(Bytes(after.effects[90].begin() + 7, after.effects[90].end()), Bytes(effects.begin() + 7, effects.end()));
  EXPECT_FALSE(loader.restorePending());
}

TEST_F(MixLoaderTest, ASavedUnitOpensAgainBitForBit) {
  ASSERT_TRUE(loader.Load_File(writeFile("unit.qmp", Build_MixWithPrograms(sampleUnit()))));
  // The name has more than ten characters, and the saved file keeps only the first ten.
  loader.name = "A Much Longer Name";
  const std::filesystem::path saved = world.folder / "saved.qmp";
  ui.chosenFile = saved;
  ASSERT_TRUE(loader.Save());
  const FileRead<Bytes> first = readWholeFile(saved);
  ASSERT_TRUE(first);
  ASSERT_EQ(first->size(), MixWithProgramsLength);
  EXPECT_EQ(Mix_Name(*first), "A Much Lon");
  ASSERT_TRUE(loader.Load_File(saved));
  // Loading the saved file and rebuilding it gives the same bytes, and a second save writes them
  // again.
  EXPECT_EQ(loader.Build_MixWithPrograms(), *first);
  ui.chosenFile = world.folder / "again.qmp";
  ASSERT_TRUE(loader.Save());
  EXPECT_EQ(*readWholeFile(world.folder / "again.qmp"), *first);
}

TEST_F(MixLoaderTest, ACutOffFileLoadsWhatItHoldsAndSaysWhatIsMissing) {
  const Bytes whole = Build_MixWithPrograms(sampleUnit());
  const Bytes effectsBefore = state.EffectsBuffer;
  const Bytes program16Before = state.ProgramBuffer[15];
  // The file ends 50 bytes into channel 15's program. Channels 1..14 are whole; channels 15 and 16
  // and the effects are not.
  const Bytes cut(whole.begin(),
                  whole.begin() + static_cast<std::ptrdiff_t>(MixDumpLength + 14 * ProgramDumpLength + 50));
  ASSERT_TRUE(loader.Load_File(writeFile("cut.qmp", cut)));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0],
            "cut.qmp: the programs of channels 15..16 and the effects are missing; the rest is loaded.");
  EXPECT_EQ(state.ProgramNames[13], "Chan 14   ");
  // The buffers for the missing parts keep what they held, while the mix and the programs present
  // are loaded.
  EXPECT_EQ(state.ProgramBuffer[15], program16Before);
  EXPECT_EQ(state.EffectsBuffer, effectsBefore);
  EXPECT_EQ(session.mix().Name, "Loader Mix");
}

TEST_F(MixLoaderTest, AFileThatIsNoUnitIsRefusedAndChangesNothing) {
  const Bytes mixBefore = state.MixBuffer;
  // A file that is no unit leaves the mix buffer and the loader's readiness as they were.
  EXPECT_FALSE(loader.Load_File(writeFile("bad.qmp", Bytes(300, 0x41))));
  EXPECT_EQ(state.MixBuffer, mixBefore);
  EXPECT_FALSE(loader.unitReady());
}

TEST_F(MixLoaderTest, ExitAfterALoadPutsTheBuffersBack) {
  const Bytes mixBefore = state.MixBuffer;
  const std::string nameBefore = session.mix().Name;
  ASSERT_TRUE(loader.Load_File(writeFile("unit.qmp", Build_MixWithPrograms(sampleUnit()))));
  ASSERT_EQ(session.mix().Name, "Loader Mix");
  // Exit restores the mix buffer and name held before the load, closes the window and sends
  // nothing.
  loader.Exit();
  EXPECT_EQ(state.MixBuffer, mixBefore);
  EXPECT_EQ(session.mix().Name, nameBefore);
  EXPECT_FALSE(state.Windows.MixLoaderOpen);
  EXPECT_EQ(sentToInstrument(), 0u);
}

TEST_F(MixLoaderTest, TransmitSendsEverythingIntoTheEditBuffers) {
  ASSERT_TRUE(loader.Load_File(writeFile("unit.qmp", Build_MixWithPrograms(sampleUnit()))));
  ASSERT_TRUE(loader.Transmit_MixWithPrograms());
  // Eighteen messages: the mix, sixteen programs and the effects. Edit buffer 5 then holds channel
  // 5's program.
  EXPECT_EQ(sentToInstrument(), 18u);
  EXPECT_EQ(Program_Name(vqs.programEditBuffer(5)), "Chan 5    ");
  EXPECT_EQ(Mix_Name(vqs.mixEditBuffer()), "Loader Mix");
  EXPECT_FALSE(loader.restorePending());
}

TEST_F(MixLoaderTest, AReceiveTakesTheInstrumentsUnitAndItsDestinations) {
  // The window is marked open before the receive starts.
  state.Windows.MixLoaderOpen = true;
  loader.Start_Receive();
  EXPECT_TRUE(loader.receiving());
  // Ten seconds let the pool collect the unit. Receive_Finished then takes it: the unit is ready,
  // there is nothing to restore, and the snapshot's mix equals the mix buffer.
  clock.advance(Milliseconds{10000});
  ASSERT_TRUE(session.pool().PoolComplete);
  loader.Receive_Finished();
  EXPECT_FALSE(loader.receiving());
  EXPECT_TRUE(loader.unitReady());
  EXPECT_FALSE(loader.restorePending());
  EXPECT_EQ(session.pool().mixLoaderStatus(), " Mix, Programs and Effect Received!");
  EXPECT_EQ(loader.Build_MixWithPrograms().size(), MixWithProgramsLength);
  ASSERT_TRUE(loader.snapshot());
  EXPECT_EQ(loader.snapshot()->mix, state.MixBuffer);
}

}  // namespace
}  // namespace pw::test
