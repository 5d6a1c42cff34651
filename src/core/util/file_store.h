#pragma once
// Where the program keeps the files it writes for itself (settings, bank caches, library lists): whole files read
// and replaced, nothing else. The disk in the program; memory where a run must not touch the file system, such as
// a fuzz target that drives a whole session thousands of times a second.

#include <filesystem>
#include <map>

#include "core/util/bytes.h"
#include "core/util/file_status.h"

namespace pw {

inline constexpr std::size_t WholeFile = static_cast<std::size_t>(-1);

class FileStore {
 public:
  virtual ~FileStore() = default;
  virtual bool exists(const std::filesystem::path& path) const = 0;
  // The whole file (at most `limit` bytes), or why it cannot be read.
  virtual FileRead<Bytes> read(const std::filesystem::path& path, std::size_t limit = WholeFile) const = 0;
  // Replaces the whole file, making its folder when there is none; a failure keeps the previous file.
  virtual FileStatus replace(const std::filesystem::path& path, ByteView content) = 0;
};

// The file system: whole-file reads and atomic replaces.
FileStore& diskFiles();

// Files held in memory by their paths.
class MemoryFiles final : public FileStore {
 public:
  bool exists(const std::filesystem::path& path) const override;
  FileRead<Bytes> read(const std::filesystem::path& path, std::size_t limit = WholeFile) const override;
  FileStatus replace(const std::filesystem::path& path, ByteView content) override;
  void clear() { files_.clear(); }

 private:
  std::map<std::filesystem::path, Bytes> files_;
};

}  // namespace pw
