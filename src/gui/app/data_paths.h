#pragma once
// The window application's read-only data: the factory data folder (see core/util/install_layout.h) and the
// help pages in it.

#include <filesystem>

namespace pw::gui {

std::filesystem::path factoryDataDir();
std::filesystem::path helpDir();
std::filesystem::path helpIndexPage();
// The tutorial the Help menu's "ON-LINE Tutorial" opens.
std::filesystem::path tutorialPage();

}  // namespace pw::gui
