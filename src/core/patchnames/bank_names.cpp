/*
 * Turns the model's factory names and the bank tables into BankNameLists indexed [bank][slot].
 * bankName reads them back and answers any bank or slot the lists do not hold with one shared
 * empty string.
 */
#include "core/patchnames/bank_names.h"

#include "core/files/bank_tables.h"
#include "core/models/model_tables.h"

namespace pw {

const std::string& bankName(const BankNameLists& names, Bank bank, int slot) {
  // A function-local static gives the returned reference an object that outlives the call.
  static const std::string kNone;
  if (!bank.isValid() || bank.index() >= names.size()) return kNone;
  const auto& list = names[bank.index()];
  if (slot < 0 || static_cast<std::size_t>(slot) >= list.size()) return kNone;
  return list[static_cast<std::size_t>(slot)];
}

FactoryNameLists factoryNameLists(const ModelTables& tables) {
  // Every bank starts as an empty list and only banks 1..PresetBankCount are filled, so user and
  // card banks stay empty and bankName reads their slots as empty names.
  FactoryNameLists lists{.programs = BankNameLists(BankCount), .mixes = BankNameLists(BankCount)};
  for (int bank = 1; bank <= PresetBankCount; ++bank) {
    auto& programs = lists.programs[static_cast<std::size_t>(bank)];
    for (int n = 0; n < ProgramsPerBank; ++n) programs.push_back(tables.presetProgramName(Bank(bank), n));
    auto& mixes = lists.mixes[static_cast<std::size_t>(bank)];
    for (int n = 0; n < MixesPerBank; ++n) mixes.push_back(tables.presetMixName(Bank(bank), n));
  }
  return lists;
}

namespace {

template <typename NameOf>
BankNameLists nameListsOf(int slots, NameOf nameOf) {
  BankNameLists lists(BankCount);
  for (int bank = 0; bank < BankCount; ++bank)
    for (int slot = 0; slot < slots; ++slot) lists[static_cast<std::size_t>(bank)].push_back(nameOf(slot, Bank(bank)));
  return lists;
}

}  // namespace

BankNameLists programNameLists(const BankTables& tables) {
  return nameListsOf(ProgramsPerBank, [&](int slot, Bank bank) { return tables.BankProgramNames(slot, bank); });
}

BankNameLists mixNameLists(const BankTables& tables) {
  return nameListsOf(MixesPerBank, [&](int slot, Bank bank) { return tables.BankMixNames(slot, bank); });
}

}  // namespace pw
