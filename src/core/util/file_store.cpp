/*
 * Two stores sit behind one interface. DiskFiles reads through readWholeFile and replaces through
 * writeFileAtomically. MemoryFiles keeps each file as bytes in a map keyed by path until it is
 * replaced or cleared. diskFiles hands out one static DiskFiles shared by every caller.
 */
#include "core/util/file_store.h"

#include <algorithm>
#include <system_error>

#include "core/util/atomic_file.h"

namespace pw {

namespace {

class DiskFiles final : public FileStore {
 public:
  // Any error while checking gives false instead of an exception.
  bool exists(const std::filesystem::path& path) const override {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
  }
  FileRead<Bytes> read(const std::filesystem::path& path, std::size_t limit) const override {
    return readWholeFile(path, limit);
  }
  FileStatus replace(const std::filesystem::path& path, ByteView content) override {
    // A folder that cannot be made shows in the write's own reason.
    std::error_code ignored;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    return writeFileAtomically(path, content);
  }
};

}  // namespace

FileStore& diskFiles() {
  static DiskFiles disk;
  return disk;
}

bool MemoryFiles::exists(const std::filesystem::path& path) const { return files_.contains(path); }

FileRead<Bytes> MemoryFiles::read(const std::filesystem::path& path, std::size_t limit) const {
  const auto found = files_.find(path);
  if (found == files_.end()) return FileRead<Bytes>::refused("cannot read " + path.string() + ": no such file");
  const Bytes& bytes = found->second;
  // With limit WholeFile, min picks the file size; a 10-byte file read with limit 4 gives its
  // first 4 bytes.
  return FileRead<Bytes>::accepted(Bytes(bytes.begin(), bytes.begin() + std::ptrdiff_t(std::min(limit, bytes.size()))));
}

FileStatus MemoryFiles::replace(const std::filesystem::path& path, ByteView content) {
  files_[path].assign(content.begin(), content.end());
  return FileStatus::done();
}

}  // namespace pw
