#include "core/util/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace pw {

namespace {

std::string errnoText(const std::string& what, const std::filesystem::path& p) {
  return what + " " + p.string() + ": " + std::strerror(errno);
}

bool writeAll(int fd, ByteView content) {
  std::size_t done = 0;
  while (done < content.size()) {
    ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

WriteResult writeFileAtomically(const std::filesystem::path& path, ByteView content) {
  const auto dir = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  std::string tmpl = (dir / ("." + path.filename().string() + ".XXXXXX")).string();
  int fd = ::mkstemp(tmpl.data());
  if (fd < 0) return {false, errnoText("cannot create a temporary file beside", path)};
  // Keep the permissions of the file being replaced; a new file gets the usual rw-r--r--.
  struct stat st {};
  mode_t mode = (::stat(path.c_str(), &st) == 0) ? (st.st_mode & 07777) : 0644;
  ::fchmod(fd, mode);
  bool ok = writeAll(fd, content) && ::fsync(fd) == 0;
  int savedErrno = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    savedErrno = errno;
  }
  if (!ok) {
    ::unlink(tmpl.c_str());
    errno = savedErrno;
    return {false, errnoText("cannot write", path)};
  }
  if (::rename(tmpl.c_str(), path.c_str()) != 0) {
    savedErrno = errno;
    ::unlink(tmpl.c_str());
    errno = savedErrno;
    return {false, errnoText("cannot replace", path)};
  }
  return {};
}

WriteResult patchFileAtomically(const std::filesystem::path& path, std::size_t offset, ByteView content) {
  auto old = readWholeFile(path);
  if (!old) return {false, "cannot read " + path.string()};
  if (offset + content.size() > old->size()) return {false, path.string() + " is shorter than the record to update"};
  std::copy(content.begin(), content.end(), old->begin() + static_cast<std::ptrdiff_t>(offset));
  return writeFileAtomically(path, *old);
}

std::optional<Bytes> readWholeFile(const std::filesystem::path& path, std::size_t limit) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  Bytes out;
  Byte buf[65536];
  while (out.size() < limit) {
    std::size_t want = std::min(sizeof buf, limit - out.size());
    std::size_t n = std::fread(buf, 1, want, f);
    out.insert(out.end(), buf, buf + n);
    if (n < want) break;
  }
  bool bad = std::ferror(f) != 0;
  std::fclose(f);
  if (bad) return std::nullopt;
  return out;
}

}  // namespace pw
