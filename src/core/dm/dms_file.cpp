#include "core/dm/dms_file.h"

#include "core/dm/dm_messages.h"

namespace pw {

DmsParse parseDmsFile(ByteView bytes, const std::string& name) {
  if (bytes.size() != DmsFileLength)
    return {.reason = name + " is not a DM program-and-setup file: it has " + std::to_string(bytes.size()) +
                      " bytes, such a file has " + std::to_string(DmsFileLength)};
  ByteView setup = bytes.first(DmSetupDumpLength);
  ByteView program = bytes.subspan(DmSetupDumpLength);
  for (auto [part, kind] : {std::pair{setup, DmMessage::Setup}, std::pair{program, DmMessage::Program}}) {
    std::string fault = dmMessageFault(part, kind, name);
    if (!fault.empty()) return {.reason = fault};
  }
  return {.contents = DmsContents{Bytes(setup.begin(), setup.end()), Bytes(program.begin(), program.end())}};
}

DmsParse readDmsFile(const std::filesystem::path& path) {
  // One byte more than a whole file is enough to tell that a file is too long.
  auto bytes = readWholeFile(path, DmsFileLength + 1);
  if (!bytes) return {.reason = "cannot read " + path.string()};
  if (bytes->size() > DmsFileLength)
    return {.reason = path.string() + " is not a DM program-and-setup file: it is longer than " +
                      std::to_string(DmsFileLength) + " bytes"};
  return parseDmsFile(*bytes, path.string());
}

std::string DM_LoadFile(DmBuffers& buffers, const std::filesystem::path& path) {
  DmsParse parsed = readDmsFile(path);
  if (!parsed) return parsed.reason;
  DM_Receive(buffers, parsed.contents->setup);
  DM_Receive(buffers, parsed.contents->program);
  return {};
}

std::optional<Bytes> dmsFileBytes(const DmBuffers& buffers) {
  if (!buffers.complete()) return std::nullopt;
  return concat({buffers.DmSetupDump, buffers.DmProgramDump});
}

WriteResult writeDmsFile(const std::filesystem::path& path, const DmBuffers& buffers) {
  auto bytes = dmsFileBytes(buffers);
  if (!bytes) return {false, std::string(DmIncompleteMessage)};
  return writeFileAtomically(path, *bytes);
}

}  // namespace pw
