/*
 * Opens, closes and sends through MidiLink's three ports, and offers their traffic to the monitor.
 * Open_Ports closes everything and reads the lists on first use. It then opens each enabled role
 * whose device is present, and flags the rest in reopen_ so that followDevice can try them later.
 * Each input port's handler records the message and pushes it into that role's MidiInputQueue,
 * whose arrival event, wired in the constructor, runs the intakes. openedOn_ holds the name a port
 * was actually opened on; the monitor labels messages with it, and followDevice compares against
 * it.
 */
#include "midi/midi_link.h"

#include <exception>
#include <utility>

namespace pw {

namespace {

constexpr const char* NewLine = "\r\n";
constexpr const char* CannotSet = "Interface could not be set!";
// Entry 0 when the output count cannot be read.
constexpr const char* SystemDefaultOutput = "System default";

// These real-time statuses are set as filtered on a queue while its port is open, and cleared when
// the port closes or fails to open; recordIn skips them too.
constexpr Byte FilteredWhileOpen[] = {TimingTick, ActiveSensing, TimingClock};

}  // namespace

// The negative test comes first, so the cast to size_t never wraps a negative index into a huge
// one; on an empty list every index is out.
bool MidiLink::inList(int index, const std::vector<std::string>& list) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

// ---- Ports.

std::string portTag(PortRole role) {
  switch (role) {
    case PortRole::QsOutput: return "Midi Out - QS Sysex";
    case PortRole::QsInput: return "Midi In - QS Sysex";
    case PortRole::ExternalInput: return "Midi IN - External Controller";
  }
  // Only a value outside the three enumerators gets here; it yields an empty tag.
  return {};
}

MidiLink::MidiLink(PortService& ports, Scheduler& scheduler, MidiLinkState& state)
    : ports_(ports),
      state_(state),
      monitor_(scheduler),
      deviceWatch_(scheduler),
      qsInput_(scheduler),
      externalInput_(scheduler),
      delayedSend_(scheduler) {
  qsInput_.MessagesArrived = [this] { Intake_QsInput(); };
  externalInput_.MessagesArrived = [this] { Intake_ExternalInput(); };
}

// Watching stops first, so no timer tick or device-change callback reaches Refresh_DeviceLists
// while the ports are being closed.
MidiLink::~MidiLink() {
  Stop_WatchingDevices();
  Close_Ports();
}

void MidiLink::show(const std::string& text) {
  if (ShowMessage) {
    ShowMessage(text);
  }
}

// A list that cannot be read does not abort. Outputs fall back to one system-default entry, so
// position 0 still names something; inputs become empty, so openInput refuses every device.
// listsRead_ is set either way, so Open_Ports does not read again.
void MidiLink::refreshLists() {
  try {
    outputDevices_ = ports_.outputNames();
  } catch (const std::exception&) {
    outputDevices_ = {SystemDefaultOutput};
  }
  try {
    inputDevices_ = ports_.inputNames();
  } catch (const std::exception&) {
    inputDevices_.clear();
  }
  listsRead_ = true;
}

void MidiLink::Open_Ports() {
  Close_Ports();
  if (!listsRead_) {
    refreshLists();
  }
  // A device that is missing keeps its old position, which may well be the other input's now.
  if (state_.ExternalInDevice == state_.MidiInQsDevice && !IsMissing(PortRole::ExternalInput) &&
      !IsMissing(PortRole::QsInput)) {
    // The external input gives way; the QS input keeps the shared device.
    state_.ExternalInEnabled = false;
  }
  for (const PortRole role : AllPortRoles) {
    // An enabled port whose device is missing is not tried now; the flag below lets followDevice
    // open it when the device appears.
    if (enabledOf(role) && !IsMissing(role)) {
      openPort(role);
    }
    // A device that is not there yet is opened when it comes.
    reopen_[index(role)] = enabledOf(role) && IsMissing(role);
  }
}

void MidiLink::openPort(PortRole role) {
  if (role == PortRole::QsOutput) {
    openOutput(state_.MidiOutQsDevice);
  } else {
    openInput(role, deviceOf(role));
  }
}

void MidiLink::closePort(PortRole role) {
  if (role == PortRole::QsOutput) {
    closeOutput();
  } else {
    closeInput(role);
  }
}

void MidiLink::Close_Ports() {
  // Clearing reopen_ keeps followDevice from reopening ports closed on request; Open_Ports sets
  // the flags again where they are needed.
  reopen_ = {};
  closeInput(PortRole::ExternalInput);
  closeInput(PortRole::QsInput);
  closeOutput();
}

bool MidiLink::IsOpen(PortRole role) const {
  switch (role) {
    case PortRole::QsOutput: return qsOutput_ != nullptr;
    case PortRole::QsInput: return qsInputPort_ != nullptr;
    case PortRole::ExternalInput: return externalInputPort_ != nullptr;
  }
  return false;
}

// Every role but ExternalInput maps to the QS input; only input roles reach here.
MidiInputQueue& MidiLink::queueOf(PortRole role) { return role == PortRole::ExternalInput ? externalInput_ : qsInput_; }

std::unique_ptr<MidiInputPort>& MidiLink::inputOf(PortRole role) {
  return role == PortRole::ExternalInput ? externalInputPort_ : qsInputPort_;
}

void MidiLink::openInput(PortRole role, int device) {
  if (!inList(device, inputDevices_)) {
    return;  // no such device: only possible with an empty list, which the user has been told about
  }
  // The port is meant for this device from now on, whether it opens or not.
  nameOf(role) = inputDevices_[static_cast<std::size_t>(device)];
  MidiInputQueue& queue = queueOf(role);
  // The filters go on before the port opens, so the first clock byte is already kept out.
  for (const Byte status : FilteredWhileOpen) {
    queue.SetFilter(status, true);
  }
  InputHandlers handlers;
  // Each message is recorded before it is queued, so the monitor shows it even while the intake
  // events are paused.
  handlers.message = [this, role](MidiMessage message) {
    recordIn(role, message);
    queueOf(role).Receive(std::move(message));
  };
  handlers.error = [this, role](const std::string& text) { reportPortError(role, text); };
  try {
    inputOf(role) = ports_.openInput(device, std::move(handlers));
    // Set only once the port has opened, so a failed open leaves no device name for followDevice
    // to compare.
    openedOn_[index(role)] = nameOf(role);
  } catch (const std::exception&) {
    inputOf(role).reset();
    queue.ClearFilters();
    reportCannotSet(role);
  }
}

void MidiLink::closeInput(PortRole role) {
  auto& port = inputOf(role);
  // For a port already closed, the early return leaves its queue contents untouched.
  if (!port) {
    return;
  }
  port.reset();
  openedOn_[index(role)].clear();
  MidiInputQueue& queue = queueOf(role);
  queue.ClearFilters();
  queue.Clear();  // what a closed port had received belongs to a session that has ended
}

void MidiLink::openOutput(int device) {
  if (!inList(device, outputDevices_)) {
    return;
  }
  // As for the inputs, the name is taken before opening, so the choice sticks to this device even
  // when the open fails.
  state_.MidiOutQsName = outputDevices_[static_cast<std::size_t>(device)];
  try {
    qsOutput_ =
        ports_.openOutput(device, [this](const std::string& text) { reportPortError(PortRole::QsOutput, text); });
    openedOn_[index(PortRole::QsOutput)] = state_.MidiOutQsName;
  } catch (const std::exception&) {
    qsOutput_.reset();
    reportCannotSet(PortRole::QsOutput);
  }
}

void MidiLink::closeOutput() {
  qsOutput_.reset();
  openedOn_[index(PortRole::QsOutput)].clear();
}

bool MidiLink::portConnected(PortRole role) const {
  switch (role) {
    case PortRole::QsOutput: return qsOutput_ && qsOutput_->connected();
    case PortRole::QsInput: return qsInputPort_ && qsInputPort_->connected();
    case PortRole::ExternalInput: return externalInputPort_ && externalInputPort_->connected();
  }
  return false;
}

void MidiLink::reportCannotSet(PortRole role) {
  // quietOpen_ is set by followDevice around its retry: a failure then is silent and tried again
  // at the next look.
  if (!quietOpen_) {
    show(portTag(role) + NewLine + CannotSet);
  }
}

void MidiLink::reportPortError(PortRole role, const std::string& platformText) {
  const std::string tag = role == PortRole::QsInput ? std::string("MIDI IN QS. - ") : portTag(role);
  show(tag + NewLine + platformText);
  if (PortError) {
    PortError(role, platformText);
  }
}

void MidiLink::SendShort(Byte status, Byte data1, Byte data2, Delivery delivery) {
  if (delivery == Delivery::UnlessOffLine && state_.offLine()) {
    return;
  }
  // shortMessageBytes yields nothing for F0, F7 or a data byte, so such calls send and record
  // nothing. For example, status C3 gives two bytes and data2 is dropped.
  const Bytes bytes = shortMessageBytes(status, data1, data2);
  if (!qsOutput_ || bytes.empty()) {
    return;
  }
  // Recording happens before sending, so a message whose send throws still appears on the monitor,
  // followed by the error text.
  recordOut(bytes);
  try {
    qsOutput_->send(bytes);
  } catch (const std::exception& error) {
    reportPortError(PortRole::QsOutput, error.what());
  }
}

void MidiLink::SendShort(const ShortMessage& message, Delivery delivery) {
  SendShort(message.status, message.data1, message.data2, delivery);
}

void MidiLink::SendSysEx(ByteView message, Delivery delivery) {
  lastSysExSent_.assign(message.begin(), message.end());
  if (delivery == Delivery::UnlessOffLine && state_.offLine()) {
    return;
  }
  if (!qsOutput_ || message.empty()) {
    return;
  }
  recordOut(message);
  try {
    qsOutput_->send(message);
  } catch (const std::exception& error) {
    reportPortError(PortRole::QsOutput, error.what());
  }
}

void MidiLink::SendSysExDelayed(Bytes message, Milliseconds delay) {
  // The bytes live in delayedMessage_, not in the lambda, so the last request's bytes are what
  // leave. The OFF-LINE test of the default delivery happens when the timer fires.
  delayedMessage_ = std::move(message);
  delayedSend_.startOneShot(delay, [this] { SendSysEx(delayedMessage_); });
}

void MidiLink::recordOut(ByteView message) {
  // The monitor labels output with the device it was opened on; the label is empty after a close.
  monitor_.record(MonitorDirection::Out, PortRole::QsOutput, openedOn_[index(PortRole::QsOutput)], message);
}

void MidiLink::recordIn(PortRole role, const MidiMessage& message) {
  // What the input's filters keep out (clock, active sensing) is no part of the conversation.
  if (!monitor_.recording() || queueOf(role).IsFiltered(message.status)) {
    return;
  }
  if (message.isSysEx()) {
    monitor_.record(MonitorDirection::In, role, openedOn_[index(role)], message.sysex);
    return;
  }
  const std::array<Byte, 3> bytes{message.status, message.data1, message.data2};
  // A status for which the length is 0 (a data byte, F7, or F0 with no SysEx bytes) is still
  // recorded as one byte, so nothing received vanishes from the monitor; for C0, two bytes are
  // recorded.
  const int length = shortMessageLength(message.status);
  monitor_.record(MonitorDirection::In, role, openedOn_[index(role)],
                  ByteView(bytes.data(), static_cast<std::size_t>(length > 0 ? length : 1)));
}

void MidiLink::SetInputEventsEnabled(bool enabled) {
  // Both queues pause and resume together.
  qsInput_.SetInputEventsEnabled(enabled);
  externalInput_.SetInputEventsEnabled(enabled);
}

}  // namespace pw
