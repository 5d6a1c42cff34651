/*
 * Writes the bank names as CSV rows through TextLines, so every row ends in CR LF, and each text
 * field passes through exportName and csvField.
 */
#include "core/patchnames/name_csv.h"

#include "core/patchnames/text_lines.h"
#include "core/program/value_lists.h"

namespace pw {

namespace {

std::string csvField(const std::string& text) {
  // Only a field holding a comma, quote, CR or LF is quoted: Say "Hi" becomes "Say ""Hi""" with
  // the outer quotes added.
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted.push_back('"');
    quoted.push_back(c);
  }
  quoted.push_back('"');
  return quoted;
}

}  // namespace

std::string Build_NameCsv(const std::vector<NamedBank>& banks) {
  const Labels slotLabels = ThreeDigitNumbers();
  TextLines csv;
  csv.line("Bank,Slot,Name,Bank Select,Program");
  for (const NamedBank& bank : banks) {
    const std::string label = csvField(exportName(bank.label));
    // The label and bank-select text are the same for every slot of a bank, so they are built once
    // per bank.
    const std::string bankSelect = to_string(bank.bank);
    for (std::size_t slot = 0; slot < bank.names.size(); ++slot) {
      const std::string slotLabel = slot < slotLabels.size() ? std::string(slotLabels[slot]) : std::to_string(slot);
      csv.line(label, ",", slotLabel, ",", csvField(exportName(bank.names[slot])), ",", bankSelect, ",",
               std::to_string(slot));
    }
  }
  return csv.take();
}

}  // namespace pw
