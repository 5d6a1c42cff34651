#pragma once
// Single-item files: one program (.qsp), mix (.qsm), effects (.qfx) or mix with programs (.qmp), each exactly the
// message(s) of the item. Loading returns the bytes; sending them, loading the editors and the save dialog are the
// session's work.

#include <filesystem>

#include "core/files/file_kinds.h"
#include "core/util/bytes.h"
#include "core/util/file_status.h"

namespace pw {

// Checks the exact length of the kind and that the bytes are the kind's message(s): a program dump (00/02), a
// mix dump, an effects dump (06/08), or a mix dump, sixteen program dumps and an effects dump in that order.
FileRead<Bytes> parseItemFile(ItemKind kind, ByteView bytes, const std::string& name = "the file");
FileRead<Bytes> Load_ItemFile(ItemKind kind, const std::filesystem::path& path);

// Replaces the file's whole content atomically; a failed write keeps the previous file and says why.
FileStatus Write_WholeFile(const std::filesystem::path& path, ByteView bytes);

// A global data file (written by the global settings window): exactly one complete global dump.
FileRead<Bytes> parseGlobalDataFile(ByteView bytes, const std::string& name = "the file");
FileRead<Bytes> Load_GlobalDataFile(const std::filesystem::path& path);

// The file name a dialog is preset to for an item: its name without trailing blanks.
[[nodiscard]] std::string itemFileName(ItemKind kind, ByteView message);

}  // namespace pw
