#pragma once
// The list files of data/models/: one entry per line, blanks included. A line beginning with '#' is a comment and
// is not counted; a leading '\' is dropped, so "\#Kit" is the entry "#Kit".

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pw {

// The entries of the file, or nullopt when it cannot be read.
[[nodiscard]] std::optional<std::vector<std::string>> readFactoryList(const std::filesystem::path& file);

}  // namespace pw
