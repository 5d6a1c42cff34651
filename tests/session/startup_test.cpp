// The start-up sequence, the first run, the second-instance question and the model change.
#include "session/startup.h"
#include "core/global/global_fields.h"
#include "session/instance_lock.h"
#include "session_fixture.h"

namespace pw::test {
namespace {

// Start-up runs against the scripted device, so every message the session sends must first be
// announced with device.expect.
class Startup : public ScriptedSessionTest {
 protected:
  // Writes the settings file with both instrument ports enabled, output device 1 and the model as
  // text. A failed ASSERT here returns only from this helper.
  void writeSettings(int model) {
    Settings settings;
    settings.MidiInQsEnabled = "True";
    settings.MidiOutQsEnabled = "True";
    settings.MidiOutQsDevice = 1;
    settings.QsModel = std::to_string(model);
    ASSERT_TRUE(Write_Settings(world.folder / "patchwright.ini", settings));
  }
};

TEST_F(Startup, FirstRunAsksForTheModelAndWritesTheSettingsAtOnce) {
  // The answer the model box will give when the first run asks for the model.
  ui.modelChoice = 3;
  EXPECT_EQ(Run_Startup(session, {}), StartupOutcome::FirstRun);
  EXPECT_EQ(ui.modelBoxes, 1);
  const std::optional<Settings> written = Read_Settings(world.folder / "patchwright.ini");
  ASSERT_TRUE(written);
  EXPECT_EQ(written->model(), 3);
  // The transfer intervals a first run writes as defaults.
  EXPECT_EQ(written->TransferInterval, (std::array<int, 4>{20, 50, 10, 10}));
  // Written before the MIDI setup was ever used: the default text of all three flags.
  EXPECT_EQ(written->ExternalInEnabled, "false");
  EXPECT_EQ(written->MidiInQsEnabled, "false");
  EXPECT_EQ(written->MidiOutQsEnabled, "false");
  // The chosen model 3 shows in the main caption.
  EXPECT_EQ(session.mainCaption(), "Patchwright (QS 5 - QS+Piano)");
  // The ports stay closed: nothing reaches the device.
  EXPECT_TRUE(device.received.empty());
}

TEST_F(Startup, OpensThePortsThenSendsProgramSelectAndAsksForTheGlobalData) {
  writeSettings(0);
  // The expectations are queued in order: first the Program Select edit with value 1, then the
  // global request, which the device answers with the default global dump.
  device.expect(Build_EditMessage(*globalEditAddress(GlobalParam::ProgramSelect), 1));
  device.expect(globalRequest(), {DefaultGlobalDump()});
  EXPECT_EQ(Run_Startup(session, {}), StartupOutcome::Started);
  EXPECT_EQ(ui.modelBoxes, 0);
  EXPECT_EQ(state.KeyboardBaseNote, 60);
  EXPECT_EQ(state.PianoVelocity, 100);
  EXPECT_TRUE(session.banks().BankCacheLoaded(UserBank));
  EXPECT_EQ(session.models().model, 0);
  // The device-state text appears only after the scheduled work has run.
  clock.runDue();
  EXPECT_EQ(ui.deviceState, " GM-OFF MPS-ON");
}

// The window application shows its first window as soon as the settings are read; the ports, the model's names
// and the first request wait until it is on the screen.
TEST_F(Startup, TheFirstWindowComesBeforeThePortsAndTheRestRunsWhenItIsShown) {
  writeSettings(2);
  std::vector<std::string> steps;
  std::function<void()> rest;
  // With showFirstWindow given, Run_Startup hands the remaining steps to the callback and returns.
  // The test keeps them in `rest` to run later.
  const StartupOutcome outcome =
      Run_Startup(session, {.preparePorts = [&] { steps.push_back("ports prepared, model " + std::to_string(state.QsModel)); },
                            .showFirstWindow =
                                [&](std::function<void()> remaining) {
                                  steps.push_back("window shown, model " + std::to_string(state.QsModel));
                                  rest = std::move(remaining);
                                }});
  EXPECT_EQ(outcome, StartupOutcome::Started);
  // Only the window step has run so far, and the model read from the settings is already 2 when
  // the window is shown.
  EXPECT_EQ(steps, (std::vector<std::string>{"window shown, model 2"}));
  EXPECT_EQ(state.KeyboardBaseNote, 60);
  EXPECT_FALSE(session.banks().BankCacheLoaded(UserBank));
  EXPECT_TRUE(device.received.empty());
  ASSERT_TRUE(rest);

  device.expect(Build_EditMessage(*globalEditAddress(GlobalParam::ProgramSelect), 1));
  device.expect(globalRequest(), {DefaultGlobalDump()});
  // Running the held remainder prepares the ports, loads the user bank cache and sends the two
  // expected messages.
  rest();
  EXPECT_EQ(steps, (std::vector<std::string>{"window shown, model 2", "ports prepared, model 2"}));
  EXPECT_TRUE(session.banks().BankCacheLoaded(UserBank));
  EXPECT_EQ(session.models().model, 2);
  EXPECT_EQ(device.received.size(), 2U);
}

TEST_F(Startup, DeclinedSecondInstanceEndsBeforeAnythingOpens) {
  writeSettings(0);
  ui.answers = {false};
  // The single queued answer, false, declines the second-instance question.
  EXPECT_EQ(Run_Startup(session, {.anotherInstanceRunning = true}), StartupOutcome::Declined);
  EXPECT_EQ(ui.questions.at(0), "PATCHWRIGHT IS ALREADY RUNNING!\r\nDo you want to run another PATCHWRIGHT?");
  EXPECT_FALSE(session.banks().BankCacheLoaded(UserBank));
  EXPECT_TRUE(device.received.empty());
  // A model of -1 shows that the model data was never loaded.
  EXPECT_EQ(session.models().model, -1);
}

TEST_F(Startup, AnotherModelIsStoredAndEndsTheRun) {
  writeSettings(0);
  device.ignoreUnexpected = true;
  Run_Startup(session, {});
  // Choosing the model already in use reports no change and shows no message.
  EXPECT_FALSE(session.Change_Model(0));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(session.Change_Model(4));
  EXPECT_EQ(ui.messages.back(), "QS Model Setting has changed.\r\nPlease restart Patchwright");
  // The new model reaches the settings file only once the session shuts down.
  session.Shutdown();
  EXPECT_EQ(Read_Settings(world.folder / "patchwright.ini")->model(), 4);
}

// Two locks on one file: the second is refused while the first holds it and succeeds once the
// first releases it.
TEST(InstanceLockTest, SecondHolderIsRefusedUntilTheFirstLetsGo) {
  const std::filesystem::path file = freshTempDir("lock") / "patchwright.lock";
  InstanceLock first(file);
  InstanceLock second(file);
  EXPECT_TRUE(first.acquire());
  EXPECT_FALSE(second.acquire());
  first.release();
  EXPECT_TRUE(second.acquire());
}

}  // namespace
}  // namespace pw::test
