#include "core/models/model_info.h"

namespace pw {

namespace {
constexpr int FirstCardBankA = 5;
constexpr int FirstCardBankB = 13;
constexpr int CardBanksPerSlot = 8;
}  // namespace

const ModelInfo* modelInfo(int model) {
  if (model < 0 || model >= ModelCount) return nullptr;
  return &Models[static_cast<std::size_t>(model)];
}

std::string bankLabelFor(int model, int bank) {
  const ModelInfo* info = modelInfo(model);
  if (!info || bank < 0 || bank >= BankCount) return {};
  if (bank == 0) return "UB";
  if (bank == PresetBankCount) return info->presetBank4Label;
  if (bank < PresetBankCount) return "P" + std::to_string(bank);
  if (bank < FirstCardBankB) return "A" + std::to_string(bank - FirstCardBankA + 1);
  static_assert(FirstCardBankB + CardBanksPerSlot == BankCount);
  return "B" + std::to_string(bank - FirstCardBankB + 1);
}

}  // namespace pw
