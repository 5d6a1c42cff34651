// The memory kept between runs, the program's command line, and the instrument behind the in-process port
// service the editor uses.
#include <gtest/gtest.h>

#include "core/program/program_name.h"
#include "core/sysex/catalogue.h"
#include "instrument_fixture.h"
#include "midi/in_process_port_service.h"
#include "virtualqs/command_line.h"

namespace pw::test {
namespace {

// Builds user program `number` from the default dump, under a name of its own.
Bytes userProgramNamed(int number, const char* name) {
  Bytes dump = readdress(DefaultProgramDump(), static_cast<Byte>(Opcode::UserProgramDump), static_cast<Byte>(number));
  Rename_Program(name, dump);
  return dump;
}

// The saved image is 79479 bytes. Loading it into a fresh instrument brings over the user programs
// and the global data, puts user program 0 in the edit buffer, and saves back to the same image.
TEST(State, TheMemoryTravelsAsADumpAllImageIntoAnotherInstrument) {
  Instrument first;
  first.exchange(userProgramNamed(0, "KEPT ZERO"));
  first.exchange(userProgramNamed(127, "KEPT LAST"));
  // Function 0, Sound 0, page 0, pot 2 in Global mode, set to -5.
  first.edit(PanelMode::Global, 0, 0, 0, 2, -5);  // master pitch
  const Bytes image = first.qs.saveState();
  ASSERT_EQ(image.size(), 79479u);

  Instrument second;
  std::string why;
  ASSERT_TRUE(second.qs.loadState(image, &why)) << why;
  EXPECT_EQ(Program_Name(*second.ask(userProgramRequest(127))), "KEPT LAST ");
  EXPECT_EQ(Program_Name(second.editProgram()), "KEPT ZERO ");  // user program 0 plays after loading
  EXPECT_EQ(second.global(), first.global());
  EXPECT_EQ(second.qs.saveState(), image);
}

// A one-byte-short image is refused with a reason. User program 3 keeps the name it was stored
// with.
TEST(State, AnImageOfAnotherLengthIsRefusedAndChangesNothing) {
  Instrument qs;
  qs.exchange(userProgramNamed(3, "UNTOUCHED"));
  Bytes image = qs.qs.saveState();
  image.pop_back();
  std::string why;
  EXPECT_FALSE(qs.qs.loadState(image, &why));
  EXPECT_FALSE(why.empty());
  EXPECT_EQ(Program_Name(*qs.ask(userProgramRequest(3))), "UNTOUCHED ");
}

// `--channel 16` is stored zero-based as 15, and each fault option fills its own `faults` field.
TEST(CommandLine, TheProgramsOptionsAreRead) {
  std::string error;
  const auto line = Parse_VirtualQsCommandLine(
      {"--jack", "--name", "QS Test", "--model", "3", "--wire-speed", "--state", "/tmp/qs.state", "--channel", "16",
       "--drop-every", "4", "--truncate-every", "5", "--truncate-by", "2", "--delay-ms", "30", "--verbose"},
      error);
  ASSERT_TRUE(line) << error;
  EXPECT_EQ(line->backend, VirtualQsCommandLine::Backend::Jack);
  EXPECT_EQ(line->name, "QS Test");
  EXPECT_EQ(line->options.model, 3);
  EXPECT_TRUE(line->options.wireSpeed);
  EXPECT_EQ(line->stateFile, "/tmp/qs.state");
  EXPECT_EQ(line->options.globalChannel, 15);
  EXPECT_EQ(line->options.faults.dropEvery, 4);
  EXPECT_EQ(line->options.faults.truncateEvery, 5);
  EXPECT_EQ(line->options.faults.truncateBy, 2u);
  EXPECT_EQ(line->options.faults.delay, Milliseconds(30));
  EXPECT_TRUE(line->verbose);
}

TEST(CommandLine, HelpAndVersionAreRead) {
  std::string error;
  const auto version = Parse_VirtualQsCommandLine({"--version"}, error);
  ASSERT_TRUE(version) << error;
  EXPECT_TRUE(version->version);
  EXPECT_FALSE(version->help);
  const auto help = Parse_VirtualQsCommandLine({"-h"}, error);
  ASSERT_TRUE(help) << error;
  EXPECT_TRUE(help->help);
  EXPECT_FALSE(help->version);
}

// Each mistake is refused, and the error text must match exactly.
TEST(CommandLine, MistakesAreNamed) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{"--model", "5"}, "--model takes a number from 0 to 4"},
      {{"--channel", "0"}, "--channel takes a number from 1 to 16"},
      {{"--name"}, "--name needs a value"},
      {{"--loud"}, "unknown argument: --loud"},
  };
  for (const auto& [arguments, expected] : cases) {
    std::string error;
    EXPECT_FALSE(Parse_VirtualQsCommandLine(arguments, error));
    EXPECT_EQ(error, expected);
  }
}

// The service couples the editor's ports to the instrument on the same manual clock. Replies go
// out only when the clock runs its due timers, in the order the requests were sent.
TEST(InProcessPorts, TheEditorsPortsReachTheInstrumentAndItsRepliesComeBackAsEvents) {
  ManualClock clock;
  VirtualQs qs(clock);
  InProcessPortService service(qs, clock);
  std::vector<MidiMessage> received;
  auto input = service.openInput(0, {.message = [&](MidiMessage m) { received.push_back(std::move(m)); }, .error = {}});
  auto output = service.openOutput(1, {});

  output->send(editProgramRequest(0));
  // The standard MIDI universal identity request, sent to all devices.
  output->send(Bytes{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7});
  EXPECT_TRUE(received.empty());  // replies arrive as events of their own
  clock.runDue();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].sysex.size(), ProgramDumpLength);
  EXPECT_EQ(received[0].sysex[5], static_cast<Byte>(Opcode::EditProgramDump));
  EXPECT_TRUE(isDeviceIdentityReply(received[1].sysex));
}

}  // namespace
}  // namespace pw::test
