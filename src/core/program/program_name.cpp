#include "core/program/program_name.h"

#include <algorithm>

#include "core/program/program_record.h"

namespace pw {

namespace {

ByteView dataBytesOf(ByteView dump) {
  return dump.size() > ProgramDataOffset ? dump.subspan(ProgramDataOffset) : ByteView{};
}

// A character's code as the instrument stores it: 0..95 for the characters 32..127. Control characters, which a
// name cannot show, become blanks.
int nameCodeOf(char c) {
  const int code = static_cast<unsigned char>(c) - 32;
  return std::clamp(code, 0, NameCodeLimit);
}

}  // namespace

std::string nameFromCodes(const std::array<std::int16_t, ProgramNameLength>& codes) {
  std::string name;
  name.reserve(codes.size());
  for (std::int16_t code : codes) name.push_back(static_cast<char>(code + 32));
  return name;
}

std::string Program_Name(ByteView dump) {
  const ByteView data = dataBytesOf(dump);
  std::array<std::int16_t, ProgramNameLength> codes{};
  for (int k = 0; k < ProgramNameLength; ++k) {
    const BitField f = nameCharField(k);
    codes[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(Get_DataField(data, f.start, f.width, f.excess));
  }
  return nameFromCodes(codes);
}

void Decode_ProgName(ByteView dump, ProgramRecord& record) {
  record.ProgramName = Program_Name(dump);
  for (int k = 0; k < ProgramNameLength; ++k)
    record.NameCodes[static_cast<std::size_t>(k)] =
        static_cast<std::int16_t>(static_cast<unsigned char>(record.ProgramName[static_cast<std::size_t>(k)]) - 32);
}

void Rename_Program(std::string_view name, Bytes& dump) {
  // The name ends in data byte 11; the whole first 16 data bytes (record bytes 0..13) belong to the rename.
  constexpr std::size_t kNameDataEnd = ProgramDataOffset + 16;
  if (dump.size() < kNameDataEnd) return;
  Bytes data(dump.begin() + ProgramDataOffset, dump.begin() + kNameDataEnd);
  std::string padded(name.substr(0, ProgramNameLength));
  padded.resize(ProgramNameLength, ' ');
  for (int k = 0; k < ProgramNameLength; ++k) {
    const BitField f = nameCharField(k);
    Put_DataField(data, f.start, f.width, f.excess, nameCodeOf(padded[static_cast<std::size_t>(k)]));
  }
  std::copy(data.begin(), data.end(), dump.begin() + ProgramDataOffset);
}

}  // namespace pw
