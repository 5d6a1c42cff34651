/*
 * Converts between 8-bit record bytes and 7-bit SysEx data bytes by treating both as one
 * least-significant-bit-first bit stream. It also reads or writes fields in that stream directly
 * in either form. readCode and writeCode are the shared core, templated on bits per byte: the
 * Field pair uses 8 and the DataField pair uses 7. The excess is subtracted on read and added on
 * write.
 */
#include "core/sysex/codec.h"

#include "core/util/no_coverage.h"

namespace pw {

PW_NO_COVERAGE Bytes Unpack_SysData(ByteView data) {
  Bytes out;
  const std::size_t bits = data.size() * 7;
  out.resize(bits / 8);
  // Record bit k is stream bit k of the data. For example, record bit 10 comes from bit 3 of data
  // byte 1, and 8 data bytes (56 bits) fill exactly 7 record bytes.
  for (std::size_t k = 0; k < out.size() * 8; ++k) {
    if ((data[k / 7] >> (k % 7)) & 1) out[k / 8] |= static_cast<Byte>(1u << (k % 8));
  }
  return out;
}

PW_NO_COVERAGE Bytes Pack_SysData(ByteView record) {
  const std::size_t bits = record.size() * 8;
  // Rounding up keeps a partial group: 3 record bytes are 24 bits, and (24 + 6) / 7 gives 4 data
  // bytes.
  Bytes out((bits + 6) / 7, 0);
  for (std::size_t k = 0; k < bits; ++k) {
    if ((record[k / 8] >> (k % 8)) & 1) out[k / 7] |= static_cast<Byte>(1u << (k % 7));
  }
  return out;
}

namespace {

// Bit k of a stream carried `bitsPerByte` bits per byte: 8 in record bytes, 7 in SysEx data bytes.
template <unsigned BitsPerByte>
PW_NO_COVERAGE unsigned readCode(ByteView bytes, int start, int width) {
  unsigned code = 0;
  for (int j = 0; j < width; ++j) {
    const std::size_t k = static_cast<std::size_t>(start + j);
    if (k / BitsPerByte < bytes.size() && ((bytes[k / BitsPerByte] >> (k % BitsPerByte)) & 1)) code |= 1u << j;
  }
  return code;
}

template <unsigned BitsPerByte>
PW_NO_COVERAGE void writeCode(Bytes& bytes, int start, int width, unsigned code) {
  for (int j = 0; j < width; ++j) {
    const std::size_t k = static_cast<std::size_t>(start + j);
    // Writing stops at the first bit past the end, so a field that runs off the buffer is cut
    // short and the buffer never grows.
    if (k / BitsPerByte >= bytes.size()) return;
    const Byte mask = static_cast<Byte>(1u << (k % BitsPerByte));
    if ((code >> j) & 1)
      bytes[k / BitsPerByte] |= mask;
    else
      bytes[k / BitsPerByte] &= static_cast<Byte>(~mask);
  }
}

}  // namespace

int Get_Field(ByteView record, int start, int width, int excess) {
  return static_cast<int>(readCode<8>(record, start, width)) - excess;
}

void Put_Field(Bytes& record, int start, int width, int excess, int value) {
  // The sum is converted to unsigned and only its low width bits are stored. For example, value -1
  // with excess 0 and width 4 stores 15.
  writeCode<8>(record, start, width, static_cast<unsigned>(value + excess));
}

int Get_DataField(ByteView data, int start, int width, int excess) {
  return static_cast<int>(readCode<7>(data, start, width)) - excess;
}

void Put_DataField(Bytes& data, int start, int width, int excess, int value) {
  writeCode<7>(data, start, width, static_cast<unsigned>(value + excess));
}

}  // namespace pw
