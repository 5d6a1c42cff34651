#pragma once
// MidiLink: the one way between the program and its MIDI ports. It owns the QS output, the QS input and the
// external-controller input, opens them from the port choices, sends short and SysEx messages under the
// OFF-LINE rule, and drains both inputs: complete SysEx from the QS input goes to the dispatcher or the receive
// pool; notes and controllers from the external keyboard are echoed to the QS output and handed to whichever
// window wants them. Everything runs on the user-interface thread.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/sysex/catalogue.h"
#include "core/util/scheduler.h"
#include "midi/midi_input_queue.h"
#include "midi/midi_link_state.h"
#include "midi/monitor/midi_monitor.h"
#include "midi/port_role.h"
#include "midi/port_service.h"

namespace pw {

// Whether a send obeys the OFF-LINE switch. Only mouse-piano notes, channel-mixer controllers and notes echoed
// from the external keyboard go out regardless.
enum class Delivery { UnlessOffLine, EvenOffLine };

// Where the intake hands what it takes from the inputs. Every member may be left empty. A received SysEx is handed
// on by value: the receiver owns it, whatever happens to LastReceived meanwhile.
struct MidiIntakeHandlers {
  std::function<void(Bytes message)> dispatchReceived;                  // the single-message dispatcher
  std::function<void(Bytes message)> poolReceive;                       // the bank receive pool, while ReceiveToPool
  std::function<void(const Bytes& reply)> showDeviceIdentity;           // a universal identity reply arrived
  std::function<void(int zoneWindow, int note, int velocity)> zoneKey;  // set_Kval of zone window 1 or 2
  std::function<void(const Bytes& message)> dmReceive;                  // SysEx for the DM drum-module editor
  std::function<void(int level)> levelMeter;                            // the main window's status-bar level meter
  std::function<void(int level)> joystickLevel;                         // the joystick window's level indicator
  std::function<void(int note, int velocity)> calibrate;                // the drum calibration window
};

class MidiLink {
 public:
  static constexpr Milliseconds DefaultSendDelay{50};
  // How often the device lists are read again while devices are watched.
  static constexpr Milliseconds DeviceWatchInterval{1000};

  MidiLink(PortService& ports, Scheduler& scheduler, MidiLinkState& state);
  ~MidiLink();  // closes the ports
  MidiLink(const MidiLink&) = delete;
  MidiLink& operator=(const MidiLink&) = delete;

  // Texts for the user (Show_Message): list fallbacks, ports that cannot be set, platform errors.
  std::function<void(const std::string& text)> ShowMessage;
  // Raised with the platform's text when a port reports an error, after the message has been shown.
  std::function<void(PortRole role, const std::string& platformText)> PortError;
  MidiIntakeHandlers Intake;
  // The device lists have changed (a device appeared or went away); OutputDevices and InputDevices are new.
  std::function<void()> DevicesChanged;
  // An open port's device has gone: the port is closed now and opens again when the device comes back.
  std::function<void(PortRole role, const std::string& device)> PortLost;
  // A configured port whose device has come back is open again.
  std::function<void(PortRole role, const std::string& device)> PortReopened;

  // Reads the device lists and finds the chosen devices in them, by name where the name is known: a named device
  // that is not there is reported and its port stays closed (never given to another device); a choice without a
  // name falls back on its list position, corrected when it points past the list. Then Open_Ports.
  void Fill_DeviceLists();
  const std::vector<std::string>& OutputDevices() const { return outputDevices_; }
  const std::vector<std::string>& InputDevices() const { return inputDevices_; }

  // The user's choice of device `entry` of the port's list: its position and its name.
  void Choose_Device(PortRole role, int entry);
  // The name of the device the port is meant for ("" when none is known), and whether it is not there now.
  const std::string& DeviceName(PortRole role) const;
  bool IsMissing(PortRole role) const { return missing_[index(role)]; }

  // Follows devices that come and go: the lists are read again every `interval` and whenever the port service
  // tells of a change (Refresh_DeviceLists).
  void Watch_Devices(Milliseconds interval = DeviceWatchInterval);
  void Stop_WatchingDevices();
  // Reads the lists again. The choices follow their devices by name; an open port whose device has gone (or whose
  // connection to it has broken) is closed and PortLost raised; an enabled port whose device is there again is
  // opened and PortReopened raised; DevicesChanged when the lists differ.
  void Refresh_DeviceLists();

  // Every message in and out on the three ports.
  MidiMonitor& Monitor() { return monitor_; }

  // Closes all three ports, then opens the enabled ones: QS input, external input, QS output. One device cannot
  // serve both inputs: the same choice for both clears ExternalInEnabled.
  void Open_Ports();
  void Close_Ports();
  bool IsOpen(PortRole role) const;

  void SendShort(Byte status, Byte data1, Byte data2, Delivery delivery = Delivery::UnlessOffLine);
  void SendShort(const ShortMessage& message, Delivery delivery = Delivery::UnlessOffLine);
  void SendSysEx(ByteView message, Delivery delivery = Delivery::UnlessOffLine);
  // The message last given to SendSysEx, also when OFF-LINE or a closed port kept it from leaving.
  const Bytes& LastSysExSent() const { return lastSysExSent_; }

  // Sends `message` once after `delay`, unless OFF-LINE by then. A new request replaces one still waiting.
  void SendSysExDelayed(Bytes message, Milliseconds delay = DefaultSendDelay);
  void CancelDelayedSend() { delayedSend_.stop(); }
  bool DelayedSendPending() const { return delayedSend_.isActive(); }

  MidiInputQueue& QsInput() { return qsInput_; }
  MidiInputQueue& ExternalInput() { return externalInput_; }
  // Pauses or resumes the arrival events of both inputs (around modal boxes); nothing received is lost.
  void SetInputEventsEnabled(bool enabled);

 private:
  static std::size_t index(PortRole role) { return static_cast<std::size_t>(role); }
  static bool inList(int index, const std::vector<std::string>& list);
  void refreshLists();
  int& deviceOf(PortRole role);
  std::string& nameOf(PortRole role);
  bool enabledOf(PortRole role) const;
  const std::vector<std::string>& listOf(PortRole role) const;
  void findByName(PortRole role, bool tellWhenMissing);
  void openPort(PortRole role);
  void closePort(PortRole role);
  void openInput(PortRole role, int device);
  void closeInput(PortRole role);
  void openOutput(int device);
  void closeOutput();
  bool portConnected(PortRole role) const;
  void followDevice(PortRole role);
  void recordIn(PortRole role, const MidiMessage& message);
  void recordOut(ByteView message);
  void reportPortError(PortRole role, const std::string& platformText);
  void reportCannotSet(PortRole role);
  void show(const std::string& text);
  MidiInputQueue& queueOf(PortRole role);
  std::unique_ptr<MidiInputPort>& inputOf(PortRole role);

  // The two intakes, raised by the inputs' arrival events.
  void Intake_QsInput();
  void Intake_ExternalInput();
  void handleExternalMessage(const MidiMessage& message);

  PortService& ports_;
  MidiLinkState& state_;
  std::vector<std::string> outputDevices_;
  std::vector<std::string> inputDevices_;
  bool listsRead_ = false;
  std::array<bool, 3> missing_{};          // per PortRole: the named device is not in the list
  std::array<std::string, 3> openedOn_{};  // per PortRole: the device an open port was opened on
  std::array<bool, 3> reopen_{};           // per PortRole: open the port as soon as its device is there
  bool quietOpen_ = false;                 // a port that cannot be opened yet is tried again, not reported
  MidiMonitor monitor_;
  SingleTimer deviceWatch_;
  bool watching_ = false;
  bool refreshing_ = false;
  MidiInputQueue qsInput_;
  MidiInputQueue externalInput_;
  std::unique_ptr<MidiOutputPort> qsOutput_;
  std::unique_ptr<MidiInputPort> qsInputPort_;
  std::unique_ptr<MidiInputPort> externalInputPort_;
  Bytes lastSysExSent_;
  Bytes delayedMessage_;
  SingleTimer delayedSend_;
};

}  // namespace pw
