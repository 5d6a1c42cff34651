#pragma once
// The bank names as comma-separated values for spreadsheets and scripts: one row per slot with what selects it.

#include <string>
#include <vector>

#include "core/patchnames/export_names.h"

namespace pw {

// A header row "Bank,Slot,Name,Bank Select,Program", then per slot of each bank: the bank label, the three-digit
// slot label, the name (exportName), the bank-select value and the program number. Rows end with CR LF; a field
// holding a comma, a quote or a line break is quoted, its quotes doubled.
std::string Build_NameCsv(const std::vector<NamedBank>& banks);

}  // namespace pw
