/*
 * Converts between mix dump messages and MixRecord. Unpack_MixBytes takes the 158 seven-bit
 * characters after the frame and unpacks them to 138 raw bytes. The decode functions read the name
 * and fields out of those bytes through the mix_fields rows, and Pack_Mix writes them back and
 * frames a new dump. Mix_Name and Rename_Mix instead work directly on the leading packed
 * characters, so a stored dump can be named or renamed without a full unpack.
 */
#include "core/mix/mix_record.h"

#include <algorithm>

#include "core/sysex/catalogue.h"

namespace pw {

namespace {

// Channel c starts at bit 80 + 64c. Channel 0 starts at byte 10, and channel 15 spans bits
// 1040..1103, ending in raw byte 137, the last of 138.
int channelBase(int channel) { return MixChannelsStartBit + MixChannelBits * channel; }

// The message bytes from offset `from`, at most `count` of them.
ByteView slice(ByteView message, std::size_t from, std::size_t count) {
  // A start at or past the end gives an empty view rather than an out-of-range subspan.
  if (message.size() <= from) return {};
  return message.subspan(from, std::min(count, message.size() - from));
}

// The two 8-character groups at the start of the data that hold the name (stream bits 0..111).
constexpr std::size_t NameGroupChars = 16;
// The characters that hold stream bits 5..74: data bytes 0..10.
constexpr std::size_t NameChars = 12;

}  // namespace

// The cast to unsigned char keeps bytes above 127 positive, so they clamp to 95. Characters below
// a blank clamp to 0.
int mixNameCode(char c) { return std::clamp(static_cast<int>(static_cast<unsigned char>(c)) - 32, 0, MixNameCodeMax); }

Bytes Unpack_MixBytes(ByteView message) {
  // Zero-filled first, so a short message unpacks as if its missing characters were 0.
  Bytes data(MixPackedChars, 0);
  const ByteView have = slice(message, FrameLength, MixPackedChars);
  std::copy(have.begin(), have.end(), data.begin());
  Bytes raw = Unpack_SysData(data);
  // The unpacked bytes are padded or cut to exactly MixRawBytes.
  raw.resize(MixRawBytes, 0);
  return raw;
}

MixChannelRow Decode_MixChannel(ByteView raw, int channel) {
  MixChannelRow row;
  for (const FieldRow& f : MixChannelFields())
    row[f.number] = static_cast<std::int16_t>(Get_Field(raw, f.at(channelBase(channel))));
  return row;
}

void Decode_MixFields(ByteView raw, MixRecord& mix) {
  mix.FxProgramChannel = Get_Field(raw, MixFxProgramChannelField().at(0));
  mix.FxChannel = Get_Field(raw, MixFxChannelField().at(0));
  for (int c = 0; c < MixChannelCount; ++c) mix.Channels[static_cast<std::size_t>(c)] = Decode_MixChannel(raw, c);
}

void Decode_MixName(ByteView raw, MixRecord& mix) {
  for (int k = 0; k < MixNameLength; ++k) {
    const int code = Get_Field(raw, mixNameCharField(k));
    mix.NameCodes[static_cast<std::size_t>(k)] = code;
    // The raw code is kept beside the character, so the code survives a round trip through
    // Pack_Mix.
    mix.Name[static_cast<std::size_t>(k)] = static_cast<char>(code + 32);
  }
}

// Neither decode step writes the clipboard row or ClipboardHoldsChannel, so both keep their
// previous values.
void Decode_Mix(ByteView message, MixRecord& mix) {
  const Bytes raw = Unpack_MixBytes(message);
  Decode_MixName(raw, mix);
  Decode_MixFields(raw, mix);
}

std::string Mix_Name(ByteView message) {
  // Only the 12 characters that carry stream bits 5..74 are taken.
  const ByteView data = slice(message, FrameLength, NameChars);
  std::string name(MixNameLength, ' ');
  for (int k = 0; k < MixNameLength; ++k) {
    const BitField f = mixNameCharField(k);
    name[static_cast<std::size_t>(k)] = static_cast<char>(Get_DataField(data, f.start, f.width) + 32);
  }
  return name;
}

Bytes Pack_Mix(const MixRecord& mix) {
  // Zero-filled, so each channel's spare bit 63 is always sent as 0.
  Bytes raw(MixRawBytes, 0);
  Put_Field(raw, MixFxProgramChannelField().at(0), mix.FxProgramChannel);
  Put_Field(raw, MixFxChannelField().at(0), mix.FxChannel);
  for (int k = 0; k < MixNameLength; ++k)
    Put_Field(raw, mixNameCharField(k), std::clamp(mix.NameCodes[static_cast<std::size_t>(k)], 0, MixNameCodeMax));
  for (int c = 0; c < MixChannelCount; ++c) {
    const MixChannelRow& row = mix.Channels[static_cast<std::size_t>(c)];
    for (const FieldRow& f : MixChannelFields()) Put_Field(raw, f.at(channelBase(c)), row[f.number]);
  }

  // The frame is the header, the MixDump opcode, the edit-buffer number, the packed data, and the
  // closing 0xF7 that ends a SysEx message.
  Bytes message(QsHeader.begin(), QsHeader.end());
  message.push_back(static_cast<Byte>(Opcode::MixDump));
  message.push_back(MixEditBufferNumber);
  append(message, Pack_SysData(raw));
  message.push_back(0xF7);
  return message;
}

bool Rename_Mix(std::string_view name, Bytes& dump) {
  // The frame plus both 16-character groups must be present; otherwise the dump is left untouched.
  if (dump.size() < FrameLength + NameGroupChars) return false;
  const auto first = dump.begin() + static_cast<std::ptrdiff_t>(FrameLength);
  // The name is edited in a copy of the two groups, and only those groups are written back.
  Bytes data(first, first + static_cast<std::ptrdiff_t>(NameGroupChars));
  for (int k = 0; k < MixNameLength; ++k) {
    // A short name is padded with blanks (code 0); characters after the tenth are ignored.
    const char c = k < static_cast<int>(name.size()) ? name[static_cast<std::size_t>(k)] : ' ';
    const BitField f = mixNameCharField(k);
    Put_DataField(data, f.start, f.width, 0, mixNameCode(c));
  }
  std::copy(data.begin(), data.end(), first);
  return true;
}

}  // namespace pw
