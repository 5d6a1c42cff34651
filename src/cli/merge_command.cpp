// merge PROGRAMS EFFECTS MIXES GLOBAL OUT: a dump-all file from four files.

#include <ostream>

#include "cli/cli_command.h"
#include "cli/cli_files.h"
#include "cli/conversion.h"

namespace pw::cli {

namespace {

// The input must hold at least one item of the requested kind. Only items of that kind are taken,
// so from a dump-all file only its block of that kind is used.
void takeFrom(ItemLists& lists, const std::filesystem::path& path, ItemType type) {
  const FileItems file = readItems(path);
  if (file.ofType(type).empty()) throw Failure(shown(path) + ": holds no " + std::string(itemTypeName(type)) + " dump");
  takeItems(lists, file, type);
}

int runMerge(const Arguments& args, std::ostream& out, std::ostream&) {
  const auto& p = args.positional;
  const std::filesystem::path target = p[4];
  // The output name is checked before any input is read, so a bad name fails quickly. The accepted
  // names are the dump-all extension and "syx".
  const std::string ext = lowerExtension(target);
  if (ext != fileKindInfo(FileKind::DumpAll).extension && ext != "syx")
    throw Failure(shown(target) + ": a dump-all file is named ._qs or .syx");
  ItemLists lists;
  // The lists are filled in the order programs, effects, mixes, global. One file may be named for
  // several kinds, because each call reads it again and takes only its own kind.
  takeFrom(lists, p[0], ItemType::Program);
  takeFrom(lists, p[1], ItemType::Effects);
  takeFrom(lists, p[2], ItemType::Mix);
  takeFrom(lists, p[3], ItemType::Global);
  const std::string sources = shown(p[0]) + ", " + shown(p[1]) + ", " + shown(p[2]) + ", " + shown(p[3]);
  // --pad and --cut go to Convert_Items, and the four input names are passed along with them.
  const Bytes content =
      Convert_Items(lists, FileKind::DumpAll, {.pad = args.has("pad"), .cut = args.has("cut")}, sources);
  // The size is reported only after the write returns.
  writeOutput(target, content);
  out << shown(target) << ": dump-all, " << content.size() << " bytes\n";
  return 0;
}

}  // namespace

const Command MergeCommand{
    .name = "merge",
    .usage = "merge PROGRAMS EFFECTS MIXES GLOBAL OUT [--pad] [--cut]",
    .summary = "Make a dump-all file from a program bank, an effects bank, a mix bank and global data.",
    .help =
        "Each input may be any file that holds items of its kind: a bank, a library, a dump-all file (only\n"
        "its block of that kind is taken) or a single item; GLOBAL a global data file or a dump-all file.\n"
        "Every slot is renumbered. Banks that are not whole need --pad (default items are added) or --cut\n"
        "(the first are kept). OUT (._qs or .syx) is replaced atomically.\n",
    .switches = {"pad", "cut"},
    .minPositional = 5,
    .maxPositional = 5,
    .run = runMerge,
};

}  // namespace pw::cli
