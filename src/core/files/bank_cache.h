#pragma once
// The bank cache file "qs" + N + "bank.dat": one bank's programs, effects and mixes in the dump-all layout this
// system writes, with the default global message, kept between runs so that the bank windows show names and send
// items without asking the instrument. Only bytes here; BankTables reads and writes the files.

#include <optional>
#include <string>

#include "core/files/dump_all.h"
#include "core/util/bytes.h"
#include "core/util/file_status.h"

namespace pw {

// The slots a cache file's bytes hold. Refused when the bytes are not a cache (not the dump-all length); else
// each block is found by its header and taken when every record of it is a complete dump of its kind, and a
// block that is missing or damaged gives the kind's default messages, so the slots are always whole.
FileRead<DumpAllContents> readBankCache(ByteView file, const std::string& name = "the bank cache");

// The cache file for a bank's slots, each message exactly as held; nothing unless every slot holds a complete
// dump of its kind.
[[nodiscard]] std::optional<Bytes> bankCacheImage(const BankSlots& slots);

// Where a slot's record lies in a cache file: programs at 408·s, effects at 52224 + 83·s, mixes at 62848 + 166·s.
[[nodiscard]] std::size_t bankCacheOffset(DumpKind kind, int slot);
// True when the bytes have the layout this system writes (programs, effects, mixes, global data in this order),
// so that one slot can be replaced at its offset.
[[nodiscard]] bool hasBankCacheLayout(ByteView file);

}  // namespace pw
