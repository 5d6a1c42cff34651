// The QS ports across runs and while running: a device is found again by its name after a restart however the
// lists have shifted, a missing one is told and never replaced by another, and a port that goes away in the middle
// of a bank receive ends it without touching the bank tables or the bank cache, then opens again when it is back.
#include <algorithm>

#include "core/files/bank_tables.h"
#include "core/settings/port_names_file.h"
#include "midi/composite_port_service.h"
#include "session_fixture.h"

namespace pw::test {
namespace {

// A second MIDI device, "New Synth", that only counts how often it was opened.
class OtherDevice final : public PortService {
 public:
  std::vector<std::string> outputNames() override { return {"Default (New Synth)", "New Synth"}; }
  std::vector<std::string> inputNames() override { return {"New Synth"}; }
  std::unique_ptr<MidiOutputPort> openOutput(int, PortErrorHandler) override {
    ++opened;
    return std::make_unique<Output>();
  }
  std::unique_ptr<MidiInputPort> openInput(int, InputHandlers) override {
    ++opened;
    return std::make_unique<MidiInputPort>();
  }
  int opened = 0;

 private:
  struct Output final : MidiOutputPort {
    void send(ByteView) override {}
  };
};

// Another service whose devices can be unplugged: while away it lists nothing and its ports are gone.
class Unpluggable final : public PortService {
 public:
  explicit Unpluggable(PortService& inner) : inner_(inner) {}
  std::vector<std::string> outputNames() override {
    return plugged ? inner_.outputNames() : std::vector<std::string>{};
  }
  std::vector<std::string> inputNames() override { return plugged ? inner_.inputNames() : std::vector<std::string>{}; }
  std::unique_ptr<MidiOutputPort> openOutput(int entry, PortErrorHandler onError) override {
    if (!plugged) throw PortFailure("unplugged");
    return inner_.openOutput(entry, std::move(onError));
  }
  std::unique_ptr<MidiInputPort> openInput(int entry, InputHandlers handlers) override {
    if (!plugged) throw PortFailure("unplugged");
    return inner_.openInput(entry, std::move(handlers));
  }
  bool plugged = true;

 private:
  PortService& inner_;
};

class PortChoiceTest : public ::testing::Test {
 protected:
  SessionPaths paths() const {
    return {.settingsFile = folder / "patchwright.ini", .dataFolder = folder, .factoryData = sourceDataDir()};
  }

  // One run of the program on `ports`: the settings read, the lists filled and the enabled ports opened.
  std::unique_ptr<Session> start(PortService& ports) {
    auto session = std::make_unique<Session>(ports, clock, ui, paths());
    session->Read_Settings();
    session->link().Fill_DeviceLists();
    return session;
  }

  // Asks for the global data and tells whether the instrument answered.
  bool instrumentAnswers(Session& session) {
    session.state().GlobalBuffer.clear();
    session.Request_Dump(RequestGlobal);
    clock.advance(Milliseconds{100});
    return session.state().GlobalBuffer.size() == GlobalDumpLength;
  }

  // The first run: the user picks the virtual instrument for both QS ports in the MIDI setup and presses Start.
  void chooseTheInstrument() {
    CompositePortService ports({&instrumentPorts});
    std::unique_ptr<Session> first = start(ports);
    first->link().Choose_Device(PortRole::QsInput, 0);
    first->link().Choose_Device(PortRole::QsOutput, 1);
    first->MidiSetup_Start();
    ASSERT_TRUE(instrumentAnswers(*first));
    first->Shutdown();
  }

  ManualClock clock;
  VirtualQs vqs{clock, VirtualQsOptions{.factoryDataDir = sourceDataDir()}};
  InProcessPortService instrumentPorts{vqs, clock};
  std::filesystem::path folder = freshTempDir("port-choice");
  RecordingUi ui;
};

TEST_F(PortChoiceTest, APortAddedAheadOfTheInstrumentsDoesNotTakeItsPlaceAfterARestart) {
  chooseTheInstrument();
  const PortNames kept = Read_PortNames(portNamesFileBeside(paths().settingsFile));
  EXPECT_EQ(kept.MidiInQs, "Virtual QS");
  EXPECT_EQ(kept.MidiOutQs, "Virtual QS");

  OtherDevice synth;
  CompositePortService ports({&synth, &instrumentPorts});  // the new device comes first in every list
  std::unique_ptr<Session> second = start(ports);
  EXPECT_EQ(synth.opened, 0) << "the device now at the instrument's old positions was opened";
  EXPECT_TRUE(second->link().IsOpen(PortRole::QsInput));
  EXPECT_TRUE(second->link().IsOpen(PortRole::QsOutput));
  EXPECT_EQ(second->state().Link.MidiInQsDevice, 1);
  EXPECT_EQ(second->state().Link.MidiOutQsDevice, 2);
  EXPECT_TRUE(instrumentAnswers(*second));
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
}

TEST_F(PortChoiceTest, AMissingInstrumentIsToldAndNoOtherDeviceIsOpenedInItsPlace) {
  chooseTheInstrument();
  OtherDevice synth;
  CompositePortService ports({&synth});
  std::unique_ptr<Session> second = start(ports);
  EXPECT_EQ(synth.opened, 0);
  EXPECT_FALSE(second->link().IsOpen(PortRole::QsInput));
  EXPECT_FALSE(second->link().IsOpen(PortRole::QsOutput));
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0],
            "The MIDI device \"Virtual QS\" is not there.\r\nMidi In - QS Sysex stays closed until it is back.");
  EXPECT_EQ(ui.messages[1],
            "The MIDI device \"Virtual QS\" is not there.\r\nMidi Out - QS Sysex stays closed until it is back.");
}

TEST_F(PortChoiceTest, APortThatGoesDuringABankReceiveEndsItAndChangesNoTableThenOpensAgain) {
  Unpluggable cable(instrumentPorts);
  std::unique_ptr<Session> session = start(cable);
  MidiLinkState& link = session->state().Link;
  session->link().Choose_Device(PortRole::QsInput, 0);
  session->link().Choose_Device(PortRole::QsOutput, 1);
  link.MidiInQsEnabled = link.MidiOutQsEnabled = true;
  session->link().Open_Ports();
  session->link().Watch_Devices();
  BankTables& banks = session->banks();
  (void)banks.Open_BankCache(UserBank);
  const auto programsNow = [&] {
    const std::span<const Bytes> programs = banks.slots(UserBank).programs;
    return std::vector<Bytes>(programs.begin(), programs.end());
  };
  const std::vector<Bytes> before = programsNow();
  const std::optional<Bytes> cacheBefore = readWholeFile(banks.cacheFile(UserBank)).value;

  session->Receive_Bank(ReceivePrograms, UserBank);
  session->pool().Start();
  const auto arrived = [&] {
    const auto& items = session->pool().itemStatus();
    return std::count(items.begin(), items.end(), ItemStatus::Received);
  };
  while (arrived() < 20) clock.advance(Milliseconds{5});
  cable.plugged = false;
  clock.advance(MidiLink::DeviceWatchInterval);

  EXPECT_EQ(session->pool().PoolKind, PoolIdle);
  EXPECT_FALSE(link.ReceiveToPool);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().substr(0, 62), "The MIDI port \"Virtual QS\" has gone: the receive has stopped.\r");
  ASSERT_TRUE(session->pool().partialResult());
  EXPECT_GE(session->pool().partialResult()->receivedCount(), 20u);
  EXPECT_TRUE(programsNow() == before) << "the bank table changed half-way";
  EXPECT_EQ(readWholeFile(banks.cacheFile(UserBank)).value, cacheBefore) << "the bank cache changed half-way";
  EXPECT_FALSE(session->link().IsOpen(PortRole::QsInput));
  EXPECT_FALSE(session->link().IsOpen(PortRole::QsOutput));

  cable.plugged = true;
  clock.advance(MidiLink::DeviceWatchInterval);
  EXPECT_TRUE(session->link().IsOpen(PortRole::QsInput));
  EXPECT_TRUE(session->link().IsOpen(PortRole::QsOutput));
  EXPECT_EQ(ui.lastStatus(), " Midi Out - QS Sysex: \"Virtual QS\" is back and open again");
  EXPECT_TRUE(instrumentAnswers(*session));
}

}  // namespace
}  // namespace pw::test
