#pragma once
// Every way a replace can fail, for the tests that prove a failed write keeps the previous file, names it, and
// leaves no temporary behind. The faults come from ScopedWriteFault, so they hold for root as for any user.

#include <cerrno>
#include <string>

#include "core/util/atomic_file.h"

namespace pw::test {

struct WriteFaultCase {
  const char* name;
  WriteStep step;
  int error;
};

inline constexpr WriteFaultCase WriteFaults[] = {
    {"no temporary file can be made", WriteStep::CreateTemporary, EACCES},
    {"the disk is full", WriteStep::Write, ENOSPC},
    {"the data does not reach the disk", WriteStep::Flush, EIO},
    {"the temporary cannot replace the file", WriteStep::Rename, EXDEV},
};

}  // namespace pw::test
