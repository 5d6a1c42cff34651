// The message scanner must walk any bytes in every layout without reading past them, and what it reports must
// tile the input: each message starts where the last one ended, within the bytes given.

#include "core/files/message_scan.h"
#include "harness.h"

namespace {

using pw::fuzz::check;

void scanAs(pw::ByteView in, pw::ScanLayout layout) {
  const pw::MessageScan scan = pw::scanMessages(in, layout);
  std::size_t end = 0;
  for (const auto& m : scan.messages) {
    check(m.offset < in.size() && m.length <= in.size() - m.offset);
    check(m.truncated == (m.length < m.expectedLength) || m.expectedLength == 0);
    if (layout == pw::ScanLayout::Messages) check(m.offset == end);
    end = m.offset + m.length;
  }
  if (layout == pw::ScanLayout::Messages && scan.ok()) check(end == in.size());
  if (scan.fileKind) check(scan.ok() && !scan.anyTruncated());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pw::ByteView in(data, size);
  scanAs(in, pw::ScanLayout::Messages);
  scanAs(in, pw::ScanLayout::EffectsLibrary);
  scanAs(in, pw::ScanLayout::SoundLibrary);
  (void)pw::scanMessages(in);
  return 0;
}
