#include "core/files/bank_file_comparison.h"

#include <algorithm>
#include <optional>

#include "core/files/bank_file.h"
#include "core/program/program_record.h"

namespace pw {

namespace {

std::optional<ProgramRecord> programIn(std::span<const Bytes> bank, std::size_t slot) {
  ProgramRecord record;
  if (slot >= bank.size() || !Unpack_Program(bank[slot], record)) return std::nullopt;
  return record;
}

SlotComparison compareSlot(int slot, const std::optional<ProgramRecord>& instrument,
                           const std::optional<ProgramRecord>& file) {
  SlotComparison result{.slot = slot};
  if (instrument) result.instrumentName = instrument->ProgramName;
  if (file) result.fileName = file->ProgramName;
  if (!instrument) {
    result.verdict = SlotVerdict::MissingOnInstrument;
    return result;
  }
  if (!file) {
    result.verdict = SlotVerdict::MissingInFile;
    return result;
  }
  result.changes = Diff_Programs(*instrument, *file);
  const bool nameOnly = result.changes.size() == 1 && result.changes.front().isName();
  result.verdict = result.changes.empty() ? SlotVerdict::Equal : nameOnly ? SlotVerdict::Renamed : SlotVerdict::Changed;
  return result;
}

}  // namespace

std::vector<SlotComparison> Compare_ProgramBanks(std::span<const Bytes> instrument, std::span<const Bytes> file) {
  const std::size_t count = std::max(instrument.size(), file.size());
  std::vector<SlotComparison> slots;
  slots.reserve(count);
  for (std::size_t slot = 0; slot < count; ++slot) {
    slots.push_back(compareSlot(static_cast<int>(slot), programIn(instrument, slot), programIn(file, slot)));
  }
  return slots;
}

FileRead<std::vector<SlotComparison>> Compare_BankWithFile(const BankTables& tables, Bank bank, ByteView file,
                                                           const std::string& name) {
  FileRead<std::vector<Bytes>> block = readBankFileBlock(DumpKind::Program, file, name);
  if (!block) return FileRead<std::vector<SlotComparison>>::refused(block.reason);
  return FileRead<std::vector<SlotComparison>>::accepted(Compare_ProgramBanks(tables.slots(bank).programs, *block));
}

}  // namespace pw
