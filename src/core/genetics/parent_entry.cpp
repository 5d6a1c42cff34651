/*
 * Builds a parent entry's text. Slot 5 gives "05 " followed by the program's name, and slot 12
 * gives "12 ".
 */
#include "core/genetics/parent_entry.h"

#include "core/program/program_name.h"

namespace pw {

std::string Parent_EntryText(int slot, ByteView program) {
  std::string text = (slot >= 0 && slot < 10 ? "0" : "") + std::to_string(slot) + " ";
  if (!program.empty()) text += Program_Name(program);
  return text;
}

}  // namespace pw
