#pragma once
// "Bank against File": a bank of the bank tables (the instrument's bank as last received) against a bank or
// dump-all file, slot by slot, and the chosen slots of the file sent into the instrument's user bank. Preset and
// card banks can be compared but not written.

#include <filesystem>
#include <string>
#include <vector>

#include "core/files/bank_file_comparison.h"
#include "core/sysex/bank.h"

namespace pw {

class Session;

class BankFileCompare {
 public:
  explicit BankFileCompare(Session& session);

  // Asks for a file with the bank load's dialog and compares bank `bank`'s items of the kind with it. False when
  // no file was chosen or the file was refused; a refusal is shown (it names the file) and the previous
  // comparison stays as it was.
  bool Choose_AndCompare(DumpKind kind, Bank bank);
  // The same with a file already chosen.
  bool Compare_WithFile(DumpKind kind, Bank bank, const std::filesystem::path& path);
  // Compares the tables again with the file's items as they were read.
  void Refresh();

  bool compared() const { return !fileItems_.empty(); }
  DumpKind kind() const { return kind_; }
  Bank bank() const { return bank_; }
  const std::filesystem::path& file() const { return file_; }
  const std::vector<SlotComparison>& slots() const { return slots_; }

  // Only the user bank can be written, and only ON-LINE.
  bool Can_Send() const;
  // Sends the file's items of `slots` into the same user slots (slots the file lacks are skipped), keeps them in
  // the bank tables and compares again. Returns how many were sent.
  int Send_Chosen(const std::vector<int>& slots);

 private:
  Session& session_;
  DumpKind kind_ = DumpKind::Program;
  Bank bank_ = UserBank;
  std::filesystem::path file_;
  std::vector<Bytes> fileItems_;
  std::vector<SlotComparison> slots_;
};

}  // namespace pw
