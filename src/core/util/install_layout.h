#pragma once
// Where a program finds its read-only factory data (model name tables, help pages): the share folder of the
// prefix it is installed in, found from the program's own location, so a tree under /usr, /usr/local or a
// staging folder works as it is. Only a program that runs inside the build tree it was built in reads the
// project's data/ folder instead; an installed copy never reaches into the source tree.

#include <filesystem>

namespace pw {

// The running program's own file, or an empty path when the system does not tell.
std::filesystem::path runningProgramPath();

// The factory data folder of the running program.
std::filesystem::path factoryDataFolder();

// The rule behind factoryDataFolder, for a program file: its installed data folder when that holds the model
// tables; else, for a program inside `buildTree`, `sourceData`; else still the installed folder, so that the
// error names where the data was expected.
std::filesystem::path factoryDataFolderFor(const std::filesystem::path& program, const std::filesystem::path& buildTree,
                                           const std::filesystem::path& sourceData);

}  // namespace pw
