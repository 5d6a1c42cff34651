/*
 * Tests where the user's settings file and data folder are placed. XDG_CONFIG_HOME and
 * XDG_DATA_HOME are followed when they hold an absolute path; otherwise the paths fall back to
 * .config and .local/share under HOME. Folders are created only when CreateFolder::Yes is passed.
 * ScopedEnv changes the environment for one scope and puts the old value back when it ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/settings/user_paths.h"
#include "support/test_paths.h"

namespace pw {
namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string because a later setenv may invalidate the pointer that getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    // A null value unsets the variable instead of setting it.
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    // A variable that did not exist before is unset again rather than left empty.
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  // Points at the caller's string, which must outlive this object; the tests pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(UserPaths, FollowTheXdgFolders) {
  auto base = test::freshTempDir("xdg");
  ScopedEnv config("XDG_CONFIG_HOME", (base / "cfg").c_str());
  ScopedEnv data("XDG_DATA_HOME", (base / "share").c_str());
  EXPECT_EQ(settingsFilePath(), base / "cfg" / "patchwright" / "patchwright.ini");
  EXPECT_EQ(userDataDir(), base / "share" / "patchwright");
  // Working out the paths without CreateFolder creates nothing on disk.
  EXPECT_FALSE(std::filesystem::exists(base / "cfg"));
}

TEST(UserPaths, FallBackUnderHomeWhenUnsetEmptyOrRelative) {
  auto home = test::freshTempDir("home");
  ScopedEnv h("HOME", home.c_str());
  // Unset, empty and relative values all give the same fallback.
  for (const char* value : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
    ScopedEnv config("XDG_CONFIG_HOME", value);
    // These destructors run at the end of each pass, so the next value starts from the old
    // environment.
    ScopedEnv data("XDG_DATA_HOME", value);
    EXPECT_EQ(userConfigDir(), home / ".config" / "patchwright") << (value ? value : "unset");
    EXPECT_EQ(userDataDir(), home / ".local" / "share" / "patchwright") << (value ? value : "unset");
  }
}

TEST(UserPaths, CreateTheFoldersWhenAsked) {
  auto base = test::freshTempDir("xdg");
  ScopedEnv config("XDG_CONFIG_HOME", (base / "a" / "cfg").c_str());
  ScopedEnv data("XDG_DATA_HOME", (base / "b" / "share").c_str());
  auto ini = settingsFilePath(CreateFolder::Yes);
  EXPECT_TRUE(std::filesystem::is_directory(ini.parent_path()));
  // Only the folder is made; the settings file itself is not.
  EXPECT_FALSE(std::filesystem::exists(ini));
  EXPECT_TRUE(std::filesystem::is_directory(userDataDir(CreateFolder::Yes)));
}

}  // namespace
}  // namespace pw
