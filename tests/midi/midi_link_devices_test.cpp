// Ports remembered by name: at start-up a chosen device is found by its name wherever it is in the list now, a
// missing one is told and its port stays closed; and while the program runs, a device that goes away closes its
// port and one that comes back is opened again.
#include <gtest/gtest.h>

#include "link_fixture.h"
#include "midi/port_names.h"

namespace pw::test {
namespace {

// Records the link's PortLost, PortReopened and DevicesChanged callbacks as strings in events, in
// the order they fire, with portTag naming the role.
class DevicesTest : public LinkFixture {
 protected:
  DevicesTest() {
    link.PortLost = [this](PortRole role, const std::string& device) {
      events.push_back("lost " + portTag(role) + " " + device);
    };
    link.PortReopened = [this](PortRole role, const std::string& device) {
      events.push_back("reopened " + portTag(role) + " " + device);
    };
    link.DevicesChanged = [this] { events.push_back("lists changed"); };
  }

  // The QS ports on "Cable B", chosen by name, enabled; the external input closed.
  void chooseCableB() {
    state.MidiInQsName = "Cable B";
    state.MidiOutQsName = "Cable B";
    state.MidiInQsEnabled = state.MidiOutQsEnabled = true;
  }

  // Moves the manual clock on by one watch interval, which runs one pass of the device watch
  // started by Watch_Devices.
  void lookAgain() { clock.advance(MidiLink::DeviceWatchInterval); }

  std::vector<std::string> events;
};

// Names win over stored positions. Cable B was stored at input 1 and output 2, but it now sits at
// input 2 and output 3, so those ports are opened and the positions are rewritten with no message.
TEST_F(DevicesTest, APortAddedAheadOfTheChosenDeviceDoesNotTakeItsPlace) {
  chooseCableB();
  state.MidiInQsDevice = 1;  // where Cable B was when the choice was made
  state.MidiOutQsDevice = 2;
  ports.inputs = {"New Synth", "Cable A", "Cable B", "Cable C"};
  ports.outputs = {"Default (New Synth)", "New Synth", "Cable A", "Cable B"};
  link.Fill_DeviceLists();
  EXPECT_EQ(ports.journal, (std::vector<std::string>{"open in 2", "open out 3"}));
  EXPECT_EQ(state.MidiInQsDevice, 2);
  EXPECT_EQ(state.MidiOutQsDevice, 3);
  EXPECT_TRUE(messages.empty());
}

// The QS input's name is in neither list, so only the output opens. The input is marked missing
// and the user gets one message naming the device and the port.
TEST_F(DevicesTest, AMissingDeviceIsToldAndItsPortStaysClosedInsteadOfOpeningAnother) {
  chooseCableB();
  state.MidiInQsName = "Cable X";
  link.Fill_DeviceLists();
  EXPECT_FALSE(link.IsOpen(PortRole::QsInput));
  EXPECT_TRUE(link.IsMissing(PortRole::QsInput));
  EXPECT_EQ(ports.journal, (std::vector<std::string>{"open out 2"}));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            "The MIDI device \"Cable X\" is not there.\r\nMidi In - QS Sysex stays closed until it is back.");
  EXPECT_EQ(state.MidiInQsName, "Cable X") << "the choice is kept for when the device is back";
}

// The external input is not enabled, so its missing device is flagged but raises no message.
TEST_F(DevicesTest, ADisabledMissingDeviceIsNotWorthAMessage) {
  state.ExternalInName = "Cable X";
  link.Fill_DeviceLists();
  EXPECT_TRUE(link.IsMissing(PortRole::ExternalInput));
  EXPECT_TRUE(messages.empty());
}

// With no names stored, the ports open by position, and each choice takes the name found there.
// Even the closed external input is named from its position 0.
TEST_F(DevicesTest, ChoicesWithoutANameGoByPositionAndAreNamedFromThen) {
  state.MidiInQsDevice = 1;
  state.MidiOutQsDevice = 1;
  state.MidiInQsEnabled = state.MidiOutQsEnabled = true;
  link.Fill_DeviceLists();
  EXPECT_EQ(ports.journal, (std::vector<std::string>{"open in 1", "open out 1"}));
  EXPECT_EQ(state.MidiInQsName, "Cable B");
  EXPECT_EQ(state.MidiOutQsName, "Cable A");
  EXPECT_EQ(state.ExternalInName, "Cable A");
}

// Choose_Device stores both the new position and the name at it. After Open_Ports the input is
// open and no longer missing.
TEST_F(DevicesTest, TheUsersChoiceTakesThePositionAndTheName) {
  chooseCableB();
  state.MidiInQsName = "Cable X";
  link.Fill_DeviceLists();
  link.Choose_Device(PortRole::QsInput, 2);
  link.Open_Ports();
  EXPECT_TRUE(link.IsOpen(PortRole::QsInput));
  EXPECT_EQ(state.MidiInQsName, "Cable C");
  EXPECT_FALSE(link.IsMissing(PortRole::QsInput));
}

// The first pass finds Cable A gone, so only the QS input is closed; the external input follows
// Cable B to position 0 without being closed. The second pass finds Cable A at 1 and reopens it,
// and Cable B's choice moves to 2. Each pass that changes something ends with "lists changed".
TEST_F(DevicesTest, AVanishedDeviceClosesItsPortAndReopensItWhenItComesBackElsewhereInTheList) {
  openAll();  // QS input on Cable A, external input on Cable B, output on Cable A
  link.Watch_Devices();
  ports.inputs = {"Cable B", "Cable C"};
  lookAgain();
  EXPECT_EQ(ports.journal, (std::vector<std::string>{"close in 0"}));
  EXPECT_EQ(events, (std::vector<std::string>{"lost Midi In - QS Sysex Cable A", "lists changed"}));
  EXPECT_FALSE(link.IsOpen(PortRole::QsInput));
  EXPECT_TRUE(link.IsOpen(PortRole::ExternalInput)) << "the external keyboard is still there";
  EXPECT_EQ(state.ExternalInDevice, 0) << "its choice follows it to its new position";

  // Cleared so the second pass is checked on its own.
  ports.journal.clear();
  events.clear();
  ports.inputs = {"Cable C", "Cable A", "Cable B"};
  lookAgain();
  EXPECT_EQ(ports.journal, (std::vector<std::string>{"open in 1"}));
  EXPECT_EQ(events, (std::vector<std::string>{"reopened Midi In - QS Sysex Cable A", "lists changed"}));
  EXPECT_EQ(state.MidiInQsDevice, 1);
  EXPECT_EQ(state.ExternalInDevice, 2);
  EXPECT_TRUE(messages.empty());
}

// The fake reports every open connection as broken, so each port in turn is closed and reopened
// with a lost/reopened pair of events. The output first abandons what waits to be sent. The next
// look, with nothing broken, does nothing.
TEST_F(DevicesTest, ADeviceThatWentAndCameBackBetweenTwoLooksIsConnectedAgain) {
  openAll();
  link.Watch_Devices();
  ports.connectionsBroken = true;
  lookAgain();
  EXPECT_EQ(ports.journal, (std::vector<std::string>{"close in 0", "open in 0", "close in 1", "open in 1",
                                                     "abandon out 1", "close out 1", "open out 1"}));
  EXPECT_EQ(events, (std::vector<std::string>{
                        "lost Midi In - QS Sysex Cable A", "reopened Midi In - QS Sysex Cable A",
                        "lost Midi IN - External Controller Cable B", "reopened Midi IN - External Controller Cable B",
                        "lost Midi Out - QS Sysex Cable A", "reopened Midi Out - QS Sysex Cable A"}));
  ports.connectionsBroken = false;
  ports.journal.clear();
  lookAgain();
  EXPECT_TRUE(ports.journal.empty());
}

// Cable A comes back at 0 but fails to open. It stays closed with no message, and the following
// pass opens it and reports it reopened.
TEST_F(DevicesTest, ADeviceThatCannotBeOpenedTheMomentItAppearsIsTriedAgainQuietly) {
  openAll();
  link.Watch_Devices();
  ports.inputs = {"Cable B", "Cable C"};
  lookAgain();
  ports.inputs = {"Cable A", "Cable B", "Cable C"};
  ports.failingInputs = {0};
  lookAgain();
  EXPECT_FALSE(link.IsOpen(PortRole::QsInput));
  EXPECT_TRUE(messages.empty()) << messages.front();
  ports.failingInputs.clear();
  lookAgain();
  EXPECT_TRUE(link.IsOpen(PortRole::QsInput));
  EXPECT_EQ(events.back(), "reopened Midi In - QS Sysex Cable A");
}

// Close_Ports stops the watch from reopening a port whose device comes back.
TEST_F(DevicesTest, AfterStopNoPortIsOpenedBehindTheUsersBack) {
  openAll();
  link.Watch_Devices();
  ports.inputs = {"Cable B", "Cable C"};
  lookAgain();
  link.Close_Ports();  // the MIDI setup's Stop
  ports.inputs = {"Cable A", "Cable B", "Cable C"};
  lookAgain();
  EXPECT_FALSE(link.IsOpen(PortRole::QsInput));
}

// Cable B is absent at start-up, so the QS input stays closed. The first pass after it appears
// opens it and stores position 1.
TEST_F(DevicesTest, ADeviceMissingAtStartUpIsOpenedWhenItComes) {
  chooseCableB();
  ports.inputs = {"Cable A"};
  link.Fill_DeviceLists();
  link.Watch_Devices();
  ports.inputs = {"Cable A", "Cable B"};
  lookAgain();
  EXPECT_TRUE(link.IsOpen(PortRole::QsInput));
  EXPECT_EQ(state.MidiInQsDevice, 1);
}

// External input disabled before the watch starts: its device leaving and returning causes no open
// or close at all.
TEST_F(DevicesTest, ADisabledPortStaysClosedWhenItsDeviceComesBack) {
  openAll();
  state.ExternalInEnabled = false;
  link.Open_Ports();
  link.Watch_Devices();
  ports.inputs = {"Cable A", "Cable C"};
  lookAgain();
  ports.inputs = {"Cable A", "Cable B", "Cable C"};
  ports.journal.clear();
  lookAgain();
  EXPECT_TRUE(ports.journal.empty());
  EXPECT_FALSE(link.IsOpen(PortRole::ExternalInput));
}

// Watch_Devices registers ports.devicesChanged, and calling it runs a pass at once without the
// clock moving. Cable A has left the outputs, so the output drops what waits and closes.
// Stop_WatchingDevices clears the callback.
TEST_F(DevicesTest, AChangeTheServiceTellsOfIsFollowedAtOnceAndAnOutputWhoseDeviceWentDropsWhatWaits) {
  openAll();
  link.Watch_Devices();
  ASSERT_TRUE(ports.devicesChanged);
  ports.outputs = {"Default (Cable B)", "Cable B"};
  ports.devicesChanged();
  EXPECT_FALSE(link.IsOpen(PortRole::QsOutput));
  EXPECT_EQ(ports.journal, (std::vector<std::string>{"abandon out 1", "close out 1"}));
  EXPECT_EQ(events.front(), "lost Midi Out - QS Sysex Cable A");
  link.Stop_WatchingDevices();
  EXPECT_FALSE(ports.devicesChanged);
}

// Passes that find the same lists record neither port actions nor even a "lists changed" event.
TEST_F(DevicesTest, LooksThatFindNothingNewChangeNothing) {
  openAll();
  link.Watch_Devices();
  lookAgain();
  lookAgain();
  EXPECT_TRUE(ports.journal.empty());
  EXPECT_TRUE(events.empty());
}

// An exact name matches first. Otherwise a trailing client:port address may differ, as with 24:0
// against 20:0, provided only one entry carries the rest of the name; the two Twin entries make
// 20:0 match nothing, while the exact 32:0 still finds index 3. A bare prefix and an empty name
// match nothing. Names whose tail is not a numeric pair keep their tail.
TEST(PortNamesTest, AlsaAddressesMayChangeButOnlyOneDeviceMayMatch) {
  const std::vector<std::string> list{"Midi Through:Midi Through Port-0 14:0", "USB MIDI:USB MIDI MIDI 1 24:0",
                                      "Twin:Twin MIDI 1 28:0", "Twin:Twin MIDI 1 32:0"};
  EXPECT_EQ(findPortByName(list, "USB MIDI:USB MIDI MIDI 1 24:0"), 1);
  EXPECT_EQ(findPortByName(list, "USB MIDI:USB MIDI MIDI 1 20:0"), 1);
  EXPECT_EQ(findPortByName(list, "Twin:Twin MIDI 1 32:0"), 3);
  EXPECT_EQ(findPortByName(list, "Twin:Twin MIDI 1 20:0"), std::nullopt) << "two devices of that name";
  EXPECT_EQ(findPortByName(list, "USB MIDI"), std::nullopt);
  EXPECT_EQ(findPortByName(list, ""), std::nullopt);
  EXPECT_EQ(withoutAlsaAddress("Virtual QS:out"), "Virtual QS:out");
  EXPECT_EQ(withoutAlsaAddress("a b 1:x"), "a b 1:x");
}

}  // namespace
}  // namespace pw::test
