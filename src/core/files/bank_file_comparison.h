#pragma once
// The instrument's program bank as last received (the bank tables) against a program bank file or a dump-all
// file, slot by slot: equal, renamed only, changed (with the fields that differ), or missing on one side.

#include <span>
#include <string>
#include <vector>

#include "core/files/bank_tables.h"
#include "core/program/program_diff.h"
#include "core/util/bytes.h"
#include "core/util/file_status.h"

namespace pw {

enum class SlotVerdict {
  Equal,
  Renamed,              // only the name differs
  Changed,              // fields differ (the name may too)
  MissingOnInstrument,  // the bank tables hold no complete program in the slot
  MissingInFile,
};

struct SlotComparison {
  int slot = 0;
  SlotVerdict verdict = SlotVerdict::Equal;
  std::string instrumentName;  // empty when missing there
  std::string fileName;        // empty when missing there
  std::vector<ProgramFieldChange> changes;  // Renamed and Changed: the differences, instrument before file
};

// Every slot of the longer of the two lists, in slot order.
std::vector<SlotComparison> Compare_ProgramBanks(std::span<const Bytes> instrument, std::span<const Bytes> file);

// The bank `bank` of the tables against the program block of a bank or dump-all file's bytes; refused as loading
// the file would refuse it.
FileRead<std::vector<SlotComparison>> Compare_BankWithFile(const BankTables& tables, Bank bank, ByteView file,
                                                           const std::string& name = "the file");

}  // namespace pw
