#pragma once
// What the instrument plays from each bank: the user bank from its memory; the preset banks 1..4 as the default
// program and mix under the model's factory names; the card banks (5..20) hold nothing, as no card is inserted.

#include <optional>

#include "core/models/model_tables.h"
#include "core/sysex/bank.h"
#include "core/util/bytes.h"
#include "virtualqs/user_memory.h"

namespace pw {

// Program `number` (0..127) of `bank`, framed as the edit buffer dump 02 00; nothing for an empty bank.
std::optional<Bytes> programOfBank(const UserMemory& memory, const ModelTables& names, Bank bank, int number);
// Mix `number` (0..99) of `bank`, framed as the mix edit buffer 0E 64; nothing for an empty bank or a number
// above 99.
std::optional<Bytes> mixOfBank(const UserMemory& memory, const ModelTables& names, Bank bank, int number);
// The effects that go with a program: user effects n for user program n, the default effects for the others;
// framed as the edit effects dump 08 00.
Bytes effectsOfProgram(const UserMemory& memory, Bank bank, int number);

}  // namespace pw
