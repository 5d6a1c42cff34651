/*
 * Reads and writes the user's name files. readNameFile reads a file with a size cap, and
 * parseNameFile turns the bytes into lines. It falls back to defaultNameList when the file is too
 * large, holds at most one line or has more than NameFileMaxEntries lines. Write_NameFile hands
 * nameFileText's CR LF text to an atomic replace.
 */
#include "core/models/name_file.h"

#include <algorithm>
#include <cstdio>

#include "core/models/text_lines.h"
#include "core/util/atomic_file.h"

namespace pw {

namespace {
// Far above any honest file (128 short lines); stops a stray huge file from being read whole.
constexpr std::size_t NameFileMaxBytes = 64 * 1024;
}  // namespace

std::vector<std::string> defaultNameList() {
  std::vector<std::string> names{" OFF"};
  char number[3];
  // n stays within 0..99, so "%02d" needs two digits plus the terminator, exactly the three bytes
  // of number; 7 becomes "07".
  for (int n = 0; n <= 99; ++n) {
    std::snprintf(number, sizeof number, "%02d", n);
    names.emplace_back(number);
  }
  return names;
}

std::vector<std::string> parseNameFile(ByteView bytes) {
  if (bytes.size() > NameFileMaxBytes) return defaultNameList();
  auto lines = splitTextLines(textOf(bytes));
  // A single line is at most the OFF entry, so it counts as no file: an empty file gives zero
  // lines, and "OFF\r\n" gives one.
  if (lines.size() <= 1 || lines.size() > NameFileMaxEntries) return defaultNameList();
  return lines;
}

Bytes nameFileText(const std::vector<std::string>& names) {
  Bytes text;
  for (std::string name : names) {
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    append(text, bytesOf(name + "\r\n"));
  }
  return text;
}

std::vector<std::string> readNameFile(const std::filesystem::path& file) {
  const FileRead<Bytes> bytes = readWholeFile(file, NameFileMaxBytes + 1);
  if (!bytes) return defaultNameList();
  return parseNameFile(*bytes);
}

FileStatus Write_NameFile(const std::filesystem::path& file, const std::vector<std::string>& names) {
  return writeFileAtomically(file, nameFileText(names));
}

std::filesystem::path nameFilePath(const std::filesystem::path& dir, const std::string& stem) {
  return dir / (stem + ".nam");
}

}  // namespace pw
