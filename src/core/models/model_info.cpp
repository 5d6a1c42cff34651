/*
 * Finds a model's row and spells out bank labels from the bank number.
 */
#include "core/models/model_info.h"

namespace pw {

namespace {
constexpr int FirstCardBankA = FirstCardBank;
constexpr int FirstCardBankB = 13;
constexpr int CardBanksPerSlot = 8;
}  // namespace

const ModelInfo* modelInfo(int model) {
  if (model < 0 || model >= ModelCount) return nullptr;
  return &Models[static_cast<std::size_t>(model)];
}

std::string bankLabelFor(int model, Bank which) {
  const ModelInfo* info = modelInfo(model);
  if (!info || !which.isValid()) return {};
  const int bank = which.number();
  // The bank equal to PresetBankCount takes the model's own label ("GM" or "P4"). Card banks below
  // 13 are numbered from FirstCardBank as "A1" upward, and bank 13 is "B1" through "B8" at bank
  // 20.
  if (bank == 0) return "UB";
  if (bank == PresetBankCount) return info->presetBank4Label;
  if (bank < PresetBankCount) return "P" + std::to_string(bank);
  if (bank < FirstCardBankB) return "A" + std::to_string(bank - FirstCardBankA + 1);
  static_assert(FirstCardBankB + CardBanksPerSlot == BankCount);
  return "B" + std::to_string(bank - FirstCardBankB + 1);
}

}  // namespace pw
