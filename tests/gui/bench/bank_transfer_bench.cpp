// A user program bank received from and transmitted to the virtual instrument at MIDI wire speed, with the program
// bank window and the transfer's progress window open: the longest pause of the event loop during each transfer
// (a 1 ms timer's largest gap), and each transfer's total time beside the time the bytes take on the cable plus the
// pacing the transfer waits between items. A transfer that keeps the window responsive shows pauses of a few
// milliseconds; one that costs more than the cable shows a total well above wire time plus pacing.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "core/sysex/catalogue.h"
#include "gui/shell/main_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui_harness.h"
#include "session/bank_transmit.h"
#include "session/receive_pool.h"
#include "session/session.h"
#include "virtualqs/midi_wire.h"
#include "virtualqs/virtual_qs.h"

namespace {

using namespace pw;
using namespace pw::gui;

constexpr int BankPrograms = 128;

// The largest gap between the ticks of a 1 ms timer while it runs: how long the event loop was away.
class PauseMeter {
 public:
  PauseMeter() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(1);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      longestMs_ = std::max(longestMs_, static_cast<double>(sinceTick_.nsecsElapsed()) / 1e6);
      sinceTick_.restart();
    });
  }
  void start() {
    longestMs_ = 0;
    sinceTick_.start();
    timer_.start();
  }
  double stop() {
    timer_.stop();
    return std::max(longestMs_, static_cast<double>(sinceTick_.nsecsElapsed()) / 1e6);
  }

 private:
  QTimer timer_;
  QElapsedTimer sinceTick_;
  double longestMs_ = 0;
};

struct Figures {
  double longestPauseMs = 0;
  double totalMs = 0;
  double wireMs = 0;
  double pacingMs = 0;
  bool complete = false;
};

double milliseconds(Microseconds t) { return static_cast<double>(t.count()) / 1000.0; }

void waitUntil(const std::function<bool()>& done) {
  while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

Figures receiveUserProgramBank(Session& session) {
  Figures figures;
  // Each item: its request crosses to the instrument, the dump crosses back; the pool waits its interval after
  // every item but the last.
  figures.wireMs = BankPrograms * milliseconds(wireTime(userProgramRequest(0).size()) + wireTime(ProgramDumpLength));
  figures.pacingMs = (BankPrograms - 1) * session.state().TransferInterval[TransferUserPrograms];
  session.Receive_Bank(ReceivePrograms, UserBank);  // opens the receive window with its progress bar
  QTest::qWait(200);
  PauseMeter meter;
  QElapsedTimer total;
  meter.start();
  total.start();
  session.pool().Start();
  waitUntil([&session] { return session.pool().PoolKind == PoolIdle; });
  figures.totalMs = static_cast<double>(total.nsecsElapsed()) / 1e6;
  figures.longestPauseMs = meter.stop();
  figures.complete = session.pool().PoolComplete;
  return figures;
}

Figures transmitUserProgramBank(Session& session, VirtualQs& instrument) {
  Figures figures;
  figures.wireMs = BankPrograms * milliseconds(wireTime(ProgramDumpLength));
  figures.pacingMs = 0;  // the dumps are sent back to back
  if (!session.Transmit_Bank(TransmitPrograms, UserBank)) return figures;  // opens the transmit window
  QTest::qWait(200);
  instrument.clearLog();
  PauseMeter meter;
  QElapsedTimer total;
  meter.start();
  total.start();
  session.bankTransmit().Start(true, false, false);
  // Done once the last dump has crossed the cable and the instrument has stored it.
  waitUntil([&instrument] { return instrument.pendingEvents() == 0; });
  figures.totalMs = static_cast<double>(total.nsecsElapsed()) / 1e6;
  figures.longestPauseMs = meter.stop();
  const auto stored = std::count_if(instrument.log().begin(), instrument.log().end(), [](const auto& entry) {
    return entry.direction == VirtualQsLogEntry::Direction::In && entry.message.size() == ProgramDumpLength;
  });
  figures.complete = stored == BankPrograms;
  return figures;
}

void print(const char* what, const Figures& f) {
  const double expected = f.wireMs + f.pacingMs;
  std::printf("%-10s longest event-loop pause %7.1f ms (aim < 50) | total %8.1f ms, wire %8.1f + pacing %7.1f = "
              "%8.1f ms (%+.2f%%, aim within 1%%)%s\n",
              what, f.longestPauseMs, f.totalMs, f.wireMs, f.pacingMs, expected,
              100.0 * (f.totalMs - expected) / expected, f.complete ? "" : "  INCOMPLETE");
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
  VirtualQs& instrument = *running.app().virtualQs();
  instrument.setWireSpeed(true);
  Session& session = running.app().session();
  QTest::qWaitFor([&running] { return test::quiet(running.app()); });
  WindowRegistry& windows = running.app().mainWindow().registry();
  windows.show(windows::ProgramSelect);
  QTest::qWait(300);

  std::printf("user program bank (%d programs) at wire speed, program bank window and progress window open:\n",
              BankPrograms);
  const Figures received = receiveUserProgramBank(session);
  print("receive", received);
  const Figures transmitted = transmitUserProgramBank(session, instrument);
  print("transmit", transmitted);
  return 0;
}
