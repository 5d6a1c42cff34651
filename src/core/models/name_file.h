#pragma once
// The user's wave-name files (".nam"): names of the waves on expansion cards and in user groups, one per line in
// wave order, line 1 the OFF position. The sample-names window writes them; the name tables read them at start-up.

#include <filesystem>
#include <string>
#include <vector>

namespace pw {

// A wave number is seven bits wide, so no group has more entries; a longer file is refused.
inline constexpr std::size_t NameFileMaxEntries = 128;

// What a group shows while it has no usable name file: " OFF", then "00" to "99" (101 entries).
std::vector<std::string> defaultNameList();

// The file's lines, or the default list when the file is missing, unreadable, too long, or holds no more than
// one line.
std::vector<std::string> readNameFile(const std::filesystem::path& file);

// The file for a stem such as "Card 3" or "DrCard 2" in the user's folder: "<dir>/Card 3.nam".
std::filesystem::path nameFilePath(const std::filesystem::path& dir, const std::string& stem);

}  // namespace pw
