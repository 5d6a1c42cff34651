#pragma once
// A program's name read and changed straight inside a stored message, without unpacking the Sounds.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/util/bytes.h"

namespace pw {

struct ProgramRecord;

// The ten characters of a name from their codes (character code - 32).
std::string nameFromCodes(const std::array<std::int16_t, 10>& codes);

// The name in a program message, from message bytes 8..18 (counting from 0); bytes a short message lacks read
// as 0, that is as blanks.
std::string Program_Name(ByteView dump);

// As Program_Name, and sets the record's ProgramName and NameCodes.
void Decode_ProgName(ByteView dump, ProgramRecord& record);

// Writes `name`, padded with blanks or cut to ten characters, into the name bits of a stored program message.
// Every other bit of message bytes 7..22 and every other byte stays as it was. A message too short to hold the
// name is left alone.
void Rename_Program(std::string_view name, Bytes& dump);

}  // namespace pw
