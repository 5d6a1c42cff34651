/*
 * Lists a file in a library's list. The kind's name-or-length test comes first, then an open
 * window's hook when it answers. Otherwise the list file is read, the path is appended unless
 * already there, and the list is written.
 */
#include "session/library_additions.h"

#include <algorithm>
#include <system_error>

#include "session/session.h"

namespace pw {

bool Add_ToLibraryList(Session& session, LibraryKind kind, const std::filesystem::path& path) {
  std::error_code error;
  const auto length = std::filesystem::file_size(path, error);
  // A size that cannot be read is passed as length 0.
  if (!acceptsLibraryFile(kind, path, error ? 0 : static_cast<std::size_t>(length))) return false;
  if (const auto& loaded = session.hooks().AddToLoadedLibrary) {
    if (const std::optional<bool> listed = loaded(kind, path)) return *listed;
  }
  std::vector<std::string> list = session.Read_LibraryList(kind);
  if (std::ranges::find(list, path.string()) != list.end()) return true;
  list.push_back(path.string());
  session.Write_LibraryList(kind, list);
  return true;
}

}  // namespace pw
