#pragma once
// Module messages made up for the tests: a header as a module might send it and a recognisable data pattern.

#include "core/dm/dm_tables.h"
#include "core/util/bytes.h"

namespace pw::test {

// F0 00 00 0E 13 00 <tag>, then `fill` (or the position pattern when fill < 0) up to the checksum, then 00 F7.
inline Bytes dmDump(std::size_t length, Byte tag, int fill = -1) {
  Bytes m{0xF0, 0x00, 0x00, 0x0E, 0x13, 0x00, tag};
  while (m.size() < length - 2)
    m.push_back(fill < 0 ? static_cast<Byte>((m.size() * 5) % 100) : static_cast<Byte>(fill));
  m.push_back(0x00);
  m.push_back(0xF7);
  return m;
}
inline Bytes dmProgram(int fill = -1) { return dmDump(DmProgramDumpLength, 0x42, fill); }
inline Bytes dmSetup(int fill = -1) { return dmDump(DmSetupDumpLength, 0x46, fill); }

}  // namespace pw::test
