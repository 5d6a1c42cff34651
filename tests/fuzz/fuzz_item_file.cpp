// A single-item file is accepted only as exactly its kind's message(s), and what is accepted comes back unchanged;
// a mix with programs splits into parts that rebuild it byte for byte; a global data file is one global dump.

#include "core/files/item_file.h"
#include "core/files/mix_with_programs.h"
#include "harness.h"

using pw::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pw::ByteView in(data, size);
  for (pw::ItemKind kind :
       {pw::ItemKind::Program, pw::ItemKind::Mix, pw::ItemKind::Effects, pw::ItemKind::MixWithPrograms}) {
    auto item = pw::parseItemFile(kind, in);
    check(item.value.has_value() == item.reason.empty());
    if (!item) continue;
    check(item->size() == pw::itemFileLength(kind) && std::equal(item->begin(), item->end(), in.begin()));
    (void)pw::itemFileName(kind, *item);
  }
  auto global = pw::parseGlobalDataFile(in);
  check(global.value.has_value() == global.reason.empty());
  if (global) check(*global == pw::Bytes(in.begin(), in.end()) && size == pw::GlobalDumpLength);
  if (auto unit = pw::Split_MixWithPrograms(in)) {
    const pw::Bytes again = pw::Build_MixWithPrograms(*unit);
    check(std::equal(again.begin(), again.end(), in.begin(), in.end()));
  }
  return 0;
}
