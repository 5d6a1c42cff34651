// A library list file of any bytes reads as lines without their ends, and the list written from them reads back
// the same.
#include "core/files/library_list.h"
#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using pw::fuzz::check;
  const auto list = pw::parseLibraryList(pw::ByteView(data, size));
  for (const auto& line : list) check(!line.empty() && line.find_first_of("\r\n") == std::string::npos);
  check(pw::parseLibraryList(pw::libraryListText(list)) == list);
  return 0;
}
