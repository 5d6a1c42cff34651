#pragma once
// Where the command line finds the factory data (model name lists): beside an installed program, else the
// project's data/ folder it was built from.

#include <filesystem>

namespace pw::cli {

std::filesystem::path factoryDataFolder();

}  // namespace pw::cli
