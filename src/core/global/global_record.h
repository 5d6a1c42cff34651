#pragma once
// The decoded global settings, read from a 31-byte global dump, and their write-back into a stored dump.

#include <array>
#include <cstdint>
#include <string>

#include "core/global/global_fields.h"
#include "core/util/bytes.h"

namespace pw {

struct GlobalRecord {
  std::array<std::int16_t, GlobalFieldCount + 1> Fields{};  // indexed 1..19; entry 0 unused

  std::int16_t& operator[](int field) { return Fields[static_cast<std::size_t>(field)]; }
  std::int16_t operator[](int field) const { return Fields[static_cast<std::size_t>(field)]; }
  bool operator==(const GlobalRecord&) const = default;
};

// Fields 1..19 from record bytes 1..19 of the dump's data (message bytes 7 on); record byte 0 is not read.
// Bytes missing from a short message read as 0.
GlobalRecord Decode_Global(ByteView dump);

// Writes a field's code into a stored global dump; false, changing nothing, for a field outside 1..19 or a dump
// too short to hold it.
bool Put_GlobalField(Bytes& dump, int field, int value);

// The main window's indicator: " GM-ON " or " GM-OFF ", then "MPS-OFF", "MPS-ON" or "MPS-Ch" and the channel.
std::string Global_StatusText(const GlobalRecord& global);

}  // namespace pw
