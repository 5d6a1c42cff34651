// The DM drum-module editor's session: its own output and input to the module, requests and sends with fresh
// checksums, the ".dms" file commands and the settings file that chooses the ports again.
#include <fstream>

#include "core/dm/dm_messages.h"
#include "core/dm/dm_test_messages.h"
#include "core/dm/dms_file.h"
#include "core/util/atomic_file.h"
#include "session_fixture.h"

namespace pw::test {
namespace {

// The module's port is the device of the in-process service: output entry 1, input entry 0.
constexpr int ModuleOutput = 1;
constexpr int ModuleInput = 0;

// SetUp fills the DM port lists so that the port indices below refer to real entries.
class DmSessionTest : public ScriptedSessionTest {
 protected:
  DmSession& dm = session.dm();

  void SetUp() override { dm.Fill_DeviceLists(); }
  void openOutput() {
    // Choosing the output sends dmTextMessage(19, 0) to the module, and the test expects it.
    device.expect(dmTextMessage(19, 0));
    dm.Choose_Output(ModuleOutput);
    clock.runDue();
  }
  std::filesystem::path file(const std::string& name, const Bytes& content) {
    const std::filesystem::path path = world.folder / name;
    EXPECT_TRUE(writeFileAtomically(path, content).ok());
    return path;
  }
};

TEST_F(DmSessionTest, ChoosingTheOutputGreetsTheModuleAndRequestsCarryModelAndChannel) {
  openOutput();
  EXPECT_TRUE(dm.OutputOpen());
  struct Case {
    int model;
    Byte modelByte;
  };
  // Model 0 sends model byte 6, and models 1 and 2 both send 19. The channel follows the model
  // byte, then 0x41 requests the program buffer and 0x45 the setup.
  for (const Case c : {Case{0, 6}, Case{1, 19}, Case{2, 19}}) {
    dm.Set_Model(c.model);
    dm.Set_Channel(9);
    device.expect({0xF0, 0x00, 0x00, 0x0E, c.modelByte, 9, 0x41, 0xF7});
    device.expect({0xF0, 0x00, 0x00, 0x0E, c.modelByte, 9, 0x45, 0xF7});
    dm.Request(DmRequestKind::ProgramBuffer);
    dm.Request(DmRequestKind::Setup);
  }
}

TEST_F(DmSessionTest, TheModulesRepliesArriveOnTheDmInputAndOtherLengthsAreIgnored) {
  openOutput();
  dm.Use_ExternalInput(false);
  // The DM input is opened directly, not through the external-controller input.
  dm.Choose_Input(ModuleInput);
  ASSERT_TRUE(dm.InputOpen());
  std::vector<DmMessage> received;
  dm.Received = [&](DmMessage kind) { received.push_back(kind); };
  device.send(dmProgram());
  device.send(dmSetup());
  Bytes odd = dmSetup();
  // An extra byte makes this setup one byte too long, so it is ignored and only two messages are
  // reported.
  odd.insert(odd.begin() + 10, 0x01);
  device.send(odd);
  clock.runDue();
  EXPECT_EQ(received, (std::vector<DmMessage>{DmMessage::Program, DmMessage::Setup}));
  EXPECT_EQ(dm.buffers().DmProgramDump, dmProgram());
  EXPECT_EQ(dm.buffers().DmSetupDump, dmSetup());
  // Through the external-controller input the DM input is closed.
  dm.Use_ExternalInput(true);
  EXPECT_FALSE(dm.InputOpen());
}

TEST_F(DmSessionTest, SendingWritesTheChecksumAndChangesOnlyTheEditedBytesEvenOffLine) {
  openOutput();
  session.Set_OnLine(false);
  // With no setup or program held, sending and setting a value both return false.
  EXPECT_FALSE(dm.Send_Setup());  // nothing held yet
  EXPECT_FALSE(dm.Set_Value(DmParam::Gain, 0, 50));
  dm.Receive(dmSetup());
  dm.Receive(dmProgram());
  // Decay of pad 11 is at byte 22 + 4 × 11 = 66. The setup checksum at byte 67 covers bytes 7 to
  // 66, 60 bytes in all.
  ASSERT_TRUE(dm.Set_Value(DmParam::Decay, 11, 42));
  ASSERT_TRUE(dm.Set_DrumsetName("Rock1"));
  Bytes setup = dmSetup();
  setup[22 + 4 * 11] = 42;
  setup[67] = DM_Checksum(ByteView(setup).subspan(7, 60));
  Bytes program = dmProgram();
  const std::string name = "Rock1         ";
  // The drumset name is padded with spaces to 14 characters from byte 7, and the program checksum
  // at byte 341 covers bytes 7 to 340.
  std::copy(name.begin(), name.end(), program.begin() + 7);
  program[341] = DM_Checksum(ByteView(program).subspan(7, 334));
  device.expect(setup);
  device.expect(program);
  // Although the session is OFF-LINE, both messages still go to the module's output.
  EXPECT_TRUE(dm.Send_Setup());
  EXPECT_TRUE(dm.Send_Program());
}

TEST_F(DmSessionTest, OpeningAskesAgainUntilA412ByteFileAndSavingWritesBothMessages) {
  // One byte more than a setup and a program together is refused, and the dialog opens again.
  const auto wrong = file("long.dms", [] {
    Bytes b = dmSetup();
    const Bytes p = dmProgram();
    b.insert(b.end(), p.begin(), p.end());
    b.push_back(0);
    return b;
  }());
  Bytes both = dmSetup(7);
  const Bytes program = dmProgram(9);
  both.insert(both.end(), program.begin(), program.end());
  const auto right = file("kit.syx", both);
  ui.chosenFile = wrong;
  ui.whileOpen = [&] {
    // The second dialog picks the valid file; its .syx name is accepted because its content is a
    // setup followed by a program.
    if (ui.dialogs.size() == 2) ui.chosenFile = right;
  };
  dm.Open_File();
  EXPECT_EQ(ui.dialogs, (std::vector<std::string>{"Open DM4-5 Program + Setup", "Open DM4-5 Program + Setup"}));
  EXPECT_EQ(dm.buffers().DmSetupDump, dmSetup(7));
  EXPECT_EQ(dm.buffers().DmProgramDump, dmProgram(9));
  ui.whileOpen = nullptr;

  const auto saved = world.folder / "saved.dms";
  ui.chosenFile = saved;
  dm.Save_File();
  FileRead<Bytes> written = readWholeFile(saved);
  ASSERT_TRUE(written);
  // The saved file is the setup followed by the program, byte for byte as they were opened.
  EXPECT_EQ(*written, both);
  EXPECT_EQ(ui.dialogs.back(), "Save DM4-5 Program + Setup");
}

TEST_F(DmSessionTest, SavingWithAMessageMissingSaysSoAndWritesNothing) {
  dm.Receive(dmSetup());
  const auto path = world.folder / "half.dms";
  ui.chosenFile = path;
  dm.Save_File();
  // With only the setup held, saving shows one message and creates no file.
  EXPECT_EQ(ui.messages, (std::vector<std::string>{std::string(DmIncompleteMessage)}));
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(DmSessionTest, TheSettingsFileChoosesModelChannelAndPortsAgain) {
  openOutput();
  dm.Set_Model(0);
  dm.Set_Channel(4);
  dm.Use_ExternalInput(false);
  dm.Choose_Input(ModuleInput);
  dm.Write_Settings();
  dm.Close_Ports();
  EXPECT_FALSE(dm.OutputOpen());

  // A second session on the same ports and folder reads the settings that were written, resends
  // the greeting for model byte 6 and channel 4, and opens both ports again.
  DmSession again(world.ports, session.link(), ui, world.folder);
  device.expect(dmTextMessage(6, 4));
  again.Read_Settings();
  EXPECT_EQ(again.settings(), (DmEditorSettings{.UseExternalInput = false,
                                                .InputIndex = ModuleInput,
                                                .OutputIndex = ModuleOutput,
                                                .ChannelIndex = 4,
                                                .ModelIndex = 0}));
  EXPECT_TRUE(again.InputOpen());
  EXPECT_TRUE(again.OutputOpen());
}

TEST_F(DmSessionTest, RepliesThroughTheExternalInputAreTakenOnlyWhileTheDmEditorIsActive) {
  state.Link.ExternalInEnabled = true;
  state.Link.ExternalInDevice = 0;
  state.Link.MidiInQsEnabled = false;
  // The external input uses device 0 and the QS input is disabled, so the module's replies can
  // arrive only through the external input.
  state.Link.MidiInQsDevice = 1;  // one device cannot serve both inputs
  session.link().Open_Ports();
  std::vector<DmMessage> received;
  dm.Received = [&](DmMessage kind) { received.push_back(kind); };
  // In calibration mode the external input does not pass DM replies on.
  state.Link.ExternalInputMode = ExternalInputCalibration;
  device.send(dmSetup());
  clock.runDue();
  EXPECT_TRUE(received.empty());
  state.Link.ExternalInputMode = ExternalInputDmEditor;
  device.send(dmSetup());
  clock.runDue();
  EXPECT_EQ(received, std::vector<DmMessage>{DmMessage::Setup});
}

TEST_F(DmSessionTest, DrumKeysAreSavedAndLoadedThroughTheDialogsAndTheKitFile) {
  DrumPads pads{};
  // Only pads 0 and 15 are set; the others stay value-initialized, which the round trip must also
  // keep.
  pads[0] = {.Name = "Kick", .Note = 36, .Channel = 9};
  pads[15] = {.Name = "Crash", .Note = 49, .Channel = 3};
  const auto path = world.folder / "keys.dms";
  ui.chosenFile = path;
  dm.Save_DrumKeys(pads);
  DrumPads loaded{};
  EXPECT_TRUE(dm.Load_DrumKeys(loaded));
  EXPECT_EQ(loaded, pads);
  EXPECT_EQ(ui.dialogs, (std::vector<std::string>{"Save Drum Key Setup", "Load Drum Keys Setup"}));
  ui.chosenFile.reset();
  DrumPads untouched = pads;
  // When the dialog is cancelled, loading returns false and leaves the pads as they were.
  EXPECT_FALSE(dm.Load_DrumKeys(untouched));
  EXPECT_EQ(untouched, pads);

  // chosenFile has been cleared, so the kit file is written and read back without a dialog, and no
  // message is shown.
  dm.Write_DrumKit(pads);
  DrumPads read{};
  EXPECT_TRUE(dm.Read_DrumKit(read));
  EXPECT_EQ(read, pads);
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace pw::test
