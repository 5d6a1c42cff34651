// Patchwright: the editor and librarian for the Alesis QS synthesizers.
#include <QApplication>
#include <QStringList>

#include "gui/app/application.h"
#include "gui/app/screenshots.h"
#include "gui/app/startup_report.h"
#include "gui/shell/main_window.h"
#include "gui/shell/toolbar_icons.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Patchwright"));
  QApplication::setOrganizationName(QStringLiteral("patchwright"));
  QApplication::setDesktopFileName(QStringLiteral("patchwright"));
  QApplication::setWindowIcon(pw::gui::applicationIcon());

  // One optional file name; two options for the project's own tools, not shown to users.
  QString file;
  QString screenshotFolder;
  bool startupReport = false;
  const QStringList arguments = QApplication::arguments().mid(1);
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == QLatin1String("--screenshots") && i + 1 < arguments.size()) {
      screenshotFolder = arguments[++i];
    } else if (arguments[i] == QLatin1String("--startup-report")) {
      startupReport = true;
    } else if (file.isEmpty()) {
      file = arguments[i];
    }
  }

  pw::gui::AppOptions options;
  options.commandLine = file;
  if (!screenshotFolder.isEmpty()) {
    options.checkOtherInstance = false;
    options.realMidiPorts = false;
    options.keepVirtualMemory = false;
  }
  pw::gui::Application app(options);
  if (!app.Start()) {
    return 0;
  }
  if (!screenshotFolder.isEmpty()) {
    return pw::gui::takeScreenshots(app, screenshotFolder) == 0 ? 0 : 1;
  }
  if (startupReport) {
    new pw::gui::StartupReport(&app.mainWindow());
  }
  return QApplication::exec();
}
