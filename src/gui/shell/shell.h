#pragma once
// What every window of the program is given when it is built: the session (state, records, operations), the user
// interface (boxes, status, change notifications), the shared computer-keyboard note input, the main window and
// the registry through which windows open each other by name.

namespace pw {
class Session;
}

namespace pw::gui {

class MainWindow;
class NoteInput;
class QtUserInterface;
class WindowRegistry;

struct Shell {
  Session& session;
  QtUserInterface& ui;
  NoteInput& noteInput;
  MainWindow& mainWindow;
  WindowRegistry& windows;
};

}  // namespace pw::gui
