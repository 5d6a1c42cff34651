#pragma once
// Building a bank or library from an ordered list of items, as the bank organiser does: programs and mixes
// become user dumps numbered by their position; effects library records are written as they are; the rest of a
// bank can be filled with default items.

#include <string>
#include <vector>

#include "core/files/file_kinds.h"
#include "core/util/bytes.h"

namespace pw {

// The most items a destination holds: 128 programs, 100 mixes, 128 effects records.
std::size_t organizerCapacity(DumpKind kind);

// Appends the kind's default message (as a user dump numbered by position) until the list holds a bank;
// effects records are not filled. Returns how many were added.
std::size_t fillWithDefaults(DumpKind kind, std::vector<Bytes>& items);
// The list line of a filled item: "IniProgram", "InitialMix".
std::string_view defaultItemName(DumpKind kind);

// The file content: every item renumbered by position (programs, mixes), or effects records unchanged.
[[nodiscard]] Bytes organizedContent(DumpKind kind, const std::vector<Bytes>& items);

// A list line: the three-digit position, two blanks and the name.
std::string organizerLine(std::size_t position, std::string_view name);

}  // namespace pw
