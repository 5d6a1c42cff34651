// Port hot-plug over real JACK MIDI: the editor's session watches its devices while patchwright-virtual-qs, a
// program of its own, sends it the user program bank at wire speed. The instrument is killed in the middle of the
// transfer: the receive ends with a message, keeps what arrived and leaves the bank tables and the bank cache as
// they were. The instrument is started again: both QS ports are opened again, the status line says so, and the
// instrument answers through them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "core/files/bank_tables.h"
#include "core/util/atomic_file.h"
#include "core/util/event_loop.h"
#include "jack_fixture.h"
#include "session/headless_user_interface.h"
#include "session/session.h"
#include "support/test_paths.h"

namespace pw::test {
namespace {

using namespace std::chrono_literals;

// Records every message box and status line so the test can check them; every question is answered
// no.
class WatchingUi final : public HeadlessUserInterface {
 public:
  void openMessageBox(const std::string& text) override { boxes.push_back(text); }
  bool openQuestion(const std::string& text) override {
    boxes.push_back(text);
    return false;
  }
  void Set_Status(const std::string& text) override { statuses.push_back(text); }

  std::vector<std::string> boxes;
  std::vector<std::string> statuses;
};

class HotplugTest : public JackFixture {
 protected:
  // The instrument is killed and reaped before the fixture drops its port services.
  void TearDown() override {
    instrument.reset();
    JackFixture::TearDown();
  }

  // The client name depends only on the process id and "vqs", so a restarted instrument comes back
  // under the very name the editor saw before.
  void startInstrument() {
    instrument.emplace(PW_VIRTUAL_QS_PROGRAM,
                       std::vector<std::string>{"--jack", "--wire-speed", "--name", clientName("vqs")},
                       folder / "instrument.log");
  }

  // done() is asked once more after the loop returns, so the result reflects the last state even
  // when the deadline ended the run.
  bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    loop.run([&] { return !done() && std::chrono::steady_clock::now() < deadline; }, Milliseconds{10});
    return done();
  }

  EventLoop loop;
  std::filesystem::path folder = freshTempDir("hotplug");
  std::optional<ChildProcess> instrument;
};

TEST_F(HotplugTest, AnInstrumentKilledMidTransferEndsItCleanlyAndIsReopenedWhenItComesBack) {
  startInstrument();
  ASSERT_TRUE(instrument->running()) << instrument->why() << instrument->log();
  RtMidiPortService& ports = service("editor");
  // Draining is posted to the event loop, so received data reaches the session on the loop's
  // thread, not on the thread that signals the wake-up.
  ports.setWakeUp([this, &ports] { loop.post([&ports] { ports.drainPending(); }); });

  WatchingUi ui;
  std::filesystem::create_directories(folder / "data");
  Session session(
      ports, loop, ui,
      SessionPaths{
          .settingsFile = folder / "patchwright.ini", .dataFolder = folder / "data", .factoryData = sourceDataDir()});
  MidiLink& link = session.link();
  // The lists are refreshed on every check because the instrument's ports appear some time after
  // the program starts.
  const auto instrumentListed = [&] {
    link.Refresh_DeviceLists();
    return entryOf(link.OutputDevices(), "vqs", "in") >= 1 && entryOf(link.InputDevices(), "vqs", "out") >= 0;
  };
  ASSERT_TRUE(runUntil(instrumentListed, 20s)) << "the instrument's ports did not appear:\n" << instrument->log();
  link.Choose_Device(PortRole::QsOutput, entryOf(link.OutputDevices(), "vqs", "in"));
  link.Choose_Device(PortRole::QsInput, entryOf(link.InputDevices(), "vqs", "out"));
  session.state().Link.MidiOutQsEnabled = session.state().Link.MidiInQsEnabled = true;
  link.Open_Ports();
  ASSERT_TRUE(link.IsOpen(PortRole::QsOutput) && link.IsOpen(PortRole::QsInput));
  // Watching starts only once both QS ports are open; the kill and the restart later in the test
  // are noticed through it.
  link.Watch_Devices();

  BankTables& banks = session.banks();
  (void)banks.Open_BankCache(UserBank);
  const auto programsNow = [&] {
    const std::span<const Bytes> programs = banks.slots(UserBank).programs;
    return std::vector<Bytes>(programs.begin(), programs.end());
  };
  // Both snapshots are taken before the receive, so that the later comparisons prove the broken
  // transfer left the tables and the cache untouched.
  const std::vector<Bytes> tableBefore = programsNow();
  // This is nullopt when no cache file exists, and the later check then expects the file to still
  // be absent.
  const std::optional<Bytes> cacheBefore = readWholeFile(banks.cacheFile(UserBank)).value;

  // The user program bank at wire speed, killed after some twenty programs.
  session.Receive_Bank(ReceivePrograms, UserBank);
  session.pool().Start();
  const auto arrived = [&] {
    const auto& items = session.pool().itemStatus();
    return std::count(items.begin(), items.end(), ItemStatus::Received);
  };
  // Waiting for 20 received programs puts the kill in the middle of the transfer and gives the
  // partial result a known lower bound.
  ASSERT_TRUE(runUntil([&] { return arrived() >= 20; }, 30s)) << "the transfer did not get going";
  // stop returns nothing when the child is not gone within 5 s, which fails the assertion.
  ASSERT_TRUE(instrument->stop(SIGKILL, 5s)) << "the instrument did not die";
  const auto killed = std::chrono::steady_clock::now();
  // The pool goes idle only once the session notices the ports have vanished; the time this took
  // is printed for information.
  ASSERT_TRUE(runUntil([&] { return session.pool().PoolKind == PoolIdle; }, 10s))
      << "the receive went on without its instrument";
  std::printf(
      "the vanished ports were noticed after %lld ms\n",
      static_cast<long long>(
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - killed).count()));

  // Exactly one message is expected: the one that says the receive stopped.
  ASSERT_EQ(ui.boxes.size(), 1u) << ui.boxes.back();
  EXPECT_NE(ui.boxes[0].find("has gone: the receive has stopped."), std::string::npos) << ui.boxes[0];
  ASSERT_TRUE(session.pool().partialResult());
  EXPECT_GE(session.pool().partialResult()->receivedCount(), 20u) << "what arrived was not kept";
  EXPECT_FALSE(session.pool().PoolComplete);
  // Vector equality compares every program byte for byte, in slot order.
  EXPECT_TRUE(programsNow() == tableBefore) << "the broken transfer changed the bank table";
  EXPECT_EQ(readWholeFile(banks.cacheFile(UserBank)).value, cacheBefore)
      << "the broken transfer changed the bank cache";
  // After the loss, both QS ports count as closed, which the reopen check below depends on.
  EXPECT_FALSE(link.IsOpen(PortRole::QsInput));
  EXPECT_FALSE(link.IsOpen(PortRole::QsOutput));

  // The instrument comes back under the same name: both ports are opened again and work.
  startInstrument();
  ASSERT_TRUE(instrument->running()) << instrument->why() << instrument->log();
  // The reopening is driven by the device watching alone; the test does not call Open_Ports again.
  ASSERT_TRUE(runUntil([&] { return link.IsOpen(PortRole::QsInput) && link.IsOpen(PortRole::QsOutput); }, 20s))
      << "the ports were not opened again:\n"
      << instrument->log();
  const auto said = [&](const std::string& text) {
    return std::find(ui.statuses.begin(), ui.statuses.end(), text) != ui.statuses.end();
  };
  // The status texts must match exactly, including the leading space and the quoted device name.
  EXPECT_TRUE(said(" Midi In - QS Sysex: \"" + link.DeviceName(PortRole::QsInput) + "\" is back and open again"));
  EXPECT_TRUE(said(" Midi Out - QS Sysex: \"" + link.DeviceName(PortRole::QsOutput) + "\" is back and open again"));
  // The buffer is cleared so that its reaching the full dump length proves a new global dump came
  // through the reopened ports.
  session.state().GlobalBuffer.clear();
  session.Request_Dump(RequestGlobal);
  EXPECT_TRUE(runUntil([&] { return session.state().GlobalBuffer.size() == GlobalDumpLength; }, 10s))
      << "the reopened ports do not reach the instrument";
  // Reopening and the new request also leave the user program table as it was before the transfer.
  EXPECT_TRUE(programsNow() == tableBefore);
  link.Close_Ports();
}

}  // namespace
}  // namespace pw::test
