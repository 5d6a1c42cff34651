/*
 * Finds the factory data beside the running program, read through /proc/self/exe. It uses that
 * folder only when it holds "models", and otherwise returns the build-time source data path.
 */
#include "cli/data_folder.h"

#include <system_error>

namespace pw::cli {

std::filesystem::path factoryDataFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const std::filesystem::path installed = exe.parent_path() / PW_INSTALLED_DATA_SUBDIR;
    if (std::filesystem::is_directory(installed / "models", ec))
      return std::filesystem::weakly_canonical(installed, ec);
  }
  return PW_SOURCE_DATA_DIR;
}

}  // namespace pw::cli
