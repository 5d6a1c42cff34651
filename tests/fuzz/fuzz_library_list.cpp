// A library list file of any bytes reads as lines without their ends, and the list written from them reads back
// the same.
#include <unistd.h>
#include <cstdlib>
#include <filesystem>

#include "core/files/library_list.h"
#include "core/util/atomic_file.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

// A folder of this process, removed when the fuzzer exits.
struct TempFolder {
  std::filesystem::path path = std::filesystem::temp_directory_path() / ("pw-fuzz-list-" + std::to_string(::getpid()));
  TempFolder() { std::filesystem::create_directories(path); }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const TempFolder folder;
  const std::filesystem::path& dir = folder.path;
  const auto file = dir / "qsndlib.cfg";
  check(static_cast<bool>(pw::writeFileAtomically(file, pw::ByteView(data, size))));
  const auto list = pw::Read_LibraryList(file, pw::LibraryKind::Sounds, dir, 0);
  for (const auto& line : list) check(!line.empty() && line.find_first_of("\r\n") == std::string::npos);
  check(static_cast<bool>(pw::Write_LibraryList(file, list)));
  check(pw::Read_LibraryList(file, pw::LibraryKind::Sounds, dir, 0) == list);
  return 0;
}
