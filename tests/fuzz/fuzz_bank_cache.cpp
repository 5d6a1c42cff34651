// A bank cache file of any content: the slots come out whole (every slot a complete dump of its kind), and the
// cache written from them reads back to the same slots. The input is the file itself, read as bytes, and changes to
// a default cache, read as bytes or opened and written again by the bank tables.
#include "core/files/bank_cache.h"
#include "core/files/bank_tables.h"
#include "core/util/file_store.h"
#include "harness.h"

namespace {

using namespace pw;
using pw::fuzz::check;

constexpr Bank CardBank{5};

// Every slot there; that each is a complete dump of its kind is what the cache image asks before it is made, so
// the image made from them checks it (a second pass over 80 000 bytes here would halve the rate).
void checkCounts(const BankSlots& slots) {
  for (DumpKind kind : {DumpKind::Program, DumpKind::Effects, DumpKind::Mix})
    check(slots.of(kind).size() == bankSlotCount(kind));
}

bool sameSlots(const BankSlots& a, const BankSlots& b) {
  for (DumpKind kind : {DumpKind::Program, DumpKind::Effects, DumpKind::Mix})
    if (!std::equal(a.of(kind).begin(), a.of(kind).end(), b.of(kind).begin(), b.of(kind).end())) return false;
  return true;
}

// The bytes alone: a cache is taken whole or refused, and what it gives writes back to itself.
void fromBytes(ByteView file) {
  const FileRead<DumpAllContents> cache = readBankCache(file);
  check(cache.value.has_value() == (file.size() == DumpAllLength));
  if (!cache) return;
  checkCounts(cache->slots());
  const std::optional<Bytes> image = bankCacheImage(cache->slots());
  check(image && hasBankCacheLayout(*image));
  const FileRead<DumpAllContents> again = readBankCache(*image);
  check(again && sameSlots(again->slots(), cache->slots()));
}

// The bank tables open the file, hold whole slots, and write a cache that reads back to them.
void throughTables(ByteView file) {
  MemoryFiles files;
  BankTables tables("/cache", files);
  check(static_cast<bool>(files.replace(tables.cacheFile(CardBank), file)));
  check(static_cast<bool>(tables.Open_BankCache(CardBank)));
  checkCounts(tables.slots(CardBank));
  check(static_cast<bool>(tables.Write_BankCache(CardBank)));
  const FileRead<Bytes> written = files.read(tables.cacheFile(CardBank));
  check(written && hasBankCacheLayout(*written));
  const FileRead<DumpAllContents> again = readBankCache(*written);
  check(again && sameSlots(again->slots(), tables.slots(CardBank)));
}

const Bytes& defaultCache() {
  static const Bytes image = [] {
    Bytes out;
    for (DumpKind k : {DumpKind::Program, DumpKind::Effects, DumpKind::Mix, DumpKind::Global})
      for (std::size_t s = 0; s < bankSlotCount(k); ++s) append(out, defaultDump(k));
    return out;
  }();
  return image;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ByteView in(data, size);
  fromBytes(in);
  // One image for every input, changed where the input says and put back afterwards: copying 79479 bytes for
  // each input cost more than some of the readers.
  static Bytes image = defaultCache();
  const Bytes& original = defaultCache();
  std::vector<std::size_t> changed;
  for (std::size_t i = 1; i + 3 <= size; i += 3) {
    const std::size_t at = (std::size_t(in[i]) << 8 | in[i + 1]) * 2 % image.size();
    image[at] = in[i + 2];
    changed.push_back(at);
  }
  // The changed image goes to one of the two paths, as the input's first byte says: both through every reader
  // cost twice one.
  if (size > 0 && in[0] % 2 == 0) {
    fromBytes(image);
  } else {
    throughTables(image);
  }
  for (std::size_t at : changed) image[at] = original[at];
  return 0;
}
