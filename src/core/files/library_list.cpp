/*
 * Reads and writes a library window's list of file paths as CR LF text, and supplies a default
 * list when none is stored. Read_LibraryList parses the stored bytes with parseLibraryList. If
 * that gives nothing and the kind is not sounds, it falls back to factoryBankFiles on the folder
 * that factoryBankFolder picks for the model. Write_LibraryList builds the text with
 * libraryListText and hands it to the FileStore in one replace call.
 */
#include "core/files/library_list.h"

#include <algorithm>
#include <system_error>

#include "core/files/file_kinds.h"

namespace pw {

namespace {

// Collects the regular files whose lower-cased extension is syx, sorts the bare file names, then
// joins each back onto the folder, so the result is ordered by name. An iterator error ends the
// walk early, and a folder that cannot be opened gives an empty list.
std::vector<std::string> factoryBankFiles(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec) && lowerExtension(it->path()) == "syx") names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  std::vector<std::string> out;
  out.reserve(names.size());
  for (const auto& n : names) out.push_back((folder / n).string());
  return out;
}

}  // namespace

std::string_view libraryListFileName(LibraryKind kind) {
  switch (kind) {
    case LibraryKind::Programs: return "qproglib.cfg";
    case LibraryKind::Mixes: return "qmixlib.cfg";
    case LibraryKind::Effects: return "qfxlib.cfg";
    case LibraryKind::Sounds: return "qsndlib.cfg";
  }
  // Reached only for a value outside the four enumerators.
  return "";
}

std::filesystem::path factoryBankFolder(const std::filesystem::path& dataDir, int model) {
  if (model == 2) return dataDir / "banksq6";
  if (model == 3 || model == 4) return dataDir / "banksq4";
  return dataDir / "banksq78";
}

std::vector<std::string> parseLibraryList(ByteView bytes) {
  std::vector<std::string> list;
  std::string line;
  for (Byte b : bytes) {
    if (b == '\n') {
      if (!line.empty()) list.push_back(line);
      line.clear();
    } else if (b != '\r') {
      line.push_back(static_cast<char>(b));
    }
  }
  if (!line.empty()) list.push_back(line);
  return list;
}

Bytes libraryListText(const std::vector<std::string>& list) {
  Bytes text;
  for (const auto& entry : list) {
    append(text, bytesOf(entry));
    append(text, bytesOf("\r\n"));
  }
  return text;
}

std::vector<std::string> Read_LibraryList(const std::filesystem::path& listFile, LibraryKind kind,
                                          const std::filesystem::path& dataDir, int model, const FileStore& files) {
  std::vector<std::string> list;
  if (const FileRead<Bytes> bytes = files.read(listFile)) list = parseLibraryList(*bytes);
  if (!list.empty() || kind == LibraryKind::Sounds) return list;
  return factoryBankFiles(factoryBankFolder(dataDir, model));
}

FileStatus Write_LibraryList(const std::filesystem::path& listFile, const std::vector<std::string>& list,
                             FileStore& files) {
  return files.replace(listFile, libraryListText(list));
}

}  // namespace pw
