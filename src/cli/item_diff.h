#pragma once
// The diff of two files' items: paired by kind and slot, each pair's differing parameters listed under it.

#include <ostream>
#include <string>

#include "cli/file_items.h"

namespace pw::cli {

// Writes the differences and returns how many pairs differ. Throws Failure when the files share no kind of item.
std::size_t Write_ItemDiff(const FileItems& a, const std::string& nameA, const FileItems& b, const std::string& nameB,
                           std::ostream& out);

}  // namespace pw::cli
