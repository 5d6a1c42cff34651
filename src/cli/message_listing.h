#pragma once
// The work of `show` and `names`, on bytes already read, written to any stream (the benchmark and the tests call
// these directly).

#include <filesystem>
#include <ostream>

#include "cli/file_items.h"
#include "core/util/bytes.h"

namespace pw::cli {

enum class ShowFormat { Text, Json };

// Every message found in the bytes, in file order: kind, opcode, number and name, or with Json one object per
// message holding its decoded values. DM program-and-setup files show their two messages. A message cut off at
// the end is listed as cut off (not decoded) and reported on `err`. `name` names the file in texts and tells the
// layout of library records by its extension. Throws Failure when the bytes hold no complete message or bytes
// that are no message (after listing what came before them). Returns the number of complete messages.
std::size_t Show_Messages(ByteView bytes, const std::filesystem::path& name, ShowFormat format, std::ostream& out,
                          std::ostream& err);

// One line per item: slot, kind and name.
void List_Names(const FileItems& file, std::ostream& out);
// Collects the items first (throws Failure as collectItems does).
std::size_t List_Names(ByteView bytes, const std::filesystem::path& name, std::ostream& out);

}  // namespace pw::cli
