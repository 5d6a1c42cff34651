/*
 * Packs a front-panel address and a signed value into the 11-byte edit message and unpacks it
 * again; for in-range fields Decode_EditMessage gives back exactly what Build_EditMessage was
 * given.
 */
#include "core/sysex/edit_message.h"

#include "core/sysex/catalogue.h"

namespace pw {

Bytes Build_EditMessage(const EditAddress& a, int value) {
  Bytes m(QsHeader.begin(), QsHeader.end());
  m.push_back(static_cast<Byte>(Opcode::EditParameter));
  // Each packed byte is masked to 7 bits so it stays a data byte; a field past its range loses its
  // top bits.
  m.push_back(static_cast<Byte>((static_cast<int>(a.mode) * 32 + a.function) & 0x7F));
  m.push_back(static_cast<Byte>((a.sound * 32 + a.page) & 0x7F));
  const bool negative = value < 0;
  m.push_back(static_cast<Byte>((a.channel * 8 + a.pot * 2 + (negative ? 1 : 0)) & 0x7F));
  // -5 is sent as 123 with the sign bit set in the byte before; Decode_EditMessage subtracts 128
  // again.
  m.push_back(static_cast<Byte>((negative ? value + 128 : value) & 0x7F));
  m.push_back(0xF7);
  return m;
}

std::optional<DecodedEdit> Decode_EditMessage(ByteView m) {
  if (m.size() != EditParameterLength || !hasQsHeader(m) || m[5] != static_cast<Byte>(Opcode::EditParameter) ||
      m[10] != 0xF7)
    return std::nullopt;
  // The four address and value bytes are data bytes: a byte with its top bit set is no edit message.
  for (std::size_t i = 6; i < 10; ++i)
    if (m[i] & 0x80) return std::nullopt;
  DecodedEdit d;
  d.address.mode = static_cast<PanelMode>(m[6] >> 5);
  d.address.function = m[6] & 0x1F;
  d.address.sound = m[7] >> 5;
  d.address.page = m[7] & 0x1F;
  d.address.channel = (m[8] >> 3) & 0x0F;
  d.address.pot = (m[8] >> 1) & 0x03;
  d.value = (m[8] & 1) ? static_cast<int>(m[9]) - 128 : static_cast<int>(m[9]);
  return d;
}

}  // namespace pw
