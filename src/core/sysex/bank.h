#pragma once
// A bank of the instrument's memory by its number: the user bank 0, the preset banks 1..4 and the card banks
// 5..20 (A1..A8, B1..B8). A type of its own, so a bank cannot be passed where a slot, a program number or a
// channel is meant: every call that names a bank says so.

#include <compare>
#include <string>

namespace pw {

inline constexpr int BankCount = 21;
inline constexpr int PresetBankCount = 4;
inline constexpr int FirstCardBank = 5;

class Bank {
 public:
  constexpr Bank() = default;  // the user bank
  constexpr explicit Bank(int number) : number_(number) {}

  constexpr int number() const { return number_; }
  constexpr bool isUser() const { return number_ == 0; }
  constexpr bool isPreset() const { return number_ >= 1 && number_ <= PresetBankCount; }
  constexpr bool isCard() const { return number_ >= FirstCardBank && number_ < BankCount; }
  constexpr bool isValid() const { return number_ >= 0 && number_ < BankCount; }
  // The index into per-bank arrays; only for a valid bank.
  constexpr std::size_t index() const { return static_cast<std::size_t>(number_); }

  friend constexpr bool operator==(Bank, Bank) = default;
  friend constexpr auto operator<=>(Bank, Bank) = default;

 private:
  int number_ = 0;
};

inline constexpr Bank UserBank{0};

inline std::string to_string(Bank bank) { return std::to_string(bank.number()); }

}  // namespace pw
