#pragma once
// The texts of the patch view: the list shown and printed, and the instrument-definition INI of one bank.
// Lines end with CR LF, as every multi-line text of the editor does.

#include <string>
#include <string_view>
#include <vector>

#include "core/sysex/bank.h"

namespace pw {

// One row of the grid the list is made from: its first two columns (slot label or number, name).
struct PrintRow {
  std::string first;
  std::string second;
};

// The rows of a bank grid: "000", "001", ... beside each name, in slot order.
std::vector<PrintRow> bankGridRows(const std::vector<std::string>& names);

// " Program Bank " + bank and " Mix Bank " + bank: the titles the main window gives the list of a bank.
std::string programBankTitle(Bank bank);
std::string mixBankTitle(Bank bank);

// The title, an empty line, then per row its first column, a blank and its second column.
std::string Build_PrintText(std::string_view title, const std::vector<PrintRow>& rows);

// "[DEVICE]", "BANK=" + (bank + 1), "TITLE=QS " + title, "ABBREVIATION=QS", then "<row index>=<name>" per row.
std::string Build_InstrumentDefinition(Bank bank, std::string_view title, const std::vector<PrintRow>& rows);

}  // namespace pw
