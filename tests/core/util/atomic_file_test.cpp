/*
 * Tests writeFileAtomically, readWholeFile and the file stores. A replacement writes the whole new
 * content, keeps the old file's permissions and leaves no temporary behind. A write that fails at
 * any step, whether forced through ScopedWriteFault or through a file-size limit in the kernel,
 * keeps the old file and gives a reason naming the path and the system error. MemoryFiles and
 * diskFiles offer the same exists, read and replace operations.
 */
#include "core/util/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstring>

#include "core/util/file_store.h"
#include "support/test_paths.h"
#include "support/write_faults.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

std::size_t entriesOf(const fs::path& dir) {
  // Counts the folder's entries, so any leftover temporary shows as an extra one.
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

TEST(AtomicFile, ReplacesTheWholeFileAndKeepsItsPermissions) {
  const fs::path dir = test::freshTempDir("atomic");
  const fs::path file = dir / "a.bin";
  ASSERT_TRUE(writeFileAtomically(file, bytesOf("first, and longer")));
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  // A newly created file gets 0644. The chmod to 0600 then checks that a replacement carries over
  // the mode the file already had.
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
  ASSERT_TRUE(writeFileAtomically(file, bytesOf("second")));
  EXPECT_EQ(readWholeFile(file).value, bytesOf("second"));
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(entriesOf(dir), 1u);
}

TEST(AtomicFile, AWriteThatFailsAtAnyStepKeepsTheOldFileAndSaysWhy) {
  const fs::path dir = test::freshTempDir("atomic-fault");
  const fs::path file = dir / "kept.bin";
  ASSERT_TRUE(writeFileAtomically(file, bytesOf("the previous content")));
  for (const auto& fault : test::WriteFaults) {
    SCOPED_TRACE(fault.name);
    const ScopedWriteFault failing(fault.step, fault.error);
    const FileStatus written = writeFileAtomically(file, Bytes(100000, 0x42));
    EXPECT_FALSE(written);
    EXPECT_NE(written.reason.find(file.string()), std::string::npos) << written.reason;
    EXPECT_NE(written.reason.find(std::strerror(fault.error)), std::string::npos) << written.reason;
    // The fault fires exactly once for each write.
    EXPECT_EQ(failing.failures(), 1);
    EXPECT_EQ(readWholeFile(file).value, bytesOf("the previous content"));
    EXPECT_EQ(entriesOf(dir), 1u) << "a temporary was left behind";
    // A file that did not exist before is not made, not even in part.
    EXPECT_FALSE(writeFileAtomically(dir / "new.bin", bytesOf("new")));
    EXPECT_FALSE(fs::exists(dir / "new.bin"));
  }
  // Once the fault's scope has ended, writes succeed again.
  EXPECT_TRUE(writeFileAtomically(file, bytesOf("after the fault")));
  EXPECT_EQ(readWholeFile(file).value, bytesOf("after the fault"));
}

// The same through the kernel rather than the seam: a file-size limit makes the write run out of room half way,
// for any user, root included.
TEST(AtomicFile, AWriteThatRunsOutOfRoomKeepsTheOldFile) {
  const fs::path dir = test::freshTempDir("atomic-room");
  const fs::path file = dir / "kept.bin";
  ASSERT_TRUE(writeFileAtomically(file, bytesOf("the previous content")));
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // With SIGXFSZ ignored, going past the limit makes the write return an error instead of ending
  // the process.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tight = saved;
  // The limit is far below the 100000 bytes being written, so the write runs out of room part way.
  tight.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
  const FileStatus written = writeFileAtomically(file, Bytes(100000, 0x42));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written);
  EXPECT_NE(written.reason.find(file.string()), std::string::npos) << written.reason;
  EXPECT_EQ(readWholeFile(file).value, bytesOf("the previous content"));
  EXPECT_EQ(entriesOf(dir), 1u) << "a temporary was left behind";
}

TEST(AtomicFile, AFaultLastsAsLongAsItsScopeAndAnInnerOneWins) {
  const fs::path file = test::freshTempDir("atomic-scope") / "f";
  {
    const ScopedWriteFault outer(WriteStep::Flush, EIO);
    {
      // The inner fault takes precedence, and the outer one records no failure while it is
      // shadowed.
      const ScopedWriteFault inner(WriteStep::Rename, EXDEV);
      EXPECT_NE(writeFileAtomically(file, bytesOf("x")).reason.find(std::strerror(EXDEV)), std::string::npos);
      EXPECT_EQ(outer.failures(), 0);
    }
    // Once the inner scope ends, the outer Flush fault applies again.
    EXPECT_NE(writeFileAtomically(file, bytesOf("x")).reason.find(std::strerror(EIO)), std::string::npos);
  }
  EXPECT_TRUE(writeFileAtomically(file, bytesOf("x")));
}

TEST(AtomicFile, ReadsWholeFilesUpToALimitAndNamesWhatItCannotRead) {
  const fs::path dir = test::freshTempDir("atomic-read");
  ASSERT_TRUE(writeFileAtomically(dir / "ten", bytesOf("0123456789")));
  EXPECT_EQ(readWholeFile(dir / "ten").value, bytesOf("0123456789"));
  // A limit of 4 returns only the first 4 bytes.
  EXPECT_EQ(readWholeFile(dir / "ten", 4).value, bytesOf("0123"));
  const FileRead<Bytes> missing = readWholeFile(dir / "missing");
  EXPECT_FALSE(missing);
  // The reason names both the path and the system error for a missing file.
  EXPECT_NE(missing.reason.find((dir / "missing").string()), std::string::npos) << missing.reason;
  EXPECT_NE(missing.reason.find(std::strerror(ENOENT)), std::string::npos) << missing.reason;
  EXPECT_FALSE(readWholeFile(dir));  // a folder is not a file
}

TEST(FileStore, MemoryFilesHoldWholeFilesByPath) {
  MemoryFiles files;
  EXPECT_FALSE(files.exists("/a/b"));
  EXPECT_FALSE(files.read("/a/b"));
  ASSERT_TRUE(files.replace("/a/b", bytesOf("abcdef")));
  EXPECT_TRUE(files.exists("/a/b"));
  EXPECT_EQ(files.read("/a/b").value, bytesOf("abcdef"));
  // Reads on the in-memory store honour the byte limit the same way the disk does.
  EXPECT_EQ(files.read("/a/b", 2).value, bytesOf("ab"));
  ASSERT_TRUE(files.replace("/a/b", bytesOf("x")));
  EXPECT_EQ(files.read("/a/b").value, bytesOf("x"));
}

TEST(FileStore, TheDiskMakesTheFolderOfAFileItReplaces) {
  const fs::path file = test::freshTempDir("store-disk") / "new" / "folder" / "f.txt";
  // diskFiles().replace creates the missing parent folders before writing.
  ASSERT_TRUE(diskFiles().replace(file, bytesOf("made")));
  EXPECT_TRUE(diskFiles().exists(file));
  EXPECT_EQ(diskFiles().read(file).value, bytesOf("made"));
}

}  // namespace
}  // namespace pw
