// backup --port NAME OUT: the instrument's user banks (programs, mixes, effects) and its global data, received
// through the named MIDI port into one dump-all file.

#include <chrono>
#include <ostream>

#include "cli/cli_command.h"
#include "cli/cli_files.h"
#include "cli/device_session.h"
#include "core/files/dump_all.h"

namespace pw::cli {

namespace {

using namespace std::chrono_literals;

// Receives the user banks, then the global data, and builds the dump-all image. OUT is written
// only when all three steps succeed. positional[0] exists because the command requires exactly
// one.
int runBackup(const Arguments& args, std::ostream& out, std::ostream& err) {
  const std::filesystem::path target = args.positional[0];
  const std::string port = args.option("port");
  // option() returns an empty fallback when --port is absent, so a missing port and an empty one
  // are both refused.
  if (port.empty()) throw UsageError("--port NAME is needed");
  DeviceSession device(port, err);
  Session& session = device.session();
  // Headless, an unanswered request is asked again rather than waited for without end.
  session.pool().Set_RequestTimeout(Milliseconds{1500}, 3);
  session.Receive_Bank(ReceiveAllBanks, UserBank);
  session.pool().Start();
  // runUntil returns false when ten minutes pass before the pool is idle again.
  const bool ended = device.runUntil([&] { return session.pool().PoolKind == PoolIdle; }, 10min);
  device.finishProgress();
  // Either the wait timed out or the pool stopped without completing; the pool is closed before
  // the failure is reported.
  if (!ended || !session.pool().PoolComplete) {
    session.pool().Close();
    throw Failure("the user banks did not arrive from '" + port + "'; nothing was written");
  }
  // Emptied so the size check below counts only the reply to this request.
  session.state().GlobalBuffer.clear();
  session.Request_Dump(RequestGlobal);
  // Waits up to three seconds for the buffer to reach exactly GlobalDumpLength bytes.
  if (!device.runUntil([&] { return session.state().GlobalBuffer.size() == GlobalDumpLength; }, 3s))
    throw Failure("the global data did not arrive from '" + port + "'; nothing was written");
  const std::optional<Bytes> image = buildDumpAllImage(session.banks().slots(UserBank), session.state().GlobalBuffer);
  if (!image) throw Failure("the received banks are incomplete; nothing was written");
  writeOutput(target, *image);
  // The item counts in this message are fixed text; only the byte size comes from the image.
  out << shown(target) << ": 128 programs, 128 effects, 100 mixes and the global data, " << image->size() << " bytes\n";
  return 0;
}

}  // namespace

const Command BackupCommand{
    .name = "backup",
    .usage = "backup --port NAME OUT",
    .summary = "Receive the user banks and the global data into a dump-all file.",
    .help =
        "Asks the instrument behind the MIDI port NAME (both directions; 'virtual' for the built-in virtual\n"
        "instrument) for its user program, mix and effects banks and its global data, and writes them as one\n"
        "dump-all file (programs, effects, mixes, global). A progress line is shown on a terminal.\n",
    .options = {"port"},
    .minPositional = 1,
    .maxPositional = 1,
    .run = runBackup,
};

}  // namespace pw::cli
