/*
 * Builds the patch view's texts through TextLines, each line ended by CR LF: grid rows of slot
 * label and name, a list printed from those rows, and a one-bank instrument-definition INI.
 */
#include "core/patchnames/print_list.h"

#include "core/patchnames/text_lines.h"
#include "core/program/value_lists.h"

namespace pw {

std::vector<PrintRow> bankGridRows(const std::vector<std::string>& names) {
  const Labels slotLabels = ThreeDigitNumbers();
  std::vector<PrintRow> rows;
  rows.reserve(names.size());
  for (std::size_t i = 0; i < names.size(); ++i)
    rows.push_back(
        {.first = i < slotLabels.size() ? std::string(slotLabels[i]) : std::to_string(i), .second = names[i]});
  return rows;
}

std::string programBankTitle(Bank bank) { return " Program Bank " + to_string(bank); }

std::string mixBankTitle(Bank bank) { return " Mix Bank " + to_string(bank); }

std::string Build_PrintText(std::string_view title, const std::vector<PrintRow>& rows) {
  TextLines text;
  text.line(title);
  text.line();
  for (const PrintRow& row : rows) text.line(row.first, " ", row.second);
  return text.take();
}

std::string Build_InstrumentDefinition(Bank bank, std::string_view title, const std::vector<PrintRow>& rows) {
  TextLines text;
  text.line("[DEVICE]");
  // BANK counts from one, so bank number 0 is written as BANK=1.
  text.line("BANK=", std::to_string(bank.number() + 1));
  text.line("TITLE=QS ", title);
  text.line("ABBREVIATION=QS");
  // The key is the row's position counted from 0; the row's first column is not used here.
  for (std::size_t i = 0; i < rows.size(); ++i) text.line(std::to_string(i), "=", rows[i].second);
  return text.take();
}

}  // namespace pw
