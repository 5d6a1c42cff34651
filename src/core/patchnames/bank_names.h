#pragma once
// The names of a model's banks as plain data, the way the bank tables hold them, for the print list and every
// patch-name export.

#include <string>
#include <vector>

#include "core/sysex/bank.h"

namespace pw {

struct ModelTables;
class BankTables;

// Names indexed [bank][slot], bank 0..20. A bank that has not been loaded may be empty or shorter than a full bank:
// its missing slots read as empty names.
using BankNameLists = std::vector<std::vector<std::string>>;

// The name of `slot` in `bank` exactly as held (trailing blanks kept); empty for a slot the lists do not hold.
const std::string& bankName(const BankNameLists& names, Bank bank, int slot);

struct FactoryNameLists {
  BankNameLists programs;
  BankNameLists mixes;
};

// All 21 banks, with the model's factory names in preset banks 1..4 and nothing in the user and card banks: what
// the bank tables hold before any bank has been received or loaded.
FactoryNameLists factoryNameLists(const ModelTables& tables);

// BankProgramNames and BankMixNames of all 21 banks, slot by slot.
BankNameLists programNameLists(const BankTables& tables);
BankNameLists mixNameLists(const BankTables& tables);

}  // namespace pw
