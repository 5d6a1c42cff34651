#pragma once
// What every fuzz target needs besides its reader: a check that stops the run where a property fails. Targets
// touch no files: readers take bytes, and sessions keep their files in memory.

#include <cstdlib>

namespace pw::fuzz {

inline void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace pw::fuzz
