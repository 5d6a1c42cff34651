// Controllers, aftertouch and pitch bend the user moves while listening, the joystick window's controller list,
// and the DM drum-module editor's part of the session.
#include "core/performance/controller_names.h"
#include "core/performance/joystick_controller_file.h"
#include "session/session.h"

namespace pw {

void Session::Send_Controller(Delivery delivery, int channel, int controller, int value) {
  link_.SendShort(controlChange(channel, controller, value), delivery);
}

void Session::Send_ChannelPressure(int channel, int value) { link_.SendShort(channelPressure(channel, value)); }

void Session::Send_PitchBend(int channel, int value) { link_.SendShort(pitchBend(channel, value)); }

std::vector<std::string> Session::Joystick_ControllerList() {
  const std::filesystem::path path = paths_.dataFolder / std::string(JoystickControllerFileName);
  if (FileRead<std::vector<std::string>> read = readJoystickControllers(path)) {
    return std::move(*read);
  }
  // Written so the user has a file to edit; a folder that cannot take it changes nothing for this run.
  (void)writeJoystickControllers(path, builtInControllerList());
  return builtInControllerList();
}

DmSession& Session::dm() {
  if (!dm_) dm_ = std::make_unique<DmSession>(ports_, link_, ui_, paths_.dataFolder);
  return *dm_;
}

}  // namespace pw
