// Where a program looks for its factory data: beside itself when installed, whatever the prefix; in the source
// tree only while it runs inside the build tree it was built in.

#include "core/util/install_layout.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/test_paths.h"

namespace pw::test {
namespace {

namespace fs = std::filesystem;

fs::path program(const fs::path& folder) {
  fs::create_directories(folder);
  std::ofstream(folder / "patchwright-cli") << "";
  return folder / "patchwright-cli";
}

// Makes prefix/share/patchwright/models, so the first three cases have installed data; the copy
// case gets none and still expects the folder beside its program.
void installData(const fs::path& prefix) { fs::create_directories(prefix / "share" / "patchwright" / "models"); }

TEST(InstallLayout, TheDataComesFromBesideTheProgramAndFromTheSourceTreeOnlyInsideTheBuildTree) {
  const fs::path root = freshTempDir("install-layout");
  // Only the build tree decides the source-tree case; the source folder is never created.
  const fs::path build = root / "build" / "dev";
  const fs::path source = root / "source" / "data";
  installData(root / "usr");
  installData(root / "staged" / "usr" / "local");
  installData(build / "stage" / "usr");

  struct Case {
    const char* what;
    fs::path program;
    fs::path expected;
  };
  // Expected folder is the program's folder's parent plus share/patchwright: for dev2/src/cli,
  // that is dev2/src/share/patchwright. dev2 shares the stem of dev but is not inside it, so it
  // gets no source data.
  const Case cases[]{
      {"installed under a prefix", program(root / "usr" / "bin"), root / "usr" / "share" / "patchwright"},
      {"installed in a staging folder", program(root / "staged" / "usr" / "local" / "bin"),
       root / "staged" / "usr" / "local" / "share" / "patchwright"},
      {"installed into the build tree", program(build / "stage" / "usr" / "bin"),
       build / "stage" / "usr" / "share" / "patchwright"},
      {"run from the build tree", program(build / "src" / "cli"), source},
      {"a copy without its data", program(root / "copy" / "bin"), root / "copy" / "share" / "patchwright"},
      {"a build tree of the same name stem", program(root / "build" / "dev2" / "src" / "cli"),
       root / "build" / "dev2" / "src" / "share" / "patchwright"},
  };
  // Each failure is labelled with its case's name.
  for (const Case& c : cases) {
    EXPECT_EQ(factoryDataFolderFor(c.program, build, source), c.expected) << c.what;
  }
}

// The test program runs inside its own build tree, so it reads the source data.
TEST(InstallLayout, ATestProgramInTheBuildTreeReadsTheProjectsData) { EXPECT_EQ(factoryDataFolder(), sourceDataDir()); }

}  // namespace
}  // namespace pw::test
