// A bank receive from the virtual instrument at MIDI wire speed in the whole window application, first with the
// MIDI monitor closed and then with it open and following: the time each receive takes and the processor time the
// program spent meanwhile, side by side. The monitor records into a ring and draws a few times a second, so the
// receive must take no longer with it open.
#include <sys/resource.h>

#include <QApplication>
#include <QTest>
#include <chrono>
#include <cstdio>

#include "gui/monitor/midi_monitor_window.h"
#include "gui/monitor/monitor_table_model.h"
#include "gui/shell/main_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui_harness.h"
#include "session/session.h"
#include "virtualqs/virtual_qs.h"

namespace {

using namespace pw;
using namespace pw::gui;

struct Figures {
  double wallMs = 0;
  double cpuMs = 0;
  bool complete = false;
};

double cpuMilliseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1000.0 + t.tv_usec / 1000.0; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

Figures receiveUserProgramBank(Session& session) {
  Figures figures;
  const double cpuBefore = cpuMilliseconds();
  const auto start = std::chrono::steady_clock::now();
  session.Receive_Bank(ReceivePrograms, UserBank);
  session.pool().Start();
  while (session.pool().PoolKind != PoolIdle) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  figures.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  figures.cpuMs = cpuMilliseconds() - cpuBefore;
  figures.complete = session.pool().PoolComplete;
  return figures;
}

void print(const char* what, const Figures& f) {
  std::printf("%-24s %9.1f ms | program's processor time %7.1f ms (%.2f%%)%s\n", what, f.wallMs, f.cpuMs,
              100.0 * f.cpuMs / f.wallMs, f.complete ? "" : "  INCOMPLETE");
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  test::ScratchHome home;
  home.writeSettings();
  test::RunningApp running(home);
  if (!running.start()) {
    std::fprintf(stderr, "the program did not start\n");
    return 1;
  }
  running.app().virtualQs()->setWireSpeed(true);
  Session& session = running.app().session();
  QTest::qWaitFor([&running] { return test::quiet(running.app()); });

  std::printf("user program bank (128 programs) from the virtual instrument at wire speed:\n");
  const Figures closed = receiveUserProgramBank(session);
  print("monitor closed", closed);

  WindowRegistry& windows = running.app().mainWindow().registry();
  auto* monitor = qobject_cast<MidiMonitorWindow*>(windows.show(windows::MidiMonitor));
  QTest::qWait(300);  // the window lays itself out; its refresh timer keeps running while it is shown
  const Figures open = receiveUserProgramBank(session);
  QTest::qWait(2 * static_cast<int>(MidiMonitorWindow::RefreshInterval.count()));
  print("monitor open, following", open);
  std::printf("the monitor shows %d messages; the receive took %+.1f ms with it open\n",
              monitor != nullptr ? monitor->model().shownCount() : 0, open.wallMs - closed.wallMs);
  return closed.complete && open.complete ? 0 : 1;
}
