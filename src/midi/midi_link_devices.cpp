// The device lists of MidiLink: the chosen devices found in them by name, the user's choice of a device, and the
// devices that come and go while the program runs.
#include <optional>

#include "midi/midi_link.h"
#include "midi/port_names.h"

namespace pw {

int& MidiLink::deviceOf(PortRole role) {
  switch (role) {
    case PortRole::QsOutput: return state_.MidiOutQsDevice;
    case PortRole::QsInput: return state_.MidiInQsDevice;
    case PortRole::ExternalInput: break;
  }
  return state_.ExternalInDevice;
}

std::string& MidiLink::nameOf(PortRole role) {
  switch (role) {
    case PortRole::QsOutput: return state_.MidiOutQsName;
    case PortRole::QsInput: return state_.MidiInQsName;
    case PortRole::ExternalInput: break;
  }
  return state_.ExternalInName;
}

const std::string& MidiLink::DeviceName(PortRole role) const { return const_cast<MidiLink*>(this)->nameOf(role); }

bool MidiLink::enabledOf(PortRole role) const {
  switch (role) {
    case PortRole::QsOutput: return state_.MidiOutQsEnabled;
    case PortRole::QsInput: return state_.MidiInQsEnabled;
    case PortRole::ExternalInput: break;
  }
  return state_.ExternalInEnabled;
}

const std::vector<std::string>& MidiLink::listOf(PortRole role) const {
  return role == PortRole::QsOutput ? outputDevices_ : inputDevices_;
}

void MidiLink::findByName(PortRole role, bool tellWhenMissing) {
  std::string& name = nameOf(role);
  if (name.empty()) {
    missing_[index(role)] = false;
    return;
  }
  const std::vector<std::string>& list = listOf(role);
  if (const std::optional<int> found = findPortByName(list, name)) {
    deviceOf(role) = *found;
    name = list[static_cast<std::size_t>(*found)];
    missing_[index(role)] = false;
    return;
  }
  missing_[index(role)] = true;
  if (tellWhenMissing && enabledOf(role)) {
    show("The MIDI device \"" + name + "\" is not there." + "\r\n" + portTag(role) + " stays closed until it is back.");
  }
}

void MidiLink::Fill_DeviceLists() {
  refreshLists();
  if (const std::string problem = ports_.problem(); !problem.empty()) {
    show(problem);
  }
  for (const PortRole role : AllPortRoles) {
    findByName(role, true);
  }
  // Choices without a name go by their list position, as the settings file has always kept them.
  if (state_.ExternalInName.empty() && !inList(state_.ExternalInDevice, inputDevices_)) {
    state_.ExternalInEnabled = false;
  }
  // With an empty list there is no entry 0 to name; the service's problem text has said why.
  if (state_.MidiInQsName.empty() && !inList(state_.MidiInQsDevice, inputDevices_)) {
    state_.MidiInQsDevice = 0;
    if (!inputDevices_.empty()) {
      show("Midi IN Interface not set! Default to " + inputDevices_[0]);
    }
  }
  if (state_.MidiOutQsName.empty() && !inList(state_.MidiOutQsDevice, outputDevices_)) {
    state_.MidiOutQsDevice = 0;
    if (!outputDevices_.empty()) {
      show("Midi OUT Interface not set! Default to " + outputDevices_[0]);
    }
  }
  // From now on they are remembered by name.
  for (const PortRole role : AllPortRoles) {
    if (nameOf(role).empty() && inList(deviceOf(role), listOf(role))) {
      nameOf(role) = listOf(role)[static_cast<std::size_t>(deviceOf(role))];
    }
  }
  Open_Ports();
}

void MidiLink::Choose_Device(PortRole role, int entry) {
  deviceOf(role) = entry;
  if (inList(entry, listOf(role))) {
    nameOf(role) = listOf(role)[static_cast<std::size_t>(entry)];
  }
  missing_[index(role)] = false;
}

void MidiLink::Watch_Devices(Milliseconds interval) {
  watching_ = true;
  ports_.setDevicesChanged([this] { Refresh_DeviceLists(); });
  deviceWatch_.startRepeating(interval, [this] { Refresh_DeviceLists(); });
}

void MidiLink::Stop_WatchingDevices() {
  if (watching_) {
    ports_.setDevicesChanged({});
  }
  watching_ = false;
  deviceWatch_.stop();
}

void MidiLink::Refresh_DeviceLists() {
  // A handler below may open a modal box, inside which the next look would start: that one is left out.
  if (refreshing_) {
    return;
  }
  refreshing_ = true;
  const std::vector<std::string> outputsBefore = outputDevices_;
  const std::vector<std::string> inputsBefore = inputDevices_;
  refreshLists();
  for (const PortRole role : AllPortRoles) {
    followDevice(role);
  }
  refreshing_ = false;
  if ((outputsBefore != outputDevices_ || inputsBefore != inputDevices_) && DevicesChanged) {
    DevicesChanged();
  }
}

void MidiLink::followDevice(PortRole role) {
  if (nameOf(role).empty()) {
    return;  // a choice by position only: nothing to follow
  }
  findByName(role, false);
  if (IsOpen(role) && (IsMissing(role) || openedOn_[index(role)] != nameOf(role) || !portConnected(role))) {
    // Gone, or gone and back again under a new address or with the connection broken.
    const std::string device = openedOn_[index(role)];
    if (role == PortRole::QsOutput) {
      qsOutput_->abandon();  // nothing more reaches the device that went: no waiting for it
    }
    closePort(role);
    reopen_[index(role)] = enabledOf(role);
    if (PortLost) {
      PortLost(role, device);
    }
  }
  const bool takenByQsInput = role == PortRole::ExternalInput && state_.ExternalInDevice == state_.MidiInQsDevice &&
                              !IsMissing(PortRole::QsInput);
  if (!reopen_[index(role)] || IsMissing(role) || !enabledOf(role) || IsOpen(role) || takenByQsInput) {
    return;
  }
  // A device that has only just appeared may not take connections yet: it is tried again at the next look.
  quietOpen_ = true;
  openPort(role);
  quietOpen_ = false;
  if (IsOpen(role)) {
    reopen_[index(role)] = false;
    if (PortReopened) {
      PortReopened(role, nameOf(role));
    }
  }
}

}  // namespace pw
