/*
 * Reads, checks, loads and saves the DM program-and-setup file, which is the setup dump followed
 * directly by the program dump. readDmsFile caps the read and passes the bytes to parseDmsFile,
 * which checks the length and then each part as a DM message. DM_LoadFile passes an accepted
 * file's setup, then its program, to DM_Receive. Saving joins the two held dumps only when the
 * buffers are complete and writes them atomically.
 */
#include "core/dm/dms_file.h"

#include "core/dm/dm_messages.h"
#include "core/util/atomic_file.h"

namespace pw {

FileRead<DmsContents> parseDmsFile(ByteView bytes, const std::string& name) {
  using Result = FileRead<DmsContents>;
  // The length is checked first so that first() and subspan() below stay inside the bytes. A
  // 411-byte input is refused with both counts in the reason.
  if (bytes.size() != DmsFileLength)
    return Result::refused(name + " is not a DM program-and-setup file: it has " + std::to_string(bytes.size()) +
                           " bytes, such a file has " + std::to_string(DmsFileLength));
  ByteView setup = bytes.first(DmSetupDumpLength);
  // After the length check the rest is exactly DmProgramDumpLength bytes, because the file length
  // is the sum of the two dump lengths.
  ByteView program = bytes.subspan(DmSetupDumpLength);
  for (auto [part, kind] : {std::pair{setup, DmMessage::Setup}, std::pair{program, DmMessage::Program}}) {
    std::string fault = dmMessageFault(part, kind, name);
    if (!fault.empty()) return Result::refused(fault);
  }
  return Result::accepted(DmsContents{Bytes(setup.begin(), setup.end()), Bytes(program.begin(), program.end())});
}

FileRead<DmsContents> readDmsFile(const std::filesystem::path& path) {
  // One byte more than a whole file is enough to tell that a file is too long.
  const FileRead<Bytes> bytes = readWholeFile(path, DmsFileLength + 1);
  if (!bytes) return FileRead<DmsContents>::refused(bytes.reason);
  // The read stops one byte past the limit, so the true length is unknown here and the reason says
  // only "longer". A short file goes on to parseDmsFile, which reports its exact size.
  if (bytes->size() > DmsFileLength)
    return FileRead<DmsContents>::refused(path.string() + " is not a DM program-and-setup file: it is longer than " +
                                          std::to_string(DmsFileLength) + " bytes");
  return parseDmsFile(*bytes, path.string());
}

FileStatus DM_LoadFile(DmBuffers& buffers, const std::filesystem::path& path) {
  const FileRead<DmsContents> parsed = readDmsFile(path);
  if (!parsed) return FileStatus::refused(parsed.reason);
  (void)DM_Receive(buffers, parsed->setup);
  (void)DM_Receive(buffers, parsed->program);
  return FileStatus::done();
}

std::optional<Bytes> dmsFileBytes(const DmBuffers& buffers) {
  if (!buffers.complete()) return std::nullopt;
  return concat({buffers.DmSetupDump, buffers.DmProgramDump});
}

FileStatus writeDmsFile(const std::filesystem::path& path, const DmBuffers& buffers) {
  const std::optional<Bytes> bytes = dmsFileBytes(buffers);
  if (!bytes) return FileStatus::refused(std::string(DmIncompleteMessage));
  return writeFileAtomically(path, *bytes);
}

}  // namespace pw
