// The program library window `LibProg` with a library of 10 000 programs on the offscreen platform: how long
// opening the file (read, rows with the Sounds' wave names), sorting it by name and a typed filter take. Prints
// figures; asserts nothing.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <functional>
#include <string>

#include "core/program/program_name.h"
#include "core/sysex/catalogue.h"
#include "gui/library/library_window.h"
#include "gui/shell/main_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/widgets/bank_grid.h"
#include "gui_harness.h"

namespace {

constexpr int Programs = 10000;
constexpr int Rounds = 5;

double timed(const std::function<void()>& work) {
  QElapsedTimer clock;
  clock.start();
  for (int round = 0; round < Rounds; ++round) work();
  return double(clock.nsecsElapsed()) / 1e6 / Rounds;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  pw::gui::test::ScratchHome home;
  home.writeSettings();
  pw::gui::test::RunningApp running(home);
  if (!running.start()) return 1;
  auto* window = qobject_cast<pw::gui::LibraryWindow*>(
      running.app().mainWindow().registry().show(pw::gui::windows::ProgramLibrary));
  if (window == nullptr) return 1;

  // Names in a scrambled order, so the sort has work to do.
  pw::Bytes content;
  content.reserve(std::size_t(Programs) * pw::ProgramDumpLength);
  const pw::Bytes base = pw::DefaultProgramDump();
  for (int i = 0; i < Programs; ++i) {
    pw::Bytes program = base;
    pw::Rename_Program("P" + std::to_string((i * 7919) % Programs), program);
    pw::append(content, program);
  }
  const QString path = home.dataDir() + QStringLiteral("/big.qlp");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return 1;
  file.write(reinterpret_cast<const char*>(content.data()), qsizetype(content.size()));
  file.close();
  window->LoadTOLib(path);
  QApplication::processEvents();

  const double open = timed([&] {
    window->New();
    window->Select_File(0);
    window->grid()->repaint();
  });
  const double sort = timed([&] {
    window->Sort(pw::LibrarySort::Name);
    window->grid()->repaint();
  });
  const double filter = timed([&] {
    window->grid()->setFilter(QStringLiteral("P99"));
    window->grid()->setFilter(QString());
  });
  std::printf("program library window, %d programs (ms per action): open %.1f, sort by name %.1f, filter and back %.1f\n",
              Programs, open, sort, filter);
  return 0;
}
