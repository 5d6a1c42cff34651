// Bank and dump-all readers. The input is used twice: as the file itself, and as changes (offset, byte) to a
// whole dump-all image built from the default dumps, so that short inputs reach deep into 79479-byte files.
// Whatever a reader accepts is whole: every record a complete dump of its kind.
#include <algorithm>
#include <array>

#include "core/files/bank_file.h"
#include "core/files/dump_all.h"
#include "harness.h"

namespace {

using pw::fuzz::check;

// The four block orders of a dump-all image built from the default dumps, made once.
const pw::Bytes& defaultImage(int order) {
  static const std::array<pw::Bytes, 4> images = [] {
    using pw::DumpKind;
    std::array<pw::Bytes, 4> out;
    for (int o = 0; o < 4; ++o) {
      std::vector<DumpKind> blocks{DumpKind::Program, DumpKind::Effects, DumpKind::Mix, DumpKind::Global};
      std::rotate(blocks.begin(), blocks.begin() + o, blocks.end());
      for (DumpKind k : blocks)
        for (std::size_t s = 0; s < pw::bankSlotCount(k); ++s) pw::append(out[o], pw::defaultDump(k));
    }
    return out;
  }();
  return images[order % 4];
}

// The readers one by one: a whole image through every reader costs five times one, and an input's first byte
// picks the reader its image goes to, so every reader still sees every kind of change.
constexpr pw::DumpKind BlockKinds[] = {pw::DumpKind::Program, pw::DumpKind::Effects, pw::DumpKind::Mix};

void readBlock(pw::DumpKind kind, pw::ByteView file) {
  auto block = pw::readBankFileBlock(kind, file);
  check(block.value.has_value() == block.reason.empty());
  if (!block) return;
  check(block->size() == pw::bankSlotCount(kind));
  for (const auto& r : *block) check(!pw::whyNotDumpOfKind(kind, r));
}

void readDumpAll(pw::ByteView file) {
  auto all = pw::parseDumpAll(file);
  if (all) {
    auto again = pw::concatDumpAllImage(all->slots(), all->global);
    check(again.has_value() && again->size() == file.size());
  }
}

void walk(pw::ByteView file) {
  for (const auto& b : pw::walkBlocks(file)) check(b.offset + pw::bankBlockLength(b.kind) <= file.size());
}

void readAll(pw::ByteView file) {
  for (pw::DumpKind kind : BlockKinds) readBlock(kind, file);
  readDumpAll(file);
  walk(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pw::ByteView in(data, size);
  readAll(in);
  if (size >= 1) {
    // One buffer for every input: a fresh 79479-byte image each time costs more than the readers.
    static pw::Bytes image;
    image = defaultImage(in[0]);
    for (std::size_t i = 1; i + 3 <= size; i += 3) {
      const std::size_t offset = (std::size_t(in[i]) << 8 | in[i + 1]) * 2 % image.size();
      image[offset] = in[i + 2];
    }
    switch (const int reader = in[0] / 4 % 5) {
      case 3: readDumpAll(image); break;
      case 4: walk(image); break;
      default: readBlock(BlockKinds[reader], image); break;
    }
  }
  return 0;
}
