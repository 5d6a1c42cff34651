// export --format ini|cubase|midnam|csv BANKFILES... OUT: patch names for other software.

#include <algorithm>
#include <ostream>
#include <sstream>

#include "cli/cli_command.h"
#include "cli/cli_files.h"
#include "cli/cli_text.h"
#include "cli/name_export.h"
#include "core/models/model_loader.h"
#include "core/settings/user_paths.h"
#include "core/util/install_layout.h"

namespace pw::cli {

namespace {

// An absent or empty option gives `fallback`. Otherwise the text must pass isNumber and be at most
// three characters long, so stoi cannot overflow, and the value must lie in min..max. For example,
// with ModelCount 5, "--model 7" is refused with "takes 0..4".
int numberOption(const Arguments& args, std::string_view name, int fallback, int min, int max) {
  const std::string text = args.option(name);
  if (text.empty()) return fallback;
  if (!isNumber(text) || text.size() > 3) throw UsageError("--" + std::string(name) + " takes a number");
  const int value = std::stoi(text);
  if (value < min || value > max)
    throw UsageError("--" + std::string(name) + " takes " + std::to_string(min) + ".." + std::to_string(max));
  return value;
}

// Splits --cards at commas into card numbers 1..16, each one or two characters long. An absent
// option gives an empty list. Repeated numbers are kept as given.
std::vector<int> cardList(const Arguments& args) {
  std::vector<int> cards;
  std::stringstream list(args.option("cards"));
  for (std::string item; std::getline(list, item, ',');) {
    if (!isNumber(item) || item.size() > 2) throw UsageError("--cards takes card numbers 1..16, separated by commas");
    const int card = std::stoi(item);
    if (card < 1 || card > 16) throw UsageError("--cards takes card numbers 1..16");
    cards.push_back(card);
  }
  return cards;
}

int runExport(const Arguments& args, std::ostream& out, std::ostream&) {
  // The format is checked first, so a bad --format is reported before any other option.
  const std::optional<NameFormat> format = nameFormatNamed(args.option("format"));
  if (!format) throw UsageError("--format is one of ini, cubase, midnam, csv");
  // The members of a braced initializer are evaluated in order, so a bad --model is reported
  // before a bad --cards.
  ExportChoice choice{.format = *format,
                      .model = numberOption(args, "model", 0, 0, ModelCount - 1),
                      .mixes = args.has("mixes"),
                      .cards = cardList(args)};

  // The last positional argument is OUT. Because at least two positionals are required, at least
  // one bank file remains before it.
  const std::vector<std::string> bankArguments(args.positional.begin(), args.positional.end() - 1);
  const std::filesystem::path target = args.positional.back();
  const std::vector<BankFileArgument> files = parseBankFiles(bankArguments);

  // --data replaces the factory data folder beside the program. The model's tables are loaded from
  // it and from the user data folder, and if that fails the loader's reason is passed on in the
  // Failure.
  const std::filesystem::path data = args.option("data", factoryDataFolder().string());
  ModelTables tables;
  std::string whyNot;
  if (!Load_Model_Tables(choice.model, data, userDataDir(), tables, &whyNot))
    throw Failure(shown(data) + ": the model's factory names cannot be read: " + whyNot);

  // Names come from the given files laid over the model's tables, and the chosen format turns them
  // into one text. That text is written to OUT, and its length in bytes is reported.
  const NameLists names = collectNames(tables, files);
  const std::string text = Build_NameExport(tables, names, choice);
  writeOutput(target, bytesOf(text));
  out << shown(target) << ": " << text.size() << " bytes\n";
  return 0;
}

}  // namespace

const Command ExportCommand{
    .name = "export",
    .usage = "export --format ini|cubase|midnam|csv [--model N] [--mixes] [--cards LIST] BANKFILES... OUT",
    .summary = "Write the program (or mix) names of banks for other software.",
    .help =
        "Each BANKFILE (a bank, library or dump-all file) fills one bank with the names it holds;\n"
        "write it as N=FILE to choose the bank (0 user, 1..4 preset, 5..20 cards), else it takes the\n"
        "bank after the previous file's, starting with 0. The preset banks keep the model's factory\n"
        "names unless a file is given for them.\n"
        "\n"
        "  --format ini      instrument definition of the one bank given\n"
        "  --format cubase   sequencer patch-name script of every bank (programs, and mixes on the\n"
        "                    models that have them); card banks given are included\n"
        "  --format midnam   MIDI name document of the banks holding names\n"
        "  --format csv      one row per slot: bank, slot, name, bank select, program\n"
        "  --model N         0 QS7/QS8/QSR (the default), 1 QS6.1/6.2, 2 QS6, 3 QS5, 4 S4 Plus\n"
        "  --mixes           ini, midnam, csv: the mix names instead of the program names\n"
        "  --cards LIST      cubase: include these card numbers too (1..16, comma separated)\n"
        "  --data DIR        the factory data folder (the one beside the program by default)\n"
        "OUT is replaced atomically.\n",
    .switches = {"mixes"},
    .options = {"format", "model", "cards", "data"},
    .minPositional = 2,
    .maxPositional = -1,
    .run = runExport,
};

}  // namespace pw::cli
