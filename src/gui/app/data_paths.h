#pragma once
// Where the read-only factory data lives: the installed share folder beside the program, or the source tree's
// data/ folder when the program runs from its build tree.

#include <filesystem>

namespace pw::gui {

std::filesystem::path factoryDataDir();
std::filesystem::path helpDir();
std::filesystem::path helpIndexPage();

}  // namespace pw::gui
