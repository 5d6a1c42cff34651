// Patchwright: the editor and librarian for the Alesis QS synthesizers.
#include <QApplication>
#include <QIcon>
#include <QStringList>
#include <iostream>
#include <string_view>

#include "core/util/version.h"

#include "gui/app/application.h"
#include "gui/app/startup_report.h"
#include "gui/shell/toolbar_icons.h"

namespace {

constexpr std::string_view Usage =
    "Usage: patchwright [FILE]\n"
    "The editor and librarian for the Alesis QS synthesizers (QuadraSynth, QuadraSynth Plus Piano, S4 Plus,\n"
    "QS6, QS6.1/6.2, QS7, QS8, QSR) and the DM4/DM5 drum modules, over MIDI.\n"
    "\n"
    "FILE, when given, is opened at start: a mix with programs (.qmp) in the Mix Loader, any other file of QS\n"
    "messages in the dump-all manager. Without MIDI hardware set up, the built-in virtual instrument answers.\n"
    "\n"
    "Options:\n"
    "  -h, --help  show this help and exit\n"
    "  --version   show the version and exit\n"
    "Qt's own options, such as -platform NAME and -style NAME, work as in every Qt program.\n"
    "\n"
    "Files:\n"
    "  $XDG_CONFIG_HOME/patchwright/patchwright.ini  the settings (~/.config when XDG_CONFIG_HOME is unset)\n"
    "  $XDG_DATA_HOME/patchwright/                   bank caches, library lists and name files\n"
    "                                                (~/.local/share when XDG_DATA_HOME is unset)\n";

// --help and --version answer before any window system is asked for, so they work without a display.
bool answeredWithoutWindows(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--") return false;
    if (arg == "--help" || arg == "-h") {
      std::cout << Usage;
      return true;
    }
    if (arg == "--version") {
      std::cout << "patchwright " << pw::programVersion() << '\n';
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (answeredWithoutWindows(argc, argv)) return 0;
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Patchwright"));
  QApplication::setOrganizationName(QStringLiteral("patchwright"));
  QApplication::setDesktopFileName(QStringLiteral("patchwright"));
  // The installed icon where the desktop's theme has it, so window and menu entry look alike.
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("patchwright"), pw::gui::applicationIcon()));

  // One optional file name; one option for the project's start-up benchmark, not shown to users.
  QString file;
  bool startupReport = false;
  const QStringList arguments = QApplication::arguments().mid(1);
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == QLatin1String("--startup-report")) {
      startupReport = true;
    } else if (file.isEmpty()) {
      file = arguments[i];
    }
  }

  pw::gui::AppOptions options;
  options.commandLine = file;
  pw::gui::Application app(options);
  if (startupReport) {
    // The start-up benchmark's two moments: the first window painted, and the whole start-up run.
    QObject::connect(&app, &pw::gui::Application::firstWindowShown, [] { pw::gui::printStartupFigure("shown"); });
    QObject::connect(&app, &pw::gui::Application::finishedStartup, [&app] {
      const QString midi = app.midiSystem();
      pw::gui::printStartupFigure("ready", QStringLiteral("midi=") + (midi.isEmpty() ? QStringLiteral("none") : midi));
      QCoreApplication::exit(0);
    });
  }
  if (!app.Start()) {
    return 0;
  }
  return QApplication::exec();
}
