#include "cli/content_key.h"

#include "core/effects/effects_record.h"
#include "core/global/global_record.h"
#include "core/mix/mix_record.h"
#include "core/program/program_record.h"

namespace pw::cli {

namespace {

// The values of a decoded record, two bytes each.
template <class Values>
Bytes valueBytes(const Values& values) {
  Bytes out;
  out.reserve(values.size() * 2);
  for (const auto value : values) {
    out.push_back(static_cast<Byte>(value & 0xFF));
    out.push_back(static_cast<Byte>((value >> 8) & 0xFF));
  }
  return out;
}

}  // namespace

Bytes contentKey(ItemType type, ByteView bytes) {
  Bytes key{static_cast<Byte>(type)};
  switch (type) {
    case ItemType::Program: {
      ProgramRecord record;
      Unpack_Program(bytes, record);
      record.NameCodes.fill(0);
      append(key, Pack_Program(record, 0));
      break;
    }
    case ItemType::Mix: {
      MixRecord mix;
      Decode_Mix(bytes, mix);
      mix.NameCodes.fill(0);
      append(key, Pack_Mix(mix));
      break;
    }
    case ItemType::Effects: append(key, valueBytes(Decode_Effects(bytes).Params)); break;
    case ItemType::Global: append(key, valueBytes(Decode_Global(bytes).Fields)); break;
    case ItemType::Sound: append(key, bytes); break;
  }
  return key;
}

}  // namespace pw::cli
