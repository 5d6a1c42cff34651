#pragma once
#include <filesystem>
#include <vector>

namespace pw::test {

std::filesystem::path sourceDataDir();  // the project's data/
std::filesystem::path sharedDir();      // ../shared beside the project (may be missing)
std::filesystem::path binaryDir();      // the build tree
// The real program captures in shared/fixtures/real, sorted by name; empty when the folder is missing.
std::vector<std::filesystem::path> realProgramCaptures();
// A fresh empty folder under the system's temporary folder, removed at process exit.
std::filesystem::path freshTempDir(const char* tag);

}  // namespace pw::test
