// The two intakes of MidiLink: what happens to each message taken from the QS input and from the external
// controller input.
#include <exception>
#include <utility>

#include "midi/midi_link.h"

namespace pw {

namespace {

// SysEx this short carries no QS message: at most the header.
constexpr std::size_t ShortestUsefulSysEx = 6;

}  // namespace

void MidiLink::Intake_QsInput() {
  while (qsInput_.InputEventsEnabled() && qsInput_.PendingCount() > 0) {
    // Taken off the queue before anyone sees it: a handler that opens a modal box finds the queue without it, so
    // the message can neither be handled twice nor make a later one disappear.
    MidiMessage message = qsInput_.TakeHead();
    if (message.sysex.size() >= ShortestUsefulSysEx) {
      // LastReceived is kept for the byte-dump window only; the handlers get the message itself.
      state_.LastReceived = message.sysex;
      if (isDeviceIdentityReply(message.sysex) && Intake.showDeviceIdentity) {
        Intake.showDeviceIdentity(message.sysex);
      }
      auto& target = state_.ReceiveToPool ? Intake.poolReceive : Intake.dispatchReceived;
      if (target) {
        target(std::move(message.sysex));
      }
    } else if (!message.isSysEx() && isNoteOn(message.status) &&
               (state_.ZoneWindowOpen == 1 || state_.ZoneWindowOpen == 2)) {
      if (Intake.zoneKey) {
        Intake.zoneKey(state_.ZoneWindowOpen, message.data1, message.data2);
      }
    }
  }
}

void MidiLink::Intake_ExternalInput() {
  while (externalInput_.InputEventsEnabled() && externalInput_.PendingCount() > 0) {
    const MidiMessage message = externalInput_.TakeHead();
    try {
      handleExternalMessage(message);
    } catch (const std::exception&) {
      // A keyboard message that cannot be handled is let go; the next one may well be fine.
    }
  }
}

void MidiLink::handleExternalMessage(const MidiMessage& message) {
  if (message.isSysEx()) {
    if (state_.ExternalInputMode == ExternalInputDmEditor && Intake.dmReceive) {
      Intake.dmReceive(message.sysex);
    }
    return;
  }
  Byte status = message.status;
  // Only channel messages have a channel to replace; system messages pass as they are.
  if (!state_.KeepExternalChannel && isChannelMessage(status)) {
    const std::size_t select = static_cast<std::size_t>(state_.PlayChannelSelect) % state_.PlayChannel.size();
    status = static_cast<Byte>((status & 0xF0) | (state_.PlayChannel[select] & 0x0F));
  }
  if (Intake.levelMeter) {
    Intake.levelMeter(message.data2);
  }
  SendShort(status, message.data1, message.data2, Delivery::EvenOffLine);
  if (isNoteOn(status) && (state_.ZoneWindowOpen == 1 || state_.ZoneWindowOpen == 2) && Intake.zoneKey) {
    Intake.zoneKey(state_.ZoneWindowOpen, message.data1, message.data2);
  }
  if (state_.ExternalInputMode == ExternalInputJoystick) {
    if (Intake.joystickLevel) {
      Intake.joystickLevel(message.data2);
    }
  } else if (state_.ExternalInputMode < ExternalInputJoystick) {
    if (Intake.calibrate) {
      Intake.calibrate(message.data1, message.data2);
    }
  }
}

}  // namespace pw
