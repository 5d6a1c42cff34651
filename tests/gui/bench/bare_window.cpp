// The yardstick for the start-up benchmark: the smallest Qt Widgets program with a main window, started and
// measured the same way as Patchwright.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "gui/app/after_first_paint.h"
#include "gui/app/startup_report.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.setCentralWidget(new QLabel(QStringLiteral("Hello"), &window));
  window.resize(960, 600);
  pw::gui::runAfterFirstPaint(&window, [] {
    pw::gui::printStartupFigure("shown");
    QCoreApplication::exit(0);
  });
  window.show();
  return QApplication::exec();
}
