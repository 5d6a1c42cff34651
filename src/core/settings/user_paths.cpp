#include "core/settings/user_paths.h"

#include <pwd.h>
#include <unistd.h>
#include <cstdlib>

namespace pw {

namespace {

constexpr const char* AppFolder = "patchwright";

std::filesystem::path homeDir() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return std::filesystem::temp_directory_path();
}

// A base folder from the environment; relative or empty values are ignored, as the XDG rules ask.
std::filesystem::path baseDir(const char* variable, const std::filesystem::path& fallbackUnderHome) {
  if (const char* value = std::getenv(variable); value && *value) {
    std::filesystem::path p = value;
    if (p.is_absolute()) return p;
  }
  return homeDir() / fallbackUnderHome;
}

std::filesystem::path appDir(const char* variable, const std::filesystem::path& fallbackUnderHome,
                             CreateFolder create) {
  auto dir = baseDir(variable, fallbackUnderHome) / AppFolder;
  if (create == CreateFolder::Yes) {
    std::error_code ec;  // a folder that cannot be made shows up as a failed read or write later
    std::filesystem::create_directories(dir, ec);
  }
  return dir;
}

}  // namespace

std::filesystem::path userConfigDir(CreateFolder create) { return appDir("XDG_CONFIG_HOME", ".config", create); }

std::filesystem::path userDataDir(CreateFolder create) {
  return appDir("XDG_DATA_HOME", std::filesystem::path(".local") / "share", create);
}

std::filesystem::path settingsFilePath(CreateFolder create) { return userConfigDir(create) / "patchwright.ini"; }

}  // namespace pw
