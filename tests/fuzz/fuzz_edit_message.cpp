// Decoding an edit message must never read past what it was given, and a decoded message must rebuild itself.
#include <cstdlib>

#include "core/sysex/edit_message.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pw::ByteView in(data, size);
  if (auto d = pw::Decode_EditMessage(in)) {
    pw::Bytes again = pw::Build_EditMessage(d->address, d->value);
    if (!std::equal(again.begin(), again.end(), in.begin())) std::abort();
  }
  return 0;
}
