// restore --port NAME IN: the banks of a dump-all file transmitted into the instrument's user memory.

#include <chrono>
#include <ostream>

#include "cli/cli_command.h"
#include "cli/cli_files.h"
#include "cli/device_session.h"
#include "core/files/dump_all.h"

namespace pw::cli {

namespace {

using namespace std::chrono_literals;

// How long the bytes take on a MIDI cable: ten bits a byte at 31 250 baud.
std::chrono::milliseconds wireTime(std::size_t bytes) { return std::chrono::milliseconds(bytes * 320 / 1000 + 1); }

int runRestore(const Arguments& args, std::ostream& out, std::ostream& err) {
  const std::filesystem::path source = args.positional[0];
  const std::string port = args.option("port");
  if (port.empty()) throw UsageError("--port NAME is needed");
  const DumpAllContents contents = require(parseDumpAll(readInput(source), shown(source)));
  DeviceSession device(port, err);
  Session& session = device.session();
  const BankSlots slots = contents.slots();
  if (!session.Transmit_Bank(TransmitDumpAll, UserBank, &slots))
    throw Failure(shown(source) + ": the banks are incomplete; nothing was sent");
  BankTransmit& transmit = session.bankTransmit();
  std::size_t bytes = 0;
  for (const auto* list : {&transmit.programs(), &transmit.effects(), &transmit.mixes()})
    for (const Bytes& message : *list) bytes += message.size();
  transmit.Start(true, true, true);
  // The output sends in order behind the call; the run lasts as long as the cable needs, and a little more.
  device.runFor(wireTime(bytes) + 500ms);
  device.finishProgress();
  if (!session.link().IsOpen(PortRole::QsOutput))
    throw Failure("the MIDI port '" + port +
                  "' went away during the restore; the user memory may be only partly written");
  out << shown(source) << ": 128 programs, 128 effects and 100 mixes sent to '" << port << "', " << bytes
      << " bytes (the global data is not sent: the instrument takes it only through its own settings)\n";
  return 0;
}

}  // namespace

const Command RestoreCommand{
    .name = "restore",
    .usage = "restore --port NAME IN",
    .summary = "Transmit the banks of a dump-all file into the user memory.",
    .help =
        "Sends the program, effects and mix banks of the dump-all file IN to the instrument behind the MIDI\n"
        "port NAME ('virtual' for the built-in virtual instrument), each item into its user slot. A progress\n"
        "line is shown on a terminal.\n",
    .options = {"port"},
    .minPositional = 1,
    .maxPositional = 1,
    .run = runRestore,
};

}  // namespace pw::cli
