/*
 * Splits text at each LF, cutting every line off before its LF and trimming a CR only when an LF
 * follows it.
 */
#include "core/models/text_lines.h"

namespace pw {

std::vector<std::string> splitTextLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The loop ends once start reaches the end, so "a\r\nb" gives "a" and "b", while "a\n" gives
  // only "a" with no empty last line.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    std::string_view line = text.substr(start, (end == std::string_view::npos ? text.size() : end) - start);
    if (end != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    start = next;
  }
  return lines;
}

}  // namespace pw
