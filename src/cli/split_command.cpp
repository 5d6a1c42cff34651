// split DUMPALL DIR: the three banks and the global data of a dump-all file as four files.

#include <ostream>
#include <system_error>

#include "cli/cli_command.h"
#include "cli/cli_files.h"
#include "core/files/bank_save.h"
#include "core/files/dump_all.h"

namespace pw::cli {

namespace {

// Builds one bank file from a dump-all block's records through renumberedMessages, which the help
// text describes as renumbering each record by its slot.
Bytes bankOf(DumpKind kind, const std::vector<Bytes>& records) { return renumberedMessages(kind, records); }

// The error stream is unused here; this function reports its own failure by throwing Failure, as
// below.
int runSplit(const Arguments& args, std::ostream& out, std::ostream&) {
  const std::filesystem::path in = args.positional[0];
  const std::filesystem::path folder = args.positional[1];
  const Bytes bytes = readInput(in);
  const DumpAllContents contents = require(parseDumpAll(bytes, shown(in)));

  // Both filesystem calls report into `ec` instead of throwing. The result of creating the folder
  // is not checked; only whether a folder exists afterwards is. An existing folder passes, and a
  // path that names a file fails.
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (!std::filesystem::is_directory(folder, ec))
    throw Failure(shown(folder) + ": is not a folder and cannot be made one");

  // stem() drops only the last extension, so "backup.2.syx" gives "backup.2.qbp", "backup.2.bfx"
  // and so on.
  const std::string stem = in.stem().string();
  // The four outputs in write order; the global block is written exactly as held and is not
  // renumbered.
  const struct {
    std::string fileName;
    Bytes content;
  } parts[] = {
      {stem + ".qbp", bankOf(DumpKind::Program, contents.programs)},
      {stem + ".bfx", bankOf(DumpKind::Effects, contents.effects)},
      {stem + ".qbm", bankOf(DumpKind::Mix, contents.mixes)},
      {stem + "-global.syx", contents.global},
  };
  // Each file is written and then reported with its byte count, in the order of `parts`.
  for (const auto& part : parts) {
    const std::filesystem::path path = folder / part.fileName;
    writeOutput(path, part.content);
    out << shown(path) << ": " << part.content.size() << " bytes\n";
  }
  return 0;
}

}  // namespace

const Command SplitCommand{
    .name = "split",
    .usage = "split DUMPALL DIR",
    .summary = "Write the program, effects and mix banks and the global data of a dump-all file.",
    .help =
        "DUMPALL must be a whole dump-all file (79479 bytes, its four blocks in any order). DIR is made\n"
        "when missing and receives NAME.qbp, NAME.bfx, NAME.qbm and NAME-global.syx, NAME being the\n"
        "dump-all file's name without its extension. Banks are renumbered by slot.\n",
    .minPositional = 2,
    .maxPositional = 2,
    .run = runSplit,
};

}  // namespace pw::cli
