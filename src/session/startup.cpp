#include "session/startup.h"

#include <system_error>

#include "core/global/global_fields.h"
#include "session/session.h"

namespace pw {

StartupOutcome Run_Startup(Session& session, const StartupOptions& options) {
  AppState& state = session.state();
  // The parameter and address tables are constant data of the program: nothing to build.
  if (options.anotherInstanceRunning &&
      !session.Ask("PATCHWRIGHT IS ALREADY RUNNING!Do you want to run another PATCHWRIGHT?")) {
    return StartupOutcome::Declined;
  }
  (void)session.banks().Open_BankCache(UserBank);
  state.KeyboardBaseNote = 60;
  const bool hadSettings = session.Read_Settings();
  // The MIDI setup window loads hidden: its lists are filled and the enabled ports opened.
  session.link().Fill_DeviceLists();
  std::error_code ec;
  state.StartDirectory = options.startDirectory.empty() ? std::filesystem::current_path(ec) : options.startDirectory;
  state.PianoVelocity = 100;
  // The main window loads: the model's names, the channel's bank, Program Select and the global data.
  session.Apply_Model();
  state.ChannelBank[static_cast<std::size_t>(state.CurrentChannel)] = 0;
  if (state.EditorHandlesProgramSelect) {
    session.sendGlobalParamWithoutUndo(GlobalParam::ProgramSelect, 1);
  }
  session.Request_Dump(RequestGlobal);
  return hadSettings ? StartupOutcome::Started : StartupOutcome::FirstRun;
}

}  // namespace pw
