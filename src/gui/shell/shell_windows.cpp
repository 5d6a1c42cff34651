/*
 * Adds the byte-dump and help windows to the registry under their window names as factories, so
 * each window is built only when its create function runs. It also points the user interface's
 * showByteDump hook at the byte-dump window.
 */
#include "gui/shell/shell_windows.h"

#include <QUrl>

#include "session/session.h"
#include "gui/app/data_paths.h"
#include "gui/app/qt_user_interface.h"
#include "gui/shell/byte_dump_window.h"
#include "gui/shell/help_window.h"
#include "gui/shell/shell.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"

namespace pw::gui {

void registerShellWindows(Shell& shell) {
  Session& session = shell.session;
  shell.windows.addWindow({.name = windows::ByteDump, .create = [&session](QWidget* parent) -> QWidget* {
                             // The window gets a reader, not the bytes: each call fetches the
                             // session's last received message, so the session must outlive the
                             // window.
                             return new ByteDumpWindow([&session] { return session.state().Link.LastReceived; },
                                                       parent);
                           }});
  WindowRegistry& registry = shell.windows;
  shell.ui.showByteDump = [&registry](ByteView bytes) {
    // When the registry yields no ByteDumpWindow under that name, the bytes are dropped and
    // nothing is shown.
    if (auto* window = registry.windowAs<ByteDumpWindow>(windows::ByteDump)) {
      window->showBytes(bytes);
      registry.show(windows::ByteDump);
    }
  };

  shell.windows.addWindow({.name = windows::Help, .create = [](QWidget* parent) -> QWidget* {
                             const QUrl index = QUrl::fromLocalFile(QString::fromStdString(helpIndexPage().string()));
                             return new HelpWindow(index, parent);
                           }});
}

}  // namespace pw::gui
