#pragma once
// The two messages of the drum module the DM editor holds: empty until one is received or loaded, replaced whole
// by each received message and changed byte by byte by the editor, which knows only the bytes of the field table.

#include <optional>
#include <string>

#include "core/dm/dm_tables.h"
#include "core/util/bytes.h"

namespace pw {

struct DmBuffers {
  Bytes DmProgramDump;
  Bytes DmSetupDump;

  bool hasProgram() const { return DmProgramDump.size() == DmProgramDumpLength; }
  bool hasSetup() const { return DmSetupDump.size() == DmSetupDumpLength; }
  // Both messages at full length: what a ".dms" file needs.
  bool complete() const { return hasProgram() && hasSetup(); }
};

// Takes one SysEx message from the module: a program buffer or a trigger setup replaces its buffer whole.
// Anything else changes nothing. Returns which buffer was replaced.
std::optional<DmMessage> DM_Receive(DmBuffers& buffers, ByteView message);

// The stored byte of one value, as received (not range-checked); nothing while its message is not held or the
// instance is outside the field.
std::optional<int> dmValue(const DmBuffers& buffers, DmParam param, int instance = 0);
// The note a note value stands for (stored byte + the field's note offset).
std::optional<int> dmNote(const DmBuffers& buffers, DmParam param, int instance = 0);
// Writes a value, clamped to the range of the editor's control. Returns false, storing nothing, while its message
// is not held or the instance is outside the field.
bool setDmValue(DmBuffers& buffers, DmParam param, int instance, int value);

// The drumset name as held (14 characters with their padding), or nothing without a program buffer.
std::optional<std::string> dmDrumsetName(const DmBuffers& buffers);
// Stores at most 14 characters padded with spaces. A character a SysEx data byte cannot carry (codes 128 and
// above) is stored as '?'. Returns false, storing nothing, without a program buffer.
bool setDmDrumsetName(DmBuffers& buffers, std::string_view name);

// The message to send: the held bytes with the checksum written in first (the header goes out as received).
// Nothing while the message is not held.
std::optional<Bytes> dmProgramForSend(DmBuffers& buffers);
std::optional<Bytes> dmSetupForSend(DmBuffers& buffers);

}  // namespace pw
