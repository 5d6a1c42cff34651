#pragma once
// Adding a file to a library window's list of files from outside that window (the savers of the bank, dump-all
// and genetics windows, the seek window): the file is listed when its kind fits the library and it is not listed
// yet; by the window itself when it is loaded, else in its list file, which the window reads when it loads.

#include <filesystem>

#include "core/files/library_file.h"

namespace pw {

class Session;

// Appends `path` to the library's list file when the library takes the file (its name or its length) and the
// list does not hold it yet (compared as text). True when the list now holds it.
bool Add_ToLibraryList(Session& session, LibraryKind kind, const std::filesystem::path& path);

}  // namespace pw
