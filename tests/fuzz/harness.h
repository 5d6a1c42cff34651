#pragma once
// What every fuzz target needs besides its reader: a check that stops the run where a property fails, and a
// folder of this process for the files a reader takes or writes, removed when the fuzzer exits.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace pw::fuzz {

inline void check(bool ok) {
  if (!ok) std::abort();
}

class TempFolder {
 public:
  explicit TempFolder(const std::string& tag)
      : path_(std::filesystem::temp_directory_path() / ("pw-fuzz-" + tag + "-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace pw::fuzz
