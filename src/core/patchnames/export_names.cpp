/*
 * namedBanks drops banks whose names are all blank, and exportName turns one stored name into
 * trimmed UTF-8.
 */
#include "core/patchnames/export_names.h"

#include <algorithm>

#include "core/models/model_tables.h"

namespace pw {

namespace {

bool isBlank(const std::string& name) {
  return std::all_of(name.begin(), name.end(), [](char c) { return c == ' '; });
}

}  // namespace

std::vector<NamedBank> namedBanks(const BankNameLists& names, const ModelTables& tables) {
  std::vector<NamedBank> banks;
  const int count = std::min<int>(BankCount, static_cast<int>(names.size()));
  for (int b = 0; b < count; ++b) {
    const auto& list = names[static_cast<std::size_t>(b)];
    // An empty list also satisfies all_of, so a bank never loaded is skipped like a bank of blank
    // names.
    if (std::all_of(list.begin(), list.end(), isBlank)) continue;
    banks.push_back({.bank = Bank(b), .label = tables.bankLabel(Bank(b)), .names = list});
  }
  return banks;
}

std::string exportName(std::string_view name) {
  std::string text;
  text.reserve(name.size());
  for (char c : name) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x20) {
      text.push_back(' ');
    } else if (code < 0x80) {
      text.push_back(c);
    } else {
      // Codes 0x80..0xFF become two UTF-8 bytes: 0xE9 gives 0xC3 0xA9.
      text.push_back(static_cast<char>(0xC0 | (code >> 6)));
      text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }
  // For an all-blank name find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole
  // text is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace pw
