/*
 * Turns an ordered item list into bank or library bytes. Program and mix dumps are renumbered by
 * position, and a short bank can be padded with default dumps.
 */
#include "core/files/organized_bank.h"

#include <cstdio>

namespace pw {

std::size_t organizerCapacity(DumpKind kind) { return bankSlotCount(kind); }

std::size_t fillWithDefaults(DumpKind kind, std::vector<Bytes>& items) {
  if (kind != DumpKind::Program && kind != DumpKind::Mix) return 0;
  std::size_t added = 0;
  while (items.size() < organizerCapacity(kind)) {
    // Each default takes its position as its number, so appending after the existing items keeps
    // the numbering consecutive.
    items.push_back(readdress(defaultDump(kind), userOpcodeOf(kind), static_cast<Byte>(items.size())));
    ++added;
  }
  return added;
}

std::string_view defaultItemName(DumpKind kind) {
  switch (kind) {
    case DumpKind::Program: return "IniProgram";
    case DumpKind::Mix: return "InitialMix";
    default: return "";
  }
}

Bytes organizedContent(DumpKind kind, const std::vector<Bytes>& items) {
  Bytes out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Items shorter than FrameLength are appended unchanged. The number is masked to seven bits so
    // it stays a data byte.
    if (kind == DumpKind::Effects || items[i].size() < FrameLength)
      append(out, items[i]);
    else
      append(out, readdress(items[i], userOpcodeOf(kind), static_cast<Byte>(i & 0x7F)));
  }
  return out;
}

std::string organizerLine(std::size_t position, std::string_view name) {
  char number[8];
  // Example: position 7 and name Pad give "007  Pad".
  std::snprintf(number, sizeof number, "%03zu", position);
  return std::string(number) + "  " + std::string(name);
}

}  // namespace pw
