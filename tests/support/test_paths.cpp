/*
 * Resolves the project's data, shared and build directories from values fixed at build time. It
 * also lists the real .syx program captures in sorted order and makes uniquely named temporary
 * folders, each recorded so that an exit handler deletes them.
 */
#include "support/test_paths.h"

#include <unistd.h>
#include <algorithm>
#include <cstdlib>

namespace pw::test {

std::filesystem::path sourceDataDir() { return PW_SOURCE_DATA_DIR; }
std::filesystem::path sharedDir() { return PW_SHARED_DIR; }
std::filesystem::path binaryDir() { return PW_BINARY_DIR; }

std::vector<std::filesystem::path> realProgramCaptures() {
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  // The error_code overload makes a missing folder yield an empty list instead of throwing.
  for (auto& e : std::filesystem::directory_iterator(sharedDir() / "fixtures" / "real", ec))
    if (e.path().extension() == ".syx") out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

namespace {
// The list and its exit handler are set up on the first call only.
std::vector<std::filesystem::path>& tempDirs() {
  static std::vector<std::filesystem::path> dirs;
  static bool registered = false;
  if (!registered) {
    registered = true;
    std::atexit([] {
      std::error_code ec;
      for (auto& d : tempDirs()) std::filesystem::remove_all(d, ec);
    });
  }
  return dirs;
}
}  // namespace

std::filesystem::path freshTempDir(const char* tag) {
  std::string tmpl = (std::filesystem::temp_directory_path() / (std::string("pw-") + tag + "-XXXXXX")).string();
  // mkdtemp replaces the trailing XXXXXX in place, which is why it is given the string's own
  // buffer.
  char* made = ::mkdtemp(tmpl.data());
  std::filesystem::path p = made ? made : tmpl;
  tempDirs().push_back(p);
  return p;
}

}  // namespace pw::test
