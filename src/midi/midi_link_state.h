#pragma once
// The part of the process-wide application state that the MIDI link reads and writes: the ON-LINE switch, the
// port choices and enable boxes, the routing of external-keyboard notes and of received dumps. The session owns
// one instance and lends it to MidiLink; windows change it directly.

#include <array>
#include <string>

#include "core/util/bytes.h"

namespace pw {

enum class LinkState { OnLine, OffLine };

// Who consumes the external-controller input besides the echo to the QS output.
enum ExternalInputModes : int {
  ExternalInputNone = 0,
  ExternalInputJoystick = -1,     // velocities on the joystick window's level indicator
  ExternalInputCalibration = -2,  // notes to the drum calibration window (and the trigger window)
  ExternalInputDmEditor = -3,     // SysEx to the DM drum-module editor; notes still to calibration
};

struct MidiLinkState {
  LinkState OnLineState = LinkState::OnLine;

  // List indices: inputs index the input list; the output indexes the output list, whose entry 0 is the system
  // default.
  int ExternalInDevice = 0;
  int MidiInQsDevice = 0;
  int MidiOutQsDevice = 0;
  bool ExternalInEnabled = false;
  bool MidiInQsEnabled = false;
  bool MidiOutQsEnabled = false;
  // The names of the chosen devices beside their list positions: at start-up and whenever the lists change, a port
  // is found again by its name. Empty where no name is known (a settings file written before names were kept).
  std::string ExternalInName;
  std::string MidiInQsName;
  std::string MidiOutQsName;

  // Channel for notes forwarded from the external keyboard: entry PlayChannelSelect (0..2) of PlayChannel (0..15),
  // unless the keyboard's own channel is kept.
  std::array<int, 3> PlayChannel{};
  int PlayChannelSelect = 0;
  bool KeepExternalChannel = false;

  int ZoneWindowOpen = 0;  // 1: the program keyboard-zone window wants notes, 2: the mix one
  int ExternalInputMode = ExternalInputNone;

  bool ReceiveToPool = false;  // a bank receive runs: complete SysEx goes to the receive pool
  Bytes LastReceived;          // the last complete SysEx taken from the QS input

  bool offLine() const { return OnLineState == LinkState::OffLine; }
};

}  // namespace pw
