#pragma once
// A MidiLink on a fake port service and a manual clock, with every hand-off recorded as a line of text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/scheduler.h"
#include "fake_port_service.h"
#include "midi/midi_link.h"

namespace pw::test {

class LinkFixture : public ::testing::Test {
 protected:
  LinkFixture() {
    link.ShowMessage = [this](const std::string& text) { messages.push_back(text); };
    link.Intake.dispatchReceived = [this](const Bytes& m) { handoffs.push_back("dispatch " + hexList(m)); };
    link.Intake.poolReceive = [this](const Bytes& m) { handoffs.push_back("pool " + hexList(m)); };
    link.Intake.showDeviceIdentity = [this](const Bytes& m) { handoffs.push_back("identity " + hexList(m)); };
    link.Intake.zoneKey = [this](int zone, int note, int velocity) {
      handoffs.push_back("zone " + std::to_string(zone) + " " + std::to_string(note) + " " + std::to_string(velocity));
    };
    link.Intake.dmReceive = [this](const Bytes& m) { handoffs.push_back("dm " + hexList(m)); };
    link.Intake.levelMeter = [this](int level) { handoffs.push_back("meter " + std::to_string(level)); };
    link.Intake.joystickLevel = [this](int level) { handoffs.push_back("joystick " + std::to_string(level)); };
    link.Intake.calibrate = [this](int note, int velocity) {
      handoffs.push_back("calib " + std::to_string(note) + " " + std::to_string(velocity));
    };
  }

  // QS input on device 0, external input on device 1, QS output on entry 1; all enabled and open.
  void openAll() {
    state.MidiInQsDevice = 0;
    state.ExternalInDevice = 1;
    state.MidiOutQsDevice = 1;
    state.MidiInQsEnabled = state.ExternalInEnabled = state.MidiOutQsEnabled = true;
    link.Fill_DeviceLists();
    ports.journal.clear();
  }

  ManualClock clock;
  FakePortService ports;
  MidiLinkState state;
  MidiLink link{ports, clock, state};
  std::vector<std::string> messages;
  std::vector<std::string> handoffs;
};

}  // namespace pw::test
