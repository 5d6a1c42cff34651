#pragma once
// Parameter by parameter differences between two dumps of the same kind, each parameter named as its record's
// field table names it ("Sound 2 Filter Frq", "channel 5 Volume", "Send 1 pitch type", "Master Pitch"), with the
// stored numbers: the command line's diff, whose output scripts read.

#include <string>
#include <vector>

#include "core/sysex/catalogue.h"
#include "core/util/bytes.h"

namespace pw {

struct ParameterChange {
  std::string parameter;
  std::string before;
  std::string after;
  bool operator==(const ParameterChange&) const = default;
};

// Both dumps must be complete dumps of `kind`. The name is compared as a parameter "name"; the opcode and number
// are not compared.
std::vector<ParameterChange> Diff_Dumps(DumpKind kind, ByteView a, ByteView b);

// Two 160-character sound texts (sound library records), field by field.
std::vector<ParameterChange> Diff_SoundTexts(ByteView a, ByteView b);

}  // namespace pw
