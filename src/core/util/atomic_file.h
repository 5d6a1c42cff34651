#pragma once
// Whole-file writes that never lose the previous file: the bytes go to a temporary file in the same folder,
// which is flushed and then renamed over the old one. On any failure the old file is left as it was.

#include <filesystem>
#include <optional>
#include <string>

#include "core/util/bytes.h"

namespace pw {

struct WriteResult {
  bool ok = true;
  std::string error;  // empty when ok
  explicit operator bool() const { return ok; }
};

WriteResult writeFileAtomically(const std::filesystem::path& path, ByteView content);

// Replaces `length` bytes at `offset` of an existing file, through the same temporary-and-rename path, so a
// failure half way cannot leave a torn record behind.
WriteResult patchFileAtomically(const std::filesystem::path& path, std::size_t offset, ByteView content);

// The whole file, or nothing when it cannot be read. `limit` stops reading after that many bytes.
std::optional<Bytes> readWholeFile(const std::filesystem::path& path, std::size_t limit = static_cast<std::size_t>(-1));

}  // namespace pw
