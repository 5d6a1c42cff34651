#pragma once
// A program the genetics window made, with the name its lists show.

#include <string>

#include "core/util/bytes.h"

namespace pw {

struct ModelTables;

struct Offspring {
  Bytes program;  // a complete program message as Pack_Program makes it, or a parent passed on unchanged
  std::string name;
};

// What every operation of the window reads besides its genes and check boxes: the model's wave lists for the
// clamp and the model for packing.
struct GeneticsContext {
  const ModelTables& tables;
  int qsModel = 0;
};

}  // namespace pw
