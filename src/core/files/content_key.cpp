/*
 * Builds the bytes that duplicate checks compare. Programs and mixes are decoded, their name
 * cleared and packed again. Effects and global data become their decoded values. An unlisted kind
 * keeps its raw bytes.
 */
#include "core/files/content_key.h"

#include "core/effects/effects_record.h"
#include "core/global/global_record.h"
#include "core/mix/mix_record.h"
#include "core/program/program_record.h"

namespace pw {

namespace {

// The values of a decoded record, two bytes each.
template <class Values>
Bytes valueBytes(const Values& values) {
  Bytes out;
  out.reserve(values.size() * 2);
  for (const auto value : values) {
    // Low byte first: a value of 0x0102 becomes 02 01.
    out.push_back(static_cast<Byte>(value & 0xFF));
    out.push_back(static_cast<Byte>((value >> 8) & 0xFF));
  }
  return out;
}

}  // namespace

Bytes itemContentKey(DumpKind kind, ByteView message) {
  switch (kind) {
    case DumpKind::Program: {
      ProgramRecord record;
      Unpack_Program(message, record);
      record.NameCodes.fill(0);
      // Packed with number 0, so one sound held in two different slots gives equal keys.
      return Pack_Program(record, 0);
    }
    case DumpKind::Mix: {
      MixRecord mix;
      Decode_Mix(message, mix);
      mix.NameCodes.fill(0);
      return Pack_Mix(mix);
    }
    case DumpKind::Effects: return valueBytes(Decode_Effects(message).Params);
    case DumpKind::Global: return valueBytes(Decode_Global(message).Fields);
  }
  return Bytes(message.begin(), message.end());
}

}  // namespace pw
