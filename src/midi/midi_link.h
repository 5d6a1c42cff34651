#pragma once
// MidiLink: the one way between the program and its MIDI ports. It owns the QS output, the QS input and the
// external-controller input, opens them from the port choices, sends short and SysEx messages under the
// OFF-LINE rule, and drains both inputs: complete SysEx from the QS input goes to the dispatcher or the receive
// pool; notes and controllers from the external keyboard are echoed to the QS output and handed to whichever
// window wants them. Everything runs on the user-interface thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/sysex/catalogue.h"
#include "core/util/scheduler.h"
#include "midi/midi_input_queue.h"
#include "midi/midi_link_state.h"
#include "midi/port_service.h"

namespace pw {

enum class PortRole { QsOutput, QsInput, ExternalInput };

// The descriptive tag of a port, as its messages name it.
std::string portTag(PortRole role);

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

  MidiLink(PortService& ports, Scheduler& scheduler, MidiLinkState& state);
  ~MidiLink();  // closes the ports
  MidiLink(const MidiLink&) = delete;
  MidiLink& operator=(const MidiLink&) = delete;

  // Texts for the user (Show_Message): list fallbacks, ports that cannot be set, platform errors.
  std::function<void(const std::string& text)> ShowMessage;
  // Raised with the platform's text when a port reports an error, after the message has been shown.
  std::function<void(PortRole role, const std::string& platformText)> PortError;
  MidiIntakeHandlers Intake;

  // Reads the device lists, corrects port choices that point past them (telling the user), then Open_Ports.
  void Fill_DeviceLists();
  const std::vector<std::string>& OutputDevices() const { return outputDevices_; }
  const std::vector<std::string>& InputDevices() const { return inputDevices_; }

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
  void refreshLists();
  void openInput(PortRole role, int device);
  void closeInput(PortRole role);
  void openOutput(int device);
  void closeOutput();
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
