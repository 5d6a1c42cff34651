#pragma once
// The start-up of the program as a sequence of the core: the second-instance question, the settings (or the model
// box and a first settings file), then the first window, and what the main window does when it loads: the user
// bank's cache, the MIDI ports, the model's name tables, Program Select and the global data request. The window
// application, the command line and the tests all run this one sequence.

#include <filesystem>
#include <functional>

namespace pw {

class Session;

struct StartupOptions {
  bool anotherInstanceRunning = false;
  std::filesystem::path startDirectory{};  // empty: the current directory
  // Builds the MIDI port services once the settings are read (they name the model and the ports); empty when the
  // session's ports are there from the beginning.
  std::function<void()> preparePorts{};
  // Shows the first window and takes what is left of the start-up, to run once that window is on the screen:
  // nothing that can wait delays it. Empty: the rest runs at once.
  std::function<void(std::function<void()> rest)> showFirstWindow{};
};

enum class StartupOutcome {
  Started,
  FirstRun,  // started after the model box, with a settings file written at once
  Declined,  // the user chose not to run a second instance: end at once, no window or port was opened
};

StartupOutcome Run_Startup(Session& session, StartupOptions options);

}  // namespace pw
