#pragma once
// Received messages made from the fuzzer's bytes: either raw bytes, or a message of the catalogue (a dump of any
// kind under a dump opcode and number, an edit message, a device identity reply) with a few bytes changed and
// perhaps cut short or lengthened. Most inputs so get past the length checks into the decoders behind them.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>

#include "core/sysex/catalogue.h"

namespace pw::fuzz {

inline Bytes catalogueMessage(FuzzedDataProvider& in) {
  constexpr std::array<Byte, 6> DumpOpcodes{0x00, 0x02, 0x06, 0x08, 0x0A, 0x0E};
  switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: {
      const DumpKind kind = static_cast<DumpKind>(in.ConsumeIntegralInRange<int>(0, 3));
      const Byte opcode = in.ConsumeBool() ? in.PickValueInArray(DumpOpcodes) : in.ConsumeIntegral<Byte>();
      return readdress(defaultDump(kind), opcode, in.ConsumeIntegral<Byte>());
    }
    case 1: {
      const DumpKind kind = static_cast<DumpKind>(in.ConsumeIntegralInRange<int>(0, 3));
      const Byte opcode = in.PickValueInArray(DumpOpcodes);
      return readdress(defaultDump(kind), opcode, in.ConsumeIntegralInRange<Byte>(0, 17));
    }
    case 2:
      return Bytes{0xF0,
                   0x00,
                   0x00,
                   0x0E,
                   0x0E,
                   0x10,
                   in.ConsumeIntegral<Byte>(),
                   in.ConsumeIntegral<Byte>(),
                   in.ConsumeIntegral<Byte>(),
                   in.ConsumeIntegral<Byte>(),
                   0xF7};
    default:
      return Bytes{0xF0,
                   0x7E,
                   0x7F,
                   0x06,
                   0x02,
                   0x00,
                   0x00,
                   0x0E,
                   0x0E,
                   0x00,
                   0x00,
                   0x00,
                   in.ConsumeIntegral<Byte>(),
                   in.ConsumeIntegral<Byte>(),
                   in.ConsumeIntegral<Byte>(),
                   in.ConsumeIntegral<Byte>(),
                   0xF7};
  }
}

// A few bytes changed, and perhaps cut short or lengthened before its last byte.
inline void mutate(FuzzedDataProvider& in, Bytes& message) {
  if (message.empty()) return;
  for (int changes = in.ConsumeIntegralInRange(0, 3); changes > 0; --changes) {
    const std::size_t at = in.ConsumeIntegralInRange<std::size_t>(0, message.size() - 1);
    message[at] = in.ConsumeIntegral<Byte>();
  }
  switch (in.ConsumeIntegralInRange(0, 5)) {
    case 0: message.resize(in.ConsumeIntegralInRange<std::size_t>(0, message.size())); break;
    case 1: message.insert(message.end() - 1, in.ConsumeIntegralInRange<std::size_t>(1, 3), 0x00); break;
    default: break;
  }
}

inline Bytes fuzzedMessage(FuzzedDataProvider& in) {
  if (in.ConsumeBool()) {
    return in.ConsumeBytes<Byte>(in.ConsumeIntegralInRange<std::size_t>(0, 512));
  }
  Bytes message = catalogueMessage(in);
  mutate(in, message);
  return message;
}

}  // namespace pw::fuzz
