// names FILE: one line per item with its slot, kind and name.

#include "cli/cli_command.h"
#include "cli/message_listing.h"

namespace pw::cli {

namespace {

int runNames(const Arguments& args, std::ostream& out, std::ostream&) {
  List_Names(readItems(args.positional[0]), out);
  return 0;
}

}  // namespace

const Command NamesCommand{
    .name = "names",
    .usage = "names FILE",
    .summary = "List the items of a file: slot, kind and name, one per line.",
    .help =
        "Slots count the items of each kind in file order from 000, as the bank windows number them.\n"
        "Effects are named by their configuration, or by their description in an effects library;\n"
        "sounds of a sound library by their description.\n",
    .minPositional = 1,
    .maxPositional = 1,
    .run = runNames,
};

}  // namespace pw::cli
