#pragma once
// The user's wave-name files (".nam"): names of the waves on expansion cards and in user groups, one per line in
// wave order, line 1 the OFF position. The sample-names window writes them; the name tables read them at start-up.

#include <filesystem>
#include <string>
#include <vector>

#include "core/util/bytes.h"
#include "core/util/file_status.h"

namespace pw {

// A wave number is seven bits wide, so no group has more entries; a longer file is refused.
inline constexpr std::size_t NameFileMaxEntries = 128;

// What a group shows while it has no usable name file: " OFF", then "00" to "99" (101 entries).
[[nodiscard]] std::vector<std::string> defaultNameList();

// The names of a name file's bytes: its lines, or the default list when it is too long or holds no more than one
// line.
[[nodiscard]] std::vector<std::string> parseNameFile(ByteView bytes);
// A name file's bytes: every name followed by CR LF. A line break inside a name would shift every later name, so
// it is written as a blank.
[[nodiscard]] Bytes nameFileText(const std::vector<std::string>& names);

// The file's names, or the default list when the file is missing or unreadable (or as parseNameFile).
[[nodiscard]] std::vector<std::string> readNameFile(const std::filesystem::path& file);
// Replaces the file as a whole; a failure keeps the previous file and the reason names it.
FileStatus Write_NameFile(const std::filesystem::path& file, const std::vector<std::string>& names);

// The file for a stem such as "Card 3" or "DrCard 2" in the user's folder: "<dir>/Card 3.nam".
[[nodiscard]] std::filesystem::path nameFilePath(const std::filesystem::path& dir, const std::string& stem);

}  // namespace pw
