#pragma once
// The JSON form of each record, written from what its decoder leaves in the record: stored values with the
// excess removed, nothing clamped. Keys of field objects are the field numbers of the records' tables.

#include <ostream>
#include <string_view>

#include "core/program/program_record.h"
#include "core/util/bytes.h"

namespace pw::cli {

// {"mode":0,"fields":{"1":v,...,"120":v}} or {"mode":1,"drums":[{"2":v,...,"16":v} x10],"enable":v}
void writeSoundJson(std::ostream& out, const ProgramRecord& record, int slot);

// One complete dump of each kind, with the opcode and number byte the message carries.
void writeProgramJson(std::ostream& out, ByteView dump);
void writeMixJson(std::ostream& out, ByteView dump);
// An effects library record's description goes in as "description" when it is not empty.
void writeEffectsJson(std::ostream& out, ByteView dump, std::string_view description = {});
void writeGlobalJson(std::ostream& out, ByteView dump);

}  // namespace pw::cli
