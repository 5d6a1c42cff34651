/*
 * Every path here derives from factoryDataFolder, so an empty result there makes the help paths
 * relative, such as help/index.html.
 */
#include "gui/app/data_paths.h"

#include "core/util/install_layout.h"

namespace pw::gui {

std::filesystem::path factoryDataDir() { return factoryDataFolder(); }

std::filesystem::path helpDir() { return factoryDataDir() / "help"; }

std::filesystem::path helpIndexPage() { return helpDir() / "index.html"; }

std::filesystem::path tutorialPage() { return helpDir() / "getting-started.html"; }

}  // namespace pw::gui
