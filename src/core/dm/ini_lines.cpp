#include "core/dm/ini_lines.h"

#include <algorithm>
#include <limits>

#include "core/util/atomic_file.h"

namespace pw {

namespace {
// Enough for the longest file either reader takes with generous names; anything longer is not one of ours.
constexpr std::size_t MaxIniFileBytes = 1 << 20;

// Calls `line(start, end)` for each line of `text`: lines end at CR, LF or CR LF; a last line without an ending
// counts, an empty text has none.
template <typename LineFn>
void forEachIniLine(ByteView text, LineFn&& line) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    line(start, end);
    if (end == text.size()) break;
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
}

}  // namespace

const std::string& IniLines::line(std::size_t n) const {
  static const std::string empty;
  return n >= 1 && n <= lines.size() ? lines[n - 1] : empty;
}

IniLines splitIniLines(ByteView text) {
  IniLines out;
  forEachIniLine(text, [&](std::size_t start, std::size_t end) {
    out.lines.emplace_back(reinterpret_cast<const char*>(text.data()) + start, end - start);
  });
  return out;
}

FileRead<IniLines> parseIniLines(ByteView bytes, std::size_t maxLines, const std::string& name) {
  if (bytes.size() > MaxIniFileBytes) return FileRead<IniLines>::refused(name + " is too large to be a settings file");
  // Counted before any line is kept, so a file of many thousand short lines is refused without building them.
  std::size_t count = 0;
  forEachIniLine(bytes, [&](std::size_t, std::size_t) { ++count; });
  if (count > maxLines)
    return FileRead<IniLines>::refused(name + " has " + std::to_string(count) + " lines, more than the " +
                                       std::to_string(maxLines) + " it may have");
  return FileRead<IniLines>::accepted(splitIniLines(bytes));
}

FileRead<IniLines> readIniLines(const std::filesystem::path& path, std::size_t maxLines) {
  // One byte more than the largest file taken tells a larger one apart without reading it whole.
  const FileRead<Bytes> bytes = readWholeFile(path, MaxIniFileBytes + 1);
  if (!bytes) return FileRead<IniLines>::refused(bytes.reason);
  return parseIniLines(*bytes, maxLines, path.string());
}

int iniNumber(std::string_view line) {
  std::size_t i = 0;
  auto blank = [&](std::size_t k) { return k < line.size() && (line[k] == ' ' || line[k] == '\t'); };
  while (blank(i)) ++i;
  bool negative = false;
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
  long long value = 0;
  constexpr long long limit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
  for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i)
    value = std::min(limit, value * 10 + (line[i] - '0'));
  if (negative) value = -value;
  return static_cast<int>(
      std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Bytes joinIniLines(const std::vector<std::string>& lines) {
  Bytes out;
  for (const auto& l : lines) {
    append(out, bytesOf(l));
    out.push_back('\r');
    out.push_back('\n');
  }
  return out;
}

}  // namespace pw
