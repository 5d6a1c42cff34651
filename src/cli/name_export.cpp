/*
 * Turns bank-file arguments into name lists and writes them in one of four export formats.
 * parseBankFiles gives each file a bank. collectNames starts from the model's factory lists and
 * replaces a bank's programs or mixes with those its file holds. Build_NameExport then works by
 * format: the instrument definition needs exactly one given bank, and the patch-name script ticks
 * card boxes from the given banks and chosen cards. The MIDI name document and CSV list every bank
 * of the chosen kind.
 */
#include "cli/name_export.h"

#include <algorithm>

#include "cli/cli_command.h"
#include "cli/cli_files.h"
#include "cli/cli_text.h"
#include "cli/file_items.h"
#include "core/models/model_info.h"
#include "core/patchnames/export_names.h"
#include "core/patchnames/midnam_document.h"
#include "core/patchnames/name_csv.h"
#include "core/patchnames/patchname_script.h"
#include "core/patchnames/print_list.h"

namespace pw::cli {

// Matches exact lowercase words only; anything else gives nullopt for the caller to report.
std::optional<NameFormat> nameFormatNamed(std::string_view name) {
  if (name == "ini") return NameFormat::Ini;
  if (name == "cubase") return NameFormat::Cubase;
  if (name == "midnam") return NameFormat::Midnam;
  if (name == "csv") return NameFormat::Csv;
  return std::nullopt;
}

std::vector<BankFileArgument> parseBankFiles(const std::vector<std::string>& arguments) {
  std::vector<BankFileArgument> files;
  int next = 0;
  for (const std::string& argument : arguments) {
    BankFileArgument file{.bank = next, .path = argument};
    const auto equals = argument.find('=');
    // The text before '=' counts as a bank only when it is one or two digits: "3=a.syx" gives bank
    // 3 and path a.syx, while "123=x" stays a plain path.
    if (equals != std::string::npos && equals <= 2 && isNumber(std::string_view(argument).substr(0, equals))) {
      file.bank = std::stoi(argument.substr(0, equals));
      file.path = argument.substr(equals + 1);
    }
    // Numbering trace: "b.syx 5=c.syx d.syx" gives banks 0, 5 and 6; a plain file after bank 20
    // gets 21 and is rejected here.
    if (file.bank < 0 || file.bank >= BankCount)
      throw UsageError("bank " + std::to_string(file.bank) + " of " + argument + ": banks are 0..20");
    files.push_back(file);
    next = file.bank + 1;
  }
  return files;
}

namespace {

std::vector<std::string> namesOf(const FileItems& file, ItemType type) {
  std::vector<std::string> names;
  for (const FileItem* item : file.ofType(type)) names.push_back(item->name);
  return names;
}

}  // namespace

NameLists collectNames(const ModelTables& tables, const std::vector<BankFileArgument>& files) {
  FactoryNameLists factory = factoryNameLists(tables);
  NameLists lists;
  lists.programs = std::move(factory.programs);
  lists.mixes = std::move(factory.mixes);
  for (const BankFileArgument& file : files) {
    const FileItems items = readItems(file.path);
    std::vector<std::string> programs = namesOf(items, ItemType::Program);
    std::vector<std::string> mixes = namesOf(items, ItemType::Mix);
    // A file holding neither kind is an error rather than silently leaving the factory names in
    // place.
    if (programs.empty() && mixes.empty()) throw Failure(shown(file.path) + ": holds no program or mix names");
    // Names beyond a bank's capacity are dropped.
    programs.resize(std::min<std::size_t>(programs.size(), ProgramsPerBank));
    mixes.resize(std::min<std::size_t>(mixes.size(), MixesPerBank));
    const auto bank = static_cast<std::size_t>(file.bank);
    // Each kind is replaced only when the file has it, so a file of programs only keeps the
    // factory mixes of its bank. A bank given twice takes each kind from the later file and
    // appears twice in givenBanks.
    if (!programs.empty()) {
      lists.programs[bank] = std::move(programs);
      lists.anyPrograms = true;
    }
    if (!mixes.empty()) {
      lists.mixes[bank] = std::move(mixes);
      lists.anyMixes = true;
    }
    lists.givenBanks.push_back(file.bank);
  }
  return lists;
}

namespace {

std::string instrumentDefinition(const NameLists& names, bool mixes) {
  // Counts given files, not banks: zero files or two files are both usage errors.
  if (names.givenBanks.size() != 1) throw UsageError("an instrument definition holds one bank: give one bank file");
  const Bank bank{names.givenBanks.front()};
  const BankNameLists& lists = mixes ? names.mixes : names.programs;
  const auto& list = lists[bank.index()];
  if (list.empty()) throw UsageError(std::string("the bank file holds no ") + (mixes ? "mixes" : "programs"));
  return Build_InstrumentDefinition(bank, mixes ? mixBankTitle(bank) : programBankTitle(bank), bankGridRows(list));
}

std::string patchnameScript(const NameLists& names, const ExportChoice& choice) {
  PatchnameScriptInput input{.model = choice.model, .programNames = &names.programs, .mixNames = &names.mixes};
  const auto tick = [&](int bank) {
    // Card banks pair up into boxes from FirstCardBank: offsets 0 and 1 give box 0, offsets 2 and
    // 3 give box 1. The bank >= FirstCardBank test is needed because integer division makes offset
    // -1 land in box 0.
    const int box = (bank - FirstCardBank) / 2;
    if (bank >= FirstCardBank && box < CardBoxCount) input.cards[static_cast<std::size_t>(box)] = true;
  };
  for (const int bank : names.givenBanks) tick(bank);
  // Card N is taken as bank FirstCardBank + N - 1 and ticked by the same rule.
  for (const int card : choice.cards) tick(card - 1 + FirstCardBank);
  return Build_PatchnameScript(input);
}

}  // namespace

std::string Build_NameExport(const ModelTables& tables, const NameLists& names, const ExportChoice& choice) {
  const BankNameLists& lists = choice.mixes ? names.mixes : names.programs;
  switch (choice.format) {
    case NameFormat::Ini: return instrumentDefinition(names, choice.mixes);
    case NameFormat::Cubase: return patchnameScript(names, choice);
    case NameFormat::Midnam: {
      const ModelInfo* info = modelInfo(choice.model);
      // A model without an info entry is captioned "QS".
      return Build_MidnamDocument({.model = info ? info->menuCaption : "QS",
                                   .banks = namedBanks(lists, tables),
                                   .nameSet = choice.mixes ? "Mixes" : "Programs"});
    }
    case NameFormat::Csv: return Build_NameCsv(namedBanks(lists, tables));
  }
  // Reached only for a value outside the enum.
  return {};
}

}  // namespace pw::cli
