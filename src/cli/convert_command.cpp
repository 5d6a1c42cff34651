// convert IN OUT [--pad] [--cut]: one file form into another, chosen by OUT's extension.

#include <ostream>

#include "cli/cli_command.h"
#include "cli/cli_files.h"
#include "cli/conversion.h"

namespace pw::cli {

namespace {

// Reads IN, decides the form from OUT's name, and builds the whole content before writing. Any
// Failure therefore leaves OUT untouched. Both positionals exist because exactly two are required.
int runConvert(const Arguments& args, std::ostream& out, std::ostream&) {
  const std::filesystem::path in = args.positional[0];
  const std::filesystem::path target = args.positional[1];
  const FileItems file = readItems(in);
  const ItemLists items = itemListsOf(file);
  const FileKind kind = outputKindFor(target, items);
  // --pad and --cut are switches, so they are present or absent and take no value.
  const Bytes content = Convert_Items(items, kind, {.pad = args.has("pad"), .cut = args.has("cut")}, shown(in));
  writeOutput(target, content);
  out << shown(target) << ": " << fileKindInfo(kind).name << ", " << content.size() << " bytes\n";
  return 0;
}

}  // namespace

// Registers convert. pad and cut are switches, not options, so "--pad value" would turn value into
// a third positional and fail the count check.
const Command ConvertCommand{
    .name = "convert",
    .usage = "convert IN OUT [--pad] [--cut]",
    .summary = "Write the items of IN as another file form, chosen by OUT's extension.",
    .help =
        "Forms: .qsp .qsm .qfx (one item), .qmp (a mix with its 16 programs and effects),\n"
        ".qbp .qbm .bfx (a bank), .qlp .qlm .lfx .qls (a library), ._qs (dump-all). A .syx name\n"
        "takes the form the items fit: one item, one bank, a mix with programs, or a dump-all.\n"
        "\n"
        "Banks and libraries are renumbered by position as the bank savers do. When the items do not\n"
        "fill the form, nothing is written unless\n"
        "  --pad   adds default items (and the default global data to a dump-all), and\n"
        "  --cut   keeps the first items and leaves out those the form has no place for.\n"
        "OUT is replaced atomically.\n",
    .switches = {"pad", "cut"},
    .minPositional = 2,
    .maxPositional = 2,
    .run = runConvert,
};

}  // namespace pw::cli
