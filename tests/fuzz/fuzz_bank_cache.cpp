// A bank cache file of any content: the tables come out whole (every slot a complete dump of its kind), and the
// cache written from them reads back to the same tables. The input is the file, or changes to a default cache.
#include <unistd.h>
#include <cstdlib>
#include <filesystem>

#include "core/files/bank_tables.h"
#include "core/util/atomic_file.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

// A folder of this process, removed when the fuzzer exits.
struct TempFolder {
  std::filesystem::path path = std::filesystem::temp_directory_path() / ("pw-fuzz-cache-" + std::to_string(::getpid()));
  TempFolder() { std::filesystem::create_directories(path); }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

std::filesystem::path cacheFolder() {
  static const TempFolder folder;
  return folder.path;
}

void openCache(pw::ByteView file) {
  const int bank = 5;
  pw::BankTables tables(cacheFolder());
  check(static_cast<bool>(pw::writeFileAtomically(tables.cacheFile(bank), file)));
  tables.Open_BankCache(bank);
  for (pw::DumpKind kind : {pw::DumpKind::Program, pw::DumpKind::Effects, pw::DumpKind::Mix})
    for (const auto& slot : tables.slots(bank).of(kind)) check(!pw::whyNotDumpOfKind(kind, slot));
  check(static_cast<bool>(tables.Write_BankCache(bank)));
  pw::BankTables again(cacheFolder());
  again.Open_BankCache(bank);
  for (int s = 0; s < 128; ++s) check(again.BankPrograms(s, bank) == tables.BankPrograms(s, bank));
  for (int s = 0; s < 100; ++s) check(again.BankMixNames(s, bank) == tables.BankMixNames(s, bank));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pw::ByteView in(data, size);
  openCache(in);
  pw::Bytes image;
  for (pw::DumpKind k : {pw::DumpKind::Program, pw::DumpKind::Effects, pw::DumpKind::Mix, pw::DumpKind::Global})
    for (std::size_t s = 0; s < pw::bankSlotCount(k); ++s) pw::append(image, pw::defaultDump(k));
  for (std::size_t i = 0; i + 3 <= size; i += 3)
    image[(std::size_t(in[i]) << 8 | in[i + 1]) * 2 % image.size()] = in[i + 2];
  openCache(image);
  return 0;
}
