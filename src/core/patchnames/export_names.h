#pragma once
// Names and banks as the exports to other software (MIDNAM, CSV) carry them.

#include <string>
#include <string_view>
#include <vector>

#include "core/patchnames/bank_names.h"

namespace pw {

struct ModelTables;

// One bank of an export: its bank-select value, its label ("UB", "P1", "GM", "A1", ...) and its names by slot.
struct NamedBank {
  Bank bank;
  std::string label;
  std::vector<std::string> names;
};

// The banks among 0..20 that hold at least one name that is not blank, labelled from the model's bank labels.
std::vector<NamedBank> namedBanks(const BankNameLists& names, const ModelTables& tables);

// A name as UTF-8 text for other programs: trailing blanks dropped, control characters as blanks, the
// instrument's codes 128..255 taken as the Latin-1 characters of the same number.
std::string exportName(std::string_view name);

}  // namespace pw
