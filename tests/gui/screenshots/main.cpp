// patchwright_screenshots: starts Patchwright on the virtual instrument in throw-away folders (set by
// scripts/screenshots) and writes one PNG per window into the folder given.
#include <QApplication>
#include <cstdio>

#include "gui/app/application.h"
#include "gui/shell/toolbar_icons.h"
#include "screenshots.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Patchwright"));
  QApplication::setWindowIcon(pw::gui::applicationIcon());
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() != 2) {
    std::fprintf(stderr, "usage: patchwright_screenshots FOLDER\n");
    return 2;
  }
  pw::gui::Application app(pw::gui::AppOptions{
      .commandLine = {}, .checkOtherInstance = false, .realMidiPorts = false, .keepVirtualMemory = false});
  if (!app.Start()) {
    return 1;
  }
  return pw::gui::takeScreenshots(app, arguments[1]) == 0 ? 0 : 1;
}
