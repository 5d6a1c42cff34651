// The four library readers, each under its own extension, a bank extension and no extension. Accepted items have
// their kind's length and one display name each; the items of a library file are its bytes in order.

#include "core/files/library_file.h"
#include "harness.h"

namespace {

using pw::fuzz::check;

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
      // A library's items are its first bytes in order; only what `dropped` names is left out at the end.
      if (name == libraryNames[k]) {
        check(joined.size() <= size && std::equal(joined.begin(), joined.end(), in.begin()));
        check((joined.size() == size) == lib->dropped.empty());
        check(size - joined.size() < 2 * itemLength(kinds[k]));  // never more than the last record
        check(!lib->items.empty() || size == 0);
      }
    }
  }
  return 0;
}
