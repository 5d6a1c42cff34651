/*
 * Writes whole files through a temporary beside the target that is filled, synced, closed and
 * renamed over it, and reads whole files in 64 KB chunks. Each write step first asks
 * injectedError, so a ScopedWriteFault living on the same thread makes that step fail with its
 * errno; faults nest, the newest one wins and its destructor restores the one before.
 */
#include "core/util/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace pw {

namespace {

// Per thread, so a fault set up in one thread never fails another thread's writes.
thread_local ScopedWriteFault* activeFault = nullptr;

// The error an injected fault gives this step, counted as a failure of the fault.
std::optional<int> injectedError(WriteStep step) {
  if (activeFault == nullptr || activeFault->step() != step) return std::nullopt;
  activeFault->countFailure();
  return activeFault->error();
}

std::string errnoText(const std::string& what, const std::filesystem::path& p, int error) {
  return what + " " + p.string() + ": " + std::strerror(error);
}

bool writeAll(int fd, ByteView content) {
  std::size_t done = 0;
  while (done < content.size()) {
    ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      // A write cut short by a signal is retried; any other error ends the loop.
      if (errno == EINTR) continue;
      return false;
    }
    // A short write advances by what was taken and writes the rest.
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The content into the temporary file; a disk that fills up takes half of it first.
bool writeContent(int fd, ByteView content) {
  if (const auto error = injectedError(WriteStep::Write)) {
    (void)writeAll(fd, content.first(content.size() / 2));
    errno = *error;
    return false;
  }
  return writeAll(fd, content);
}

bool flush(int fd) {
  if (const auto error = injectedError(WriteStep::Flush)) {
    errno = *error;
    return false;
  }
  return ::fsync(fd) == 0;
}

int createTemporary(std::string& name) {
  if (const auto error = injectedError(WriteStep::CreateTemporary)) {
    errno = *error;
    return -1;
  }
  // mkstemp overwrites the XXXXXX in `name`, which is why the later steps use the same string for
  // unlink and rename.
  return ::mkstemp(name.data());
}

bool renameOver(const std::string& from, const std::filesystem::path& to) {
  if (const auto error = injectedError(WriteStep::Rename)) {
    errno = *error;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

ScopedWriteFault::ScopedWriteFault(WriteStep step, int error) : step_(step), error_(error), outer_(activeFault) {
  activeFault = this;
}

ScopedWriteFault::~ScopedWriteFault() { activeFault = outer_; }

FileStatus writeFileAtomically(const std::filesystem::path& path, ByteView content) {
  // The temporary sits in the target's folder so the final rename stays on one file system.
  const auto dir = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  std::string temporary = (dir / ("." + path.filename().string() + ".XXXXXX")).string();
  const int fd = createTemporary(temporary);
  if (fd < 0) return FileStatus::refused(errnoText("cannot create a temporary file beside", path, errno));
  // Keep the permissions of the file being replaced; a new file gets the usual rw-r--r--.
  struct stat st {};
  const mode_t mode = (::stat(path.c_str(), &st) == 0) ? (st.st_mode & 07777) : 0644;
  ::fchmod(fd, mode);
  bool ok = writeContent(fd, content) && flush(fd);
  // errno is saved before close, which may overwrite it; a close error replaces it only when the
  // earlier steps succeeded.
  int error = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    return FileStatus::refused(errnoText("cannot write", path, error));
  }
  if (!renameOver(temporary, path)) {
    error = errno;
    ::unlink(temporary.c_str());
    return FileStatus::refused(errnoText("cannot replace", path, error));
  }
  return FileStatus::done();
}

FileRead<Bytes> readWholeFile(const std::filesystem::path& path, std::size_t limit) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return FileRead<Bytes>::refused(errnoText("cannot read", path, errno));
  Bytes out;
  Byte buf[65536];
  while (out.size() < limit) {
    const std::size_t want = std::min(sizeof buf, limit - out.size());
    const std::size_t n = std::fread(buf, 1, want, f);
    out.insert(out.end(), buf, buf + n);
    if (n < want) break;
  }
  // A read error with errno cleared is still reported, as EIO.
  const int error = std::ferror(f) == 0 ? 0 : errno != 0 ? errno : EIO;
  std::fclose(f);
  if (error != 0) return FileRead<Bytes>::refused(errnoText("cannot read", path, error));
  return FileRead<Bytes>::accepted(std::move(out));
}

}  // namespace pw
