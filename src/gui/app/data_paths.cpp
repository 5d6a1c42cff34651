#include "gui/app/data_paths.h"

#include <QCoreApplication>
#include <system_error>

namespace pw::gui {

std::filesystem::path factoryDataDir() {
  std::error_code error;
  if (QCoreApplication::instance() != nullptr) {
    const std::filesystem::path installed =
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / PW_INSTALLED_DATA_SUBDIR;
    if (std::filesystem::is_directory(installed / "models", error)) {
      return std::filesystem::weakly_canonical(installed, error);
    }
  }
  return std::filesystem::path(PW_SOURCE_DATA_DIR);
}

std::filesystem::path helpDir() { return factoryDataDir() / "help"; }

std::filesystem::path helpIndexPage() { return helpDir() / "index.html"; }

}  // namespace pw::gui
