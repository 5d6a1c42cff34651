// show FILE [--json]: every message of any file of QS messages.

#include <iostream>

#include "cli/cli_command.h"
#include "cli/cli_files.h"
#include "cli/message_listing.h"

namespace pw::cli {

namespace {

// Reads the one positional file whole and hands it to Show_Messages, which writes the listing to
// `out` and its reports to `err`; the switch "json" picks the JSON format, and its absence picks
// the text one.
int runShow(const Arguments& args, std::ostream& out, std::ostream& err) {
  const std::filesystem::path path = args.positional[0];
  const Bytes bytes = readInput(path);
  Show_Messages(bytes, path, args.has("json") ? ShowFormat::Json : ShowFormat::Text, out, err);
  // This function itself returns only 0; any other exit status has to come from what readInput or
  // Show_Messages do on failure.
  return 0;
}

}  // namespace

// The command table entry takes one positional argument and the single switch "json", with no
// options that take a value.
const Command ShowCommand{
    .name = "show",
    .usage = "show FILE [--json]",
    .summary = "List every message in a file: kind, opcode, number and name.",
    .help =
        "FILE may be a single item, a bank, a library (.qlp .qlm .lfx .qls), a dump-all file, any\n"
        "concatenation of QS messages, or a DM program-and-setup file (.dms).\n"
        "\n"
        "  --json   one JSON object per message, in file order, with every decoded value:\n"
        "           program  {type, opcode, number, name, sounds: [{mode:0, fields:{1..120}} or\n"
        "                     {mode:1, drums:[{2..16} x10], enable}] x4}\n"
        "           mix      {type, number, name, fx_program_channel, fx_channel, channels:[{13..31} x16]}\n"
        "           effects  {type, opcode, number, params:{10..88}}\n"
        "           global   {type, fields:{1..19}}\n"
        "           Values are as stored, signed fields with their excess removed, nothing clamped.\n"
        "\n"
        "A message cut off at the end of the file is listed and reported, not decoded.\n"
        "Exit status 1 when the file cannot be read or holds no complete QS message.\n",
    .switches = {"json"},
    .minPositional = 1,
    .maxPositional = 1,
    .run = runShow,
};

}  // namespace pw::cli
