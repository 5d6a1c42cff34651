#include "session/startup.h"

#include <string>
#include <system_error>
#include <utility>

#include "core/global/global_fields.h"
#include "session/session.h"

namespace pw {

namespace {

// What the main window does when it has loaded; the ports open only now, so the first window does not wait for
// them (a JACK client alone takes a good part of a second on some machines).
void finishStartup(Session& session, const std::function<void()>& preparePorts) {
  AppState& state = session.state();
  session.Open_BankCache(UserBank);
  if (preparePorts) {
    preparePorts();
  }
  // The MIDI setup window loads hidden: its lists are filled and the enabled ports opened.
  session.link().Fill_DeviceLists();
  session.Apply_Model();
  state.ChannelBank[static_cast<std::size_t>(state.CurrentChannel)] = UserBank;
  if (state.EditorHandlesProgramSelect) {
    session.sendGlobalParamWithoutUndo(GlobalParam::ProgramSelect, 1);
  }
  session.Request_Dump(RequestGlobal);
}

}  // namespace

StartupOutcome Run_Startup(Session& session, StartupOptions options) {
  AppState& state = session.state();
  // The parameter and address tables are constant data of the program: nothing to build.
  if (options.anotherInstanceRunning && !session.Ask(std::string("PATCHWRIGHT IS ALREADY RUNNING!") + NEWLINE +
                                                     "Do you want to run another PATCHWRIGHT?")) {
    return StartupOutcome::Declined;
  }
  state.KeyboardBaseNote = 60;
  const bool hadSettings = session.Read_Settings();
  std::error_code ec;
  state.StartDirectory = options.startDirectory.empty() ? std::filesystem::current_path(ec) : options.startDirectory;
  state.PianoVelocity = 100;
  auto rest = [&session, preparePorts = std::move(options.preparePorts)] { finishStartup(session, preparePorts); };
  if (options.showFirstWindow) {
    options.showFirstWindow(std::move(rest));
  } else {
    rest();
  }
  return hadSettings ? StartupOutcome::Started : StartupOutcome::FirstRun;
}

}  // namespace pw
