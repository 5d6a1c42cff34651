/*
 * Decides where factory data lives from the running program's own file. It is the installed data
 * folder beside the program when that holds a models folder, the source data folder when the
 * program sits inside the build tree, and otherwise still the installed folder. factoryDataFolder
 * passes the build's fixed locations to factoryDataFolderFor.
 */
#include "core/util/install_layout.h"

#include <algorithm>
#include <system_error>

namespace pw {

namespace {

bool holdsModelTables(const std::filesystem::path& folder) {
  std::error_code ignored;
  return std::filesystem::is_directory(folder / "models", ignored);
}

bool isInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  if (folder.empty()) return false;
  std::error_code ignored;
  const auto full = std::filesystem::weakly_canonical(path, ignored).lexically_normal();
  const auto root = std::filesystem::weakly_canonical(folder, ignored).lexically_normal();
  // Whole components only: build/dev2 is not inside build/dev.
  auto rootEnd = root.end();
  if (!root.empty() && root.filename().empty()) --rootEnd;  // a trailing separator
  // Every component of the folder must match the path's leading ones: root /a/b against /a/bc
  // stops at b, so the result is false.
  return std::mismatch(root.begin(), rootEnd, full.begin(), full.end()).first == rootEnd;
}

}  // namespace

std::filesystem::path runningProgramPath() {
  std::error_code ignored;
  // Any error, such as a missing /proc, yields an empty path.
  return std::filesystem::read_symlink("/proc/self/exe", ignored);
}

std::filesystem::path factoryDataFolderFor(const std::filesystem::path& program, const std::filesystem::path& buildTree,
                                           const std::filesystem::path& sourceData) {
  std::error_code ignored;
  const auto installed =
      std::filesystem::weakly_canonical(program.parent_path() / PW_INSTALLED_DATA_SUBDIR, ignored).lexically_normal();
  if (holdsModelTables(installed)) return installed;
  if (isInside(program, buildTree)) return sourceData;
  return installed;
}

std::filesystem::path factoryDataFolder() {
  const auto program = runningProgramPath();
  if (program.empty()) return {};
  return factoryDataFolderFor(program, PW_BUILD_TREE, PW_SOURCE_DATA_DIR);
}

}  // namespace pw
