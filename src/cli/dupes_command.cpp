// dupes FILE...: items whose content is the same when name and number are not looked at.

#include <map>
#include <ostream>

#include "cli/cli_command.h"
#include "cli/cli_files.h"
#include "cli/cli_text.h"
#include "cli/content_key.h"
#include "cli/file_items.h"

namespace pw::cli {

namespace {

// One member of a group: the index of its file in the argument list, used to print the file name,
// and a pointer into that file's items. The pointer stays valid because `files` is filled
// completely before any pointer is taken.
struct Place {
  std::size_t file = 0;
  const FileItem* item = nullptr;
};

int runDupes(const Arguments& args, std::ostream& out, std::ostream&) {
  std::vector<FileItems> files;
  for (const std::string& path : args.positional) files.push_back(readItems(path));

  // Groups in the order their first member appears.
  std::map<Bytes, std::size_t> groupOf;
  std::vector<std::vector<Place>> groups;
  for (std::size_t f = 0; f < files.size(); ++f) {
    for (const FileItem& item : files[f].items) {
      const auto [found, added] = groupOf.try_emplace(contentKey(item.type, files[f].bytesOf(item)), groups.size());
      if (added) groups.emplace_back();
      groups[found->second].push_back({f, &item});
    }
  }

  std::size_t shown_groups = 0;
  for (const auto& group : groups) {
    // A group with one member is content seen only once, so it is not printed. Groups are printed
    // in the order their first member appeared.
    if (group.size() < 2) continue;
    ++shown_groups;
    out << group.size() << " alike:\n";
    for (const Place& place : group)
      out << "  " << shown(args.positional[place.file]) << "  " << itemLabel(*place.item) << "  "
          << printable(trimmedRight(place.item->name)) << '\n';
  }
  // Finding no duplicates is not an error: the exit status stays 0.
  if (shown_groups == 0) out << "no duplicates\n";
  return 0;
}

}  // namespace

const Command DupesCommand{
    .name = "dupes",
    .usage = "dupes FILE...",
    .summary = "Find items whose content is equal when name and number are ignored.",
    .help =
        "Looks at every program, mix, effects, global and sound item of the files together and lists\n"
        "each group of two or more alike, with file, kind, slot and name. Programs and mixes are compared\n"
        "by their decoded values, so the opcode, the number, the name and bits no field uses are\n"
        "ignored.\n",
    .minPositional = 1,
    .maxPositional = -1,
    .run = runDupes,
};

}  // namespace pw::cli
