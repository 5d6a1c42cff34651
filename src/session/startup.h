#pragma once
// The start-up of the program as a sequence of the core: the second-instance question, the user bank's cache, the
// settings (or the model box and a first settings file), the MIDI ports, and what the main window does when it
// loads (the model's name tables, Program Select, the global data request). The window application runs it
// before showing its main window; the command line and tests run it headless.

#include <filesystem>

namespace pw {

class Session;

struct StartupOptions {
  bool anotherInstanceRunning = false;
  std::filesystem::path startDirectory{};  // empty: the current directory
};

enum class StartupOutcome {
  Started,
  FirstRun,  // started after the model box, with a settings file written at once
  Declined,  // the user chose not to run a second instance: end at once, no window or port was opened
};

StartupOutcome Run_Startup(Session& session, const StartupOptions& options);

}  // namespace pw
