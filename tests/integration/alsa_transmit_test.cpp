// A dump-all restore through the ALSA sequencer into patchwright-virtual-qs, a program of its own on ALSA: the
// output is cut into sequencer events of one size and paced at the cable's rate, so every program, effects and mix
// arrives whole and in its slot. Skipped, with the reason, where the machine has no ALSA sequencer.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "core/files/dump_all.h"
#include "core/program/program_name.h"
#include "core/util/atomic_file.h"
#include "core/util/event_loop.h"
#include "midi/rtmidi/rtmidi_port_service.h"
#include "session/headless_user_interface.h"
#include "session/session.h"
#include "support/test_paths.h"
#include "virtualqs/user_memory.h"

namespace pw::test {
namespace {

using namespace std::chrono_literals;

std::string clientName(const std::string& role) { return "pw-test-" + std::to_string(getpid()) + "-" + role; }

// The entry of the port "<client>:<port> <client number>:<port number>".
int entryOf(const std::vector<std::string>& list, const std::string& client, const std::string& port) {
  const std::string start = client + ":" + port + " ";
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].rfind(start, 0) == 0) return static_cast<int>(i);
  }
  return -1;
}

TEST(AlsaTransmitTest, ADumpAllRestoreReachesTheInstrumentWhole) {
  std::error_code ec;
  if (!std::filesystem::exists("/dev/snd/seq", ec)) {
    GTEST_SKIP() << "no ALSA sequencer on this machine: /dev/snd/seq does not exist (the snd-seq kernel module, or "
                    "snd-seq-dummy, is not loaded and cannot be loaded here)";
  }
  RtMidiPortService ports({.api = RtMidiPortService::Api::Alsa, .clientName = clientName("editor")});
  if (ports.activeApi() != RtMidiPortService::Api::Alsa) {
    GTEST_SKIP() << "the ALSA sequencer cannot be opened: " << ports.problem();
  }

  // Memory whose every program differs from the instrument's factory memory.
  UserMemory sent = UserMemory::defaults();
  for (std::size_t slot = 0; slot < sent.programs.size(); ++slot) {
    Rename_Program("Restore" + std::to_string(100 + slot).substr(1), sent.programs[slot]);
  }
  const std::filesystem::path folder = freshTempDir("alsa-transmit");
  const std::filesystem::path stateFile = folder / "memory.syx";
  ASSERT_TRUE(writeFileAtomically(stateFile, Build_DumpAllImage(UserMemory::defaults())));
  ChildProcess instrument(PW_VIRTUAL_QS_PROGRAM, {"--alsa", "--name", clientName("vqs"), "--state", stateFile.string()},
                          folder / "instrument.log");
  ASSERT_TRUE(instrument.running()) << instrument.why() << instrument.log();

  EventLoop loop;
  ports.setWakeUp([&] { loop.post([&] { ports.drainPending(); }); });
  HeadlessUserInterface ui;
  Session session(ports, loop, ui,
                  SessionPaths{.settingsFile = folder / "patchwright.ini", .dataFolder = folder, .factoryData = {}});
  MidiLink& link = session.link();
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (entryOf(ports.outputNames(), clientName("vqs"), "in") < 1 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(50ms);
  }
  link.Fill_DeviceLists();
  const int output = entryOf(link.OutputDevices(), clientName("vqs"), "in");
  ASSERT_GE(output, 1) << "the instrument's port did not appear:\n" << instrument.log();
  link.Choose_Device(PortRole::QsOutput, output);
  session.state().Link.MidiOutQsEnabled = true;
  link.Open_Ports();
  ASSERT_TRUE(link.IsOpen(PortRole::QsOutput));

  const DumpAllContents contents{.programs = {sent.programs.begin(), sent.programs.end()},
                                 .effects = {sent.effects.begin(), sent.effects.end()},
                                 .mixes = {sent.mixes.begin(), sent.mixes.end()},
                                 .global = DefaultGlobalDump()};
  const BankSlots slots = contents.slots();
  ASSERT_TRUE(session.Transmit_Bank(TransmitDumpAll, UserBank, &slots));
  session.bankTransmit().Start(true, true, true);

  // The instrument keeps its memory in the state file every two seconds; the cable needs about 25 s.
  const auto arrived = [&] {
    const std::optional<Bytes> image = readWholeFile(stateFile).value;
    const std::optional<UserMemory> memory = image ? Read_DumpAllImage(*image) : std::nullopt;
    return memory && memory->programs == sent.programs && memory->effects == sent.effects &&
           memory->mixes == sent.mixes;
  };
  const auto until = std::chrono::steady_clock::now() + 90s;
  loop.run([&] { return !arrived() && std::chrono::steady_clock::now() < until; }, Milliseconds{500});
  EXPECT_TRUE(arrived()) << "the instrument's memory is not what was sent:\n" << instrument.log();
  link.Close_Ports();
  EXPECT_TRUE(instrument.stop(SIGTERM, 10s));
}

}  // namespace
}  // namespace pw::test
