#pragma once
// The plain line files of the drum calibration and the DM editor ("DrumKit.ini", "DMedit.ini"): a header line,
// then one value a line. Written with CR LF; read with CR LF, LF or a lone CR, so files from either kind of system
// load. A line missing from a short file reads as empty, and so as the number 0.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/bytes.h"
#include "core/util/file_status.h"

namespace pw {

struct IniLines {
  std::vector<std::string> lines;
  // Line n counting from 1, or an empty line past the end of the file.
  const std::string& line(std::size_t n) const;
};

// The lines of a text; a line ending at the very end closes the last line rather than opening an empty one.
[[nodiscard]] IniLines splitIniLines(ByteView text);
// A file's lines, or the reason it is not applied: it is too large, or it has more than maxLines lines (a reader
// that holds at most that many applies none of a longer file). `name` names the file in the reason.
FileRead<IniLines> parseIniLines(ByteView bytes, std::size_t maxLines, const std::string& name);
// The same from disk: a file that cannot be read is refused too.
FileRead<IniLines> readIniLines(const std::filesystem::path& path, std::size_t maxLines);

// The numeric value of a line: blanks around it are ignored, then an optional sign and the decimal digits that
// follow; whatever comes after them is ignored. A line without digits reads as 0. Saturates at the int range.
[[nodiscard]] int iniNumber(std::string_view line);

// The lines joined, each ended by CR LF.
[[nodiscard]] Bytes joinIniLines(const std::vector<std::string>& lines);

}  // namespace pw
