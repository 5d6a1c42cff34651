#include "core/sysex/codec.h"

namespace pw {

Bytes Unpack_SysData(ByteView data) {
  Bytes out;
  const std::size_t bits = data.size() * 7;
  out.resize(bits / 8);
  for (std::size_t k = 0; k < out.size() * 8; ++k) {
    if ((data[k / 7] >> (k % 7)) & 1) out[k / 8] |= static_cast<Byte>(1u << (k % 8));
  }
  return out;
}

Bytes Pack_SysData(ByteView record) {
  const std::size_t bits = record.size() * 8;
  Bytes out((bits + 6) / 7, 0);
  for (std::size_t k = 0; k < bits; ++k) {
    if ((record[k / 8] >> (k % 8)) & 1) out[k / 7] |= static_cast<Byte>(1u << (k % 7));
  }
  return out;
}

int Get_Field(ByteView record, int start, int width, int excess) {
  unsigned code = 0;
  for (int j = 0; j < width; ++j) {
    const std::size_t k = static_cast<std::size_t>(start + j);
    if (k / 8 < record.size() && ((record[k / 8] >> (k % 8)) & 1)) code |= 1u << j;
  }
  return static_cast<int>(code) - excess;
}

void Put_Field(Bytes& record, int start, int width, int excess, int value) {
  const unsigned code = static_cast<unsigned>(value + excess);
  for (int j = 0; j < width; ++j) {
    const std::size_t k = static_cast<std::size_t>(start + j);
    if (k / 8 >= record.size()) return;
    const Byte mask = static_cast<Byte>(1u << (k % 8));
    if ((code >> j) & 1)
      record[k / 8] |= mask;
    else
      record[k / 8] &= static_cast<Byte>(~mask);
  }
}

int Get_DataField(ByteView data, int start, int width, int excess) {
  unsigned code = 0;
  for (int j = 0; j < width; ++j) {
    const std::size_t k = static_cast<std::size_t>(start + j);
    if (k / 7 < data.size() && ((data[k / 7] >> (k % 7)) & 1)) code |= 1u << j;
  }
  return static_cast<int>(code) - excess;
}

void Put_DataField(Bytes& data, int start, int width, int excess, int value) {
  const unsigned code = static_cast<unsigned>(value + excess);
  for (int j = 0; j < width; ++j) {
    const std::size_t k = static_cast<std::size_t>(start + j);
    if (k / 7 >= data.size()) return;
    const Byte mask = static_cast<Byte>(1u << (k % 7));
    if ((code >> j) & 1)
      data[k / 7] |= mask;
    else
      data[k / 7] &= static_cast<Byte>(~mask);
  }
}

}  // namespace pw
