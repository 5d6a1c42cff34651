// ports: the MIDI inputs and outputs the program sees, by the names --port takes.

#include <ostream>

#include "cli/cli_command.h"
#include "cli/midi_systems.h"

namespace pw::cli {

namespace {

// Each run opens the systems afresh, so the listing shows the ports present at that moment; the
// note after it describes the exact-or-unique matching that find uses.
int runPorts(const Arguments&, std::ostream& out, std::ostream&) {
  MidiSystems systems;
  out << systems.listing()
      << "--port NAME takes a whole name, or a part of one that names a single input and a single output of one\n"
         "system: the client name of an instrument's ports is usually enough.\n";
  return 0;
}

}  // namespace

// The run function writes only to out and returns 0 even when no system answers.
const Command PortsCommand{
    .name = "ports",
    .usage = "ports",
    .summary = "List the MIDI inputs and outputs that backup and restore can use.",
    .help =
        "Lists the MIDI ports of the ALSA sequencer and of a running JACK server, and the built-in virtual\n"
        "instrument ('virtual'), by the names that --port takes. A system that does not answer is named with\n"
        "the reason.\n",
    .run = runPorts,
};

}  // namespace pw::cli
