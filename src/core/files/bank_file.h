#pragma once
// Loading bank files and dump-all files into the bank tables: the length check with its messages, and the block
// readers that find a bank's block by its header in a dump-all file of any block order.

#include <filesystem>
#include <string>

#include "core/files/bank_tables.h"
#include "core/files/file_kinds.h"
#include "core/util/file_status.h"

namespace pw {

inline constexpr std::string_view PresetBankRefusal = "Select User or Card Bank to load from file!";

// The lengths a bank file of the kind may have: its bank, or a dump-all file (kind All: only the latter).
bool isBankFileLength(BankKind kind, std::size_t length);
// The message a file of the wrong length gets: the path followed by " file does not contain QS Program Bank ",
// " file does not contain QS Mix Bank ", " file does not contain QS Effect Bank " or " file is not a QS ALL Banks
// file ".
std::string wrongBankFileText(BankKind kind, const std::filesystem::path& path);

// Refuses the preset banks 1..4 (the reason is PresetBankRefusal) and files of a wrong length.
FileStatus checkBankFile(BankKind kind, const std::filesystem::path& path, Bank bank);

// The bank's records from the bytes of a bank file or dump-all file: the length must fit the kind and every
// record of the block must be a complete dump of the kind. Nothing is stored.
FileRead<std::vector<Bytes>> readBankFileBlock(DumpKind kind, ByteView file, const std::string& name = "the file");
// The same from the file in `path`: a file of a length no bank file of the kind has is not read at all.
FileRead<std::vector<Bytes>> readBankFileBlock(DumpKind kind, const std::filesystem::path& path);

// Reads the block, stores it into the bank (names too) and writes the bank's cache. Nothing changes when the
// file is refused; a failed cache write is reported after the tables were filled.
FileStatus Load_ProgramBankFile(BankTables& tables, const std::filesystem::path& path, Bank bank);
FileStatus Load_EffectsBankFile(BankTables& tables, const std::filesystem::path& path, Bank bank);
FileStatus Load_MixBankFile(BankTables& tables, const std::filesystem::path& path, Bank bank);

// Kind All: programs, mixes, effects from one dump-all file, all checked before any is stored.
FileStatus Load_AllBanksFile(BankTables& tables, const std::filesystem::path& path, Bank bank);

// The status texts after a load: " Loaded Program Bank from - " + path and so on; for kind All the message
// "Loaded: Mix, Program and FX banks to Banks " + bank.
std::string loadedBankStatus(BankKind kind, const std::filesystem::path& path);
std::string loadedAllBanksMessage(Bank bank);

}  // namespace pw
