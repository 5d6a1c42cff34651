#pragma once
// The JSON form of each record, written from what its decoder leaves in the record: stored values with the
// excess removed, nothing clamped. Keys of field objects are the field numbers of the records' tables.

#include <string>
#include <string_view>

#include "core/program/program_record.h"
#include "core/util/bytes.h"

namespace pw::cli {

// {"mode":0,"fields":{"1":v,...,"120":v}} or {"mode":1,"drums":[{"2":v,...,"16":v} x10],"enable":v}
void writeSoundJson(std::string& out, const ProgramRecord& record, int slot);

// One complete dump of each kind, appended to `out`, with the opcode and number byte the message carries.
void writeProgramJson(std::string& out, ByteView dump);
void writeMixJson(std::string& out, ByteView dump);
// An effects library record's description goes in as "description" when it is not empty.
void writeEffectsJson(std::string& out, ByteView dump, std::string_view description = {});
void writeGlobalJson(std::string& out, ByteView dump);

}  // namespace pw::cli
