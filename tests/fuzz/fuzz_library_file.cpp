// The four library readers, each under its own extension, a bank extension and no extension. Accepted items have
// their kind's length and one display name each; the items of a library file are its bytes in order.
#include <cstdlib>

#include "core/files/library_file.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

std::size_t itemLength(pw::LibraryKind kind) {
  switch (kind) {
    case pw::LibraryKind::Programs: return 408;
    case pw::LibraryKind::Mixes: return 166;
    case pw::LibraryKind::Effects: return 168;
    case pw::LibraryKind::Sounds: return 240;
  }
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pw::ByteView in(data, size);
  const pw::LibraryKind kinds[] = {pw::LibraryKind::Programs, pw::LibraryKind::Mixes, pw::LibraryKind::Effects,
                                   pw::LibraryKind::Sounds};
  const char* libraryNames[] = {"f.qlp", "f.qlm", "f.lfx", "f.qls"};
  for (int k = 0; k < 4; ++k) {
    for (const char* name : {libraryNames[k], "f.syx", "f"}) {
      auto lib = pw::readLibrary(kinds[k], in, name);
      check(lib.value.has_value() == lib.reason.empty());
      if (!lib) continue;
      check(lib->items.size() == lib->names.size());
      pw::Bytes joined;
      for (const auto& item : lib->items) {
        check(item.size() == itemLength(kinds[k]));
        pw::append(joined, item);
      }
      if (name == libraryNames[k]) check(std::equal(joined.begin(), joined.end(), in.begin(), in.end()));
    }
  }
  return 0;
}
