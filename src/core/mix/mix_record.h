#pragma once
// The decoded mix and its conversion to and from the 166-byte mix dump.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/mix/mix_fields.h"
#include "core/sysex/bank.h"
#include "core/util/bytes.h"

namespace pw {

inline constexpr int MixChannelClipboard = 16;      // the row of the channel copy buffer
inline constexpr std::size_t MixRawBytes = 138;     // 10 mix-wide bytes + 16 channels of 8
inline constexpr std::size_t MixPackedChars = 158;  // the 7-bit characters that carry them

// One channel's fields, indexed by mix parameter number 13..31.
struct MixChannelRow {
  std::array<std::int16_t, MixParamCount> values{};

  std::int16_t& operator[](int param) { return values[static_cast<std::size_t>(param - MixParamFirst)]; }
  std::int16_t operator[](int param) const { return values[static_cast<std::size_t>(param - MixParamFirst)]; }
  bool operator==(const MixChannelRow&) const = default;
  // The channel's program bank (field Bank), typed so it meets the bank tables' calls as a bank.
  Bank bank() const { return Bank((*this)[MixParam::Bank]); }
};

struct MixRecord {
  int FxProgramChannel = 0;  // 0/1
  int FxChannel = 0;         // 0..15
  std::string Name = std::string(MixNameLength, ' ');
  std::array<int, MixNameLength> NameCodes{};  // character code - 32
  // Rows 0..15 the channels, row MixChannelClipboard the channel copy buffer.
  std::array<MixChannelRow, MixChannelCount + 1> Channels{};
  bool ClipboardHoldsChannel = false;  // set by a copy, never cleared
};

// The 138 raw bytes of a mix dump's data (message bytes 7..164). A short message leaves the rest 0.
Bytes Unpack_MixBytes(ByteView message);

// Raw bytes to the two mix-wide fields and the sixteen channel rows; the name and clipboard are left alone.
// Values are taken as stored, without range checks (the mix editor clamps what it shows).
void Decode_MixFields(ByteView raw, MixRecord& mix);
// One channel's row from raw bytes.
MixChannelRow Decode_MixChannel(ByteView raw, int channel);
// Raw bytes 0..9 to the name and its ten character codes.
void Decode_MixName(ByteView raw, MixRecord& mix);
// Unpack, name and fields in one go, keeping the clipboard row and flag.
void Decode_Mix(ByteView message, MixRecord& mix);

// The name of any mix dump, read from message bytes 7..18 only: ten characters, untrimmed.
std::string Mix_Name(ByteView message);

// A complete mix dump numbered 100 (the edit buffer): name codes above 95 go as 95, spare bits as 0.
Bytes Pack_Mix(const MixRecord& mix);

// Replaces the name inside a stored mix dump (padded with blanks or cut to ten characters), changing only
// stream bits 5..74. A message too short to hold the name is left as it was and false is returned.
bool Rename_Mix(std::string_view name, Bytes& dump);

// The character code (0..95) a name character is stored as.
int mixNameCode(char c);

}  // namespace pw
