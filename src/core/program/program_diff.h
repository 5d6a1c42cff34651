#pragma once
// Which fields of two programs differ: the name, then per Sound the mode and either every normal field or every
// drum's fields and Sound Enable. A normal Sound and a drum kit share nothing but the mode, so a Sound whose mode
// differs lists only the mode. The command line's diff and the editor's compare view both read this list.

#include <vector>

#include "core/program/program_record.h"

namespace pw {

struct ProgramFieldChange {
  int slot = -1;                  // the Sound 0..3 (4: the clipboard slot); -1 for the program name
  int drum = -1;                  // 0..9 for a drum field, else -1
  const FieldRow* row = nullptr;  // the field (a sound or drum row); nullptr for the program name
  int before = 0;
  int after = 0;

  bool isName() const { return row == nullptr; }
};

// The fields of Sound `slot` (0..4) that differ between `a` and `b`, in field order.
std::vector<ProgramFieldChange> Diff_Sound(const ProgramRecord& a, const ProgramRecord& b, int slot);

// The name (when it differs) and then the differing fields of Sounds 1..4.
std::vector<ProgramFieldChange> Diff_Programs(const ProgramRecord& a, const ProgramRecord& b);

}  // namespace pw
