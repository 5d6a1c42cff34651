// The application's own path to an instrument over real JACK MIDI: a Session on the RtMidi port service and a
// real-time event loop talks to patchwright-virtual-qs running as a program of its own. A user program bank comes
// in whole and in order through the receive pool, live edits reach the instrument's edit buffer and read back, a
// written program lands in its memory, and the program stops on SIGTERM keeping that memory in its state file.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "core/files/bank_tables.h"
#include "core/program/program_name.h"
#include "core/program/program_record.h"
#include "core/sysex/catalogue.h"
#include "core/util/atomic_file.h"
#include "core/util/event_loop.h"
#include "jack_fixture.h"
#include "session/headless_user_interface.h"
#include "session/session.h"
#include "support/test_paths.h"
#include "virtualqs/user_memory.h"

namespace pw::test {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t StateImageBytes = 79479;

// The user: no file dialogs and no model box are expected; every box and question is kept so the test can show it.
class WatchingUi final : public HeadlessUserInterface {
 public:
  void openMessageBox(const std::string& text) override { boxes.push_back(text); }
  bool openQuestion(const std::string& text) override {
    boxes.push_back(text);
    return false;
  }
  void Notify(CoreEvent event) override {
    events.push_back(event);
    if (onEvent) onEvent(event);
  }

  std::size_t count(CoreEvent event) const {
    return static_cast<std::size_t>(std::count(events.begin(), events.end(), event));
  }

  std::vector<std::string> boxes;
  std::vector<CoreEvent> events;
  std::function<void(CoreEvent)> onEvent;
};

// 128 programs that differ in name, number and one field, so that a lost, cut, swapped or misfiled one shows.
std::vector<Bytes> distinctPrograms() {
  ProgramRecord base;
  EXPECT_TRUE(Unpack_Program(DefaultProgramDump(), base));
  std::vector<Bytes> programs;
  for (int slot = 0; slot < UserPrograms; ++slot) {
    ProgramRecord record = base;
    record.sound(slot % SoundCount, 18) = static_cast<std::int16_t>(slot % 100);  // filter frequency
    Bytes dump = readdress(Pack_Program(record, 0), 0x00, static_cast<Byte>(slot));
    Rename_Program("Slot " + std::to_string(1000 + slot).substr(1), dump);
    programs.push_back(std::move(dump));
  }
  return programs;
}

// The slots whose program is not the expected one.
std::vector<int> slotsDiffering(const std::vector<Bytes>& expected, const std::function<Bytes(int slot)>& actual) {
  std::vector<int> slots;
  for (int slot = 0; slot < static_cast<int>(expected.size()); ++slot) {
    if (actual(slot) != expected[static_cast<std::size_t>(slot)]) slots.push_back(slot);
  }
  return slots;
}

struct SoundEdit {
  int sound;
  int field;
  int value;
};

// Plain fields of the sound table, unsigned and signed, in all four Sounds.
constexpr SoundEdit Edits[] = {
    {.sound = 0, .field = 18, .value = 37},   // Filter Frq
    {.sound = 1, .field = 9, .value = -42},   // Pitch Detune, stored in excess notation
    {.sound = 2, .field = 4, .value = 5},     // Pan
    {.sound = 3, .field = 3, .value = 61},    // Level
    {.sound = 0, .field = 33, .value = -99},  // Mod Lev 1 at its lowest
};

class VirtualQsProgramTest : public JackFixture {
 protected:
  void TearDown() override {
    instrument.reset();  // killed and reaped if the test did not stop it
    JackFixture::TearDown();
  }

  // Runs the event loop until `done` holds or `limit` has passed; returns `done()`.
  bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    loop.run([&] { return !done() && std::chrono::steady_clock::now() < deadline; }, Milliseconds{10});
    return done();
  }

  // Waits until the instrument's two ports are listed; false when the program ended or took too long.
  bool waitForPorts(RtMidiPortService& ports) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < deadline && instrument->running()) {
      if (entryOf(ports.outputNames(), "vqs", "in") >= 1 && entryOf(ports.inputNames(), "vqs", "out") >= 0) {
        return true;
      }
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }

  EventLoop loop;
  std::filesystem::path folder = freshTempDir("vqs-program");
  std::optional<ChildProcess> instrument;
};

TEST_F(VirtualQsProgramTest, ReceivesTheUserProgramBankAndReadsEditsBackOverJack) {
  const std::vector<Bytes> programs = distinctPrograms();
  UserMemory memory = UserMemory::defaults();
  std::copy(programs.begin(), programs.end(), memory.programs.begin());
  const std::filesystem::path stateFile = folder / "memory.syx";
  ASSERT_TRUE(writeFileAtomically(stateFile, Build_DumpAllImage(memory)));

  instrument.emplace(PW_VIRTUAL_QS_PROGRAM,
                     std::vector<std::string>{"--jack", "--name", clientName("vqs"), "--state", stateFile.string()},
                     folder / "instrument.log");
  ASSERT_TRUE(instrument->running()) << instrument->why() << instrument->log();

  RtMidiPortService& ports = service("editor");
  ASSERT_TRUE(waitForPorts(ports)) << "the instrument's ports did not appear; its output:\n" << instrument->log();
  ports.setWakeUp([this, &ports] { loop.post([&ports] { ports.drainPending(); }); });

  WatchingUi ui;
  std::filesystem::create_directories(folder / "data");
  Session session(
      ports, loop, ui,
      SessionPaths{
          .settingsFile = folder / "patchwright.ini", .dataFolder = folder / "data", .factoryData = sourceDataDir()});
  std::vector<std::string> poolStatuses;
  ui.onEvent = [&](CoreEvent event) {
    if (event == CoreEvent::PoolProgress && !session.pool().status().empty()) {
      poolStatuses.push_back(session.pool().status());
    }
  };
  MidiLink& link = session.link();
  MidiLinkState& choice = session.state().Link;
  link.Fill_DeviceLists();
  choice.MidiOutQsDevice = entryOf(link.OutputDevices(), "vqs", "in");
  choice.MidiInQsDevice = entryOf(link.InputDevices(), "vqs", "out");
  choice.MidiOutQsEnabled = choice.MidiInQsEnabled = true;
  link.Open_Ports();
  ASSERT_TRUE(link.IsOpen(PortRole::QsOutput));
  ASSERT_TRUE(link.IsOpen(PortRole::QsInput));

  // The user program bank through the receive pool, paced by the real clock.
  session.Receive_Bank(ReceivePrograms, UserBank);
  session.pool().Start();
  EXPECT_TRUE(runUntil([&] { return ui.count(CoreEvent::PoolFinished) > 0; }, 60s))
      << "the bank receive did not finish; last status \"" << session.pool().status() << "\"";
  EXPECT_TRUE(session.pool().PoolComplete);
  const std::vector<int> wrong = slotsDiffering(programs, [&](int slot) -> Bytes {
    const Bytes& stored = session.banks().BankPrograms(slot, UserBank);
    return session.banks().BankProgramNames(slot, UserBank) == Program_Name(stored) ? stored : Bytes{};
  });
  EXPECT_TRUE(wrong.empty()) << wrong.size() << " programs lost, cut or misfiled, the first in slot " << wrong.front();
  std::vector<std::string> inOrder;
  for (int n = 1; n < UserPrograms; ++n) inOrder.push_back("Received User Program : " + std::to_string(n));
  EXPECT_EQ(poolStatuses, inOrder);

  // The edit buffer, live edits into it, and the edit buffer again.
  const std::size_t loadedBefore = ui.count(CoreEvent::ProgramLoaded);
  session.Request_Dump(RequestEditProgram);
  ASSERT_TRUE(runUntil([&] { return ui.count(CoreEvent::ProgramLoaded) > loadedBefore; }, 10s));
  // The instrument starts on user program 0.
  const Bytes startBuffer = readdress(programs[0], 0x02, 0);
  EXPECT_EQ(session.state().ProgramBuffer[0], startBuffer);
  for (const SoundEdit& edit : Edits) {
    const FieldRow& row = SoundField(edit.field);
    ASSERT_TRUE(sentBySoundParam(row) && edit.value >= row.min && edit.value <= row.max) << row.name;
    session.state().CurrentSound = edit.sound;
    session.Send_SoundParam(edit.field, edit.value);
  }
  session.Request_Dump(RequestEditProgram);
  ASSERT_TRUE(runUntil([&] { return ui.count(CoreEvent::ProgramLoaded) > loadedBefore + 1; }, 10s));
  ProgramRecord readBack;
  ASSERT_TRUE(Unpack_Program(session.state().ProgramBuffer[0], readBack));
  ProgramRecord expected;
  ASSERT_TRUE(Unpack_Program(startBuffer, expected));
  for (const SoundEdit& edit : Edits) {
    expected.sound(edit.sound, edit.field) = static_cast<std::int16_t>(edit.value);
    EXPECT_EQ(readBack.sound(edit.sound, edit.field), edit.value)
        << "Sound " << edit.sound + 1 << " field " << edit.field;
  }
  EXPECT_EQ(readBack.SoundParams, expected.SoundParams) << "an edit changed more than its own field";

  // The edited program written into user slot 5; the next reply shows the instrument has taken it.
  Bytes written = session.state().ProgramBuffer[0];
  session.Write_ToSlot(written, 5);
  const std::size_t loadedAfterWrite = ui.count(CoreEvent::ProgramLoaded);
  session.Request_Dump(RequestEditProgram);
  ASSERT_TRUE(runUntil([&] { return ui.count(CoreEvent::ProgramLoaded) > loadedAfterWrite; }, 10s));
  EXPECT_TRUE(ui.boxes.empty()) << ui.boxes.front();

  // SIGTERM: the program stops cleanly and keeps its memory, with the written slot, in the state file.
  link.Close_Ports();
  const std::optional<int> status = instrument->stop(SIGTERM, 10s);
  ASSERT_TRUE(status) << "still running 10 s after SIGTERM";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "wait status " << *status << "\n"
                                                               << instrument->log();
  const std::optional<Bytes> image = readWholeFile(stateFile).value;
  ASSERT_TRUE(image);
  EXPECT_EQ(image->size(), StateImageBytes);
  const std::optional<UserMemory> kept = Read_DumpAllImage(*image);
  ASSERT_TRUE(kept);
  std::vector<Bytes> expectedMemory = programs;
  expectedMemory[5] = written;
  const std::vector<int> wrongKept =
      slotsDiffering(expectedMemory, [&](int slot) { return kept->programs[static_cast<std::size_t>(slot)]; });
  EXPECT_TRUE(wrongKept.empty()) << wrongKept.size() << " programs of the state file differ, the first in slot "
                                 << wrongKept.front();
}

}  // namespace
}  // namespace pw::test
