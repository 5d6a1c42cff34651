#pragma once
// The work of `export`: the names of bank files laid over the model's factory names, written as an instrument
// definition INI, a sequencer patch-name script, a MIDI name document or CSV.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/models/model_tables.h"
#include "core/patchnames/bank_names.h"

namespace pw::cli {

enum class NameFormat { Ini, Cubase, Midnam, Csv };
std::optional<NameFormat> nameFormatNamed(std::string_view name);

// A bank file and the bank number its names go to.
struct BankFileArgument {
  int bank = 0;
  std::filesystem::path path;
};
// "N=FILE" gives the bank; a plain FILE takes the bank after the previous one (the first, bank 0).
std::vector<BankFileArgument> parseBankFiles(const std::vector<std::string>& arguments);

struct NameLists {
  BankNameLists programs;
  BankNameLists mixes;
  std::vector<int> givenBanks;  // the banks bank files filled, in argument order
  bool anyPrograms = false;
  bool anyMixes = false;
};
// The factory names of the model's preset banks, then each file's programs and mixes into its bank.
NameLists collectNames(const ModelTables& tables, const std::vector<BankFileArgument>& files);

struct ExportChoice {
  NameFormat format = NameFormat::Csv;
  int model = 0;
  bool mixes = false;      // ini, midnam, csv: list mixes instead of programs
  std::vector<int> cards;  // cubase: card numbers 1..16 to include besides the given card banks
};

std::string Build_NameExport(const ModelTables& tables, const NameLists& names, const ExportChoice& choice);

}  // namespace pw::cli
