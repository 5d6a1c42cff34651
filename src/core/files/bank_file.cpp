/*
 * Loads bank files into BankTables and builds the texts that report the result. A file is first
 * checked by its length alone: a dump-all file fits any kind, and a single-kind file fits only its
 * own kind. Its blocks are then cut out by readBlock and handed to BankTables::storeBlock. The
 * target bank must exist and must not be a preset bank before anything is read.
 */
#include "core/files/bank_file.h"

#include "core/files/dump_all.h"
#include "core/util/atomic_file.h"

namespace pw {

namespace {

std::string_view wrongLengthText(BankKind kind) {
  switch (kind) {
    case BankKind::Programs: return " file does not contain QS Program Bank ";
    case BankKind::Mixes: return " file does not contain QS Mix Bank ";
    case BankKind::Effects: return " file does not contain QS Effect Bank ";
    case BankKind::All: return " file is not a QS ALL Banks file ";
  }
  // Reached only for a BankKind value outside the four named ones.
  return "";
}

// The whole file, read only when its length can be that of the kind.
FileRead<Bytes> readBankFile(BankKind kind, const std::filesystem::path& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // A size that cannot be read is reported with the system's reason, unlike checkBankFile, which
  // gives the wrong-file text for both cases.
  if (ec) return FileRead<Bytes>::refused(path.string() + ": cannot be read (" + ec.message() + ")");
  // The length is checked before reading, so a file of the wrong size is never loaded into memory.
  if (!isBankFileLength(kind, size)) return FileRead<Bytes>::refused(wrongBankFileText(kind, path));
  return readWholeFile(path, DumpAllLength + 1);
}

FileStatus checkTargetBank(Bank bank) {
  if (!bank.isValid()) return FileStatus::refused("there is no bank " + to_string(bank));
  if (bank.isPreset()) return FileStatus::refused(std::string(PresetBankRefusal));
  return FileStatus::done();
}

FileStatus loadOneBank(BankTables& tables, DumpKind kind, const std::filesystem::path& path, Bank bank) {
  // The bank is checked first, so an invalid or preset bank is refused without touching the file.
  if (FileStatus s = checkTargetBank(bank); !s) return s;
  auto records = readBankFileBlock(kind, path);
  if (!records) return FileStatus::refused(records.reason);
  return tables.storeBlock(kind, bank, *records);
}

}  // namespace

bool isBankFileLength(BankKind kind, std::size_t length) {
  if (length == DumpAllLength) return true;
  // An All file must be exactly a dump-all image; any other kind also accepts its own block alone,
  // e.g. a programs file that is just the program block.
  return kind != BankKind::All && length == bankBlockLength(dumpKindOfBank(kind));
}

std::string wrongBankFileText(BankKind kind, const std::filesystem::path& path) {
  return path.string() + std::string(wrongLengthText(kind));
}

FileStatus checkBankFile(BankKind kind, const std::filesystem::path& path, Bank bank) {
  // Unlike checkTargetBank, this does not reject a bank that fails isValid.
  if (bank.isPreset()) return FileStatus::refused(std::string(PresetBankRefusal));
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || !isBankFileLength(kind, size)) return FileStatus::refused(wrongBankFileText(kind, path));
  return FileStatus::done();
}

FileRead<std::vector<Bytes>> readBankFileBlock(DumpKind kind, ByteView file, const std::string& name) {
  using Result = FileRead<std::vector<Bytes>>;
  const BankKind bankKind = bankKindOfDump(kind);
  // The block is looked up by its header inside whichever of the two accepted lengths the bytes
  // have.
  if (!isBankFileLength(bankKind, file.size())) return Result::refused(wrongBankFileText(bankKind, name));
  return readBlock(file, kind, name);
}

FileRead<std::vector<Bytes>> readBankFileBlock(DumpKind kind, const std::filesystem::path& path) {
  auto file = readBankFile(bankKindOfDump(kind), path);
  if (!file) return FileRead<std::vector<Bytes>>::refused(file.reason);
  return readBankFileBlock(kind, *file, path.string());
}

FileStatus Load_ProgramBankFile(BankTables& tables, const std::filesystem::path& path, Bank bank) {
  return loadOneBank(tables, DumpKind::Program, path, bank);
}
FileStatus Load_EffectsBankFile(BankTables& tables, const std::filesystem::path& path, Bank bank) {
  return loadOneBank(tables, DumpKind::Effects, path, bank);
}
FileStatus Load_MixBankFile(BankTables& tables, const std::filesystem::path& path, Bank bank) {
  return loadOneBank(tables, DumpKind::Mix, path, bank);
}

FileStatus Load_AllBanksFile(BankTables& tables, const std::filesystem::path& path, Bank bank) {
  if (FileStatus s = checkTargetBank(bank); !s) return s;
  auto file = readBankFile(BankKind::All, path);
  if (!file) return FileStatus::refused(file.reason);
  // All three blocks are read before any is stored, so a damaged block refuses the file with the
  // tables unchanged. A storeBlock failure, though, stops after earlier kinds have already been
  // stored.
  std::vector<Bytes> blocks[3];
  // Programs are stored first, then mixes, then effects.
  const DumpKind order[3] = {DumpKind::Program, DumpKind::Mix, DumpKind::Effects};
  for (int i = 0; i < 3; ++i) {
    auto records = readBlock(*file, order[i], path.string());
    if (!records) return FileStatus::refused(records.reason);
    blocks[i] = std::move(*records);
  }
  for (int i = 0; i < 3; ++i)
    if (FileStatus s = tables.storeBlock(order[i], bank, blocks[i]); !s) return s;
  return FileStatus::done();
}

std::string loadedBankStatus(BankKind kind, const std::filesystem::path& path) {
  switch (kind) {
    case BankKind::Programs: return " Loaded Program Bank from - " + path.string();
    case BankKind::Mixes: return " Loaded MIX Bank from - " + path.string();
    // Effects and All both report as an FX bank.
    default: return " Loaded FX Bank from - " + path.string();
  }
}

std::string loadedAllBanksMessage(Bank bank) { return "Loaded: Mix, Program and FX banks to Banks " + to_string(bank); }

}  // namespace pw
