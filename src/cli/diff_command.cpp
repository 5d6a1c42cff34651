// diff A B: parameter-level differences between the items of two files, slot by slot.

#include <ostream>

#include "cli/cli_command.h"
#include "cli/cli_files.h"
#include "cli/cli_text.h"
#include "cli/file_items.h"
#include "cli/item_diff.h"

namespace pw::cli {

namespace {

// The command declares exactly two positional arguments, so both indexes exist. Both files are
// read and scanned before anything is written, so a file that cannot be read or holds no item ends
// the command with no diff output.
int runDiff(const Arguments& args, std::ostream& out, std::ostream&) {
  const std::filesystem::path a = args.positional[0];
  const std::filesystem::path b = args.positional[1];
  const FileItems fileA = readItems(a);
  const FileItems fileB = readItems(b);
  // The count of differing pairs that Write_ItemDiff returns is not used, so the exit status is 0
  // whether or not the files differ.
  Write_ItemDiff(fileA, shown(a), fileB, shown(b), out);
  return 0;
}

}  // namespace

// The help text describes what Write_ItemDiff does: pairing by kind and slot, and comparing sound
// library records field by field.
const Command DiffCommand{
    .name = "diff",
    .usage = "diff A B",
    .summary = "Show the parameters that differ between two programs, mixes, effects or banks.",
    .help =
        "Items are paired by kind and slot: the first program of A with the first of B, and so on, so\n"
        "a single program compares with a single program and a bank with a bank. Each differing\n"
        "parameter is shown by its display name with both values as stored. Opcodes and numbers are\n"
        "not compared. Sounds of sound libraries are compared field by field as well.\n",
    .minPositional = 2,
    .maxPositional = 2,
    .run = runDiff,
};

}  // namespace pw::cli
