#pragma once
// The file system's edge: whole files read in one piece, and whole-file writes that never lose the previous file.
// A write goes to a temporary file in the same folder, which is flushed to the disk and then renamed over the old
// one; on any failure the old file is left as it was and the temporary is removed.

#include <filesystem>

#include "core/util/bytes.h"
#include "core/util/file_status.h"

namespace pw {

// Replaces the file's whole content; the reason of a failure names the file and the system's error.
FileStatus writeFileAtomically(const std::filesystem::path& path, ByteView content);

// The whole file, or why it cannot be read. `limit` stops reading after that many bytes.
FileRead<Bytes> readWholeFile(const std::filesystem::path& path, std::size_t limit = static_cast<std::size_t>(-1));

// The steps of a replace.
enum class WriteStep {
  CreateTemporary,  // the temporary file beside the target cannot be made
  Write,            // the disk fills up half way through the content
  Flush,            // the content does not reach the disk
  Rename,           // the temporary cannot take the target's place
};

// Makes one step of every replace on this thread fail with the given error while it lives, whoever runs the
// process (permissions stop no write of root's) and whatever the file system: the way to prove that a failed
// write keeps the previous file and reports it.
class ScopedWriteFault {
 public:
  ScopedWriteFault(WriteStep step, int error);
  ~ScopedWriteFault();
  ScopedWriteFault(const ScopedWriteFault&) = delete;
  ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;

  WriteStep step() const { return step_; }
  int error() const { return error_; }
  // How many replaces it has failed.
  int failures() const { return failures_; }
  void countFailure() { ++failures_; }

 private:
  WriteStep step_;
  int error_;
  int failures_ = 0;
  ScopedWriteFault* outer_;
};

}  // namespace pw
