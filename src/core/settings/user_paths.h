#pragma once
// Where the per-user files live: the settings in the configuration folder, bank caches, library lists, name files
// and the other files the program keeps for the user in the data folder.

#include <filesystem>

namespace pw {

enum class CreateFolder { No, Yes };

// $XDG_CONFIG_HOME/patchwright, or ~/.config/patchwright when that is unset, empty or not absolute.
std::filesystem::path userConfigDir(CreateFolder create = CreateFolder::No);
// $XDG_DATA_HOME/patchwright, or ~/.local/share/patchwright likewise.
std::filesystem::path userDataDir(CreateFolder create = CreateFolder::No);
// patchwright.ini in the configuration folder.
std::filesystem::path settingsFilePath(CreateFolder create = CreateFolder::No);

}  // namespace pw
