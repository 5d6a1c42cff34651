#include "core/settings/settings_file.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <vector>

namespace pw {

namespace {

constexpr std::string_view Heading = "[Patchwright]";
constexpr std::string_view LineEnd = "\r\n";
// Only this much of the file is read; anything after it is lost, as it always was.
constexpr std::size_t ReadLimit = 1000;

enum class LineKind {
  Number,        // signed decimal
  Text,          // kept as written
  InvertedFlag,  // 0 when the value is true, 1 when false; any non-zero number reads as false
};

// One row per line of the file after the heading, in file order; reading and writing both walk this table.
struct SettingsLine {
  int line;
  LineKind kind;
  int* (*number)(Settings&) = nullptr;
  std::string* (*text)(Settings&) = nullptr;
  bool* (*flag)(Settings&) = nullptr;
};

constexpr SettingsLine Lines[] = {
    {.line = 1, .kind = LineKind::Number, .number = [](Settings& s) { return &s.ExternalInDevice; }},
    {.line = 2, .kind = LineKind::Number, .number = [](Settings& s) { return &s.MidiInQsDevice; }},
    {.line = 3, .kind = LineKind::Number, .number = [](Settings& s) { return &s.MidiOutQsDevice; }},
    {.line = 4, .kind = LineKind::Number, .number = [](Settings& s) { return &s.PianoChannel; }},
    {.line = 5, .kind = LineKind::Number, .number = [](Settings& s) { return &s.JoystickController[0]; }},
    {.line = 6, .kind = LineKind::Number, .number = [](Settings& s) { return &s.JoystickController[1]; }},
    {.line = 7, .kind = LineKind::Text, .text = [](Settings& s) { return &s.ExternalInEnabled; }},
    {.line = 8, .kind = LineKind::Text, .text = [](Settings& s) { return &s.MidiInQsEnabled; }},
    {.line = 9, .kind = LineKind::Text, .text = [](Settings& s) { return &s.MidiOutQsEnabled; }},
    {.line = 10, .kind = LineKind::Number, .number = [](Settings& s) { return &s.GlobalChannel; }},
    {.line = 11, .kind = LineKind::Number, .number = [](Settings& s) { return &s.TransferInterval[0]; }},
    {.line = 12, .kind = LineKind::Number, .number = [](Settings& s) { return &s.TransferInterval[1]; }},
    {.line = 13, .kind = LineKind::Number, .number = [](Settings& s) { return &s.TransferInterval[2]; }},
    {.line = 14, .kind = LineKind::Number, .number = [](Settings& s) { return &s.TransferInterval[3]; }},
    {.line = 15, .kind = LineKind::Text, .text = [](Settings& s) { return &s.QsModel; }},
    {.line = 16, .kind = LineKind::InvertedFlag, .flag = [](Settings& s) { return &s.EditorHandlesProgramSelect; }},
    {.line = 17, .kind = LineKind::Text, .text = [](Settings& s) { return &s.ScriptDirectory; }},
};

constexpr bool linesFollowTheFile() {
  for (std::size_t i = 0; i < std::size(Lines); ++i)
    if (Lines[i].line != static_cast<int>(i) + 1) return false;
  return true;
}
static_assert(linesFollowTheFile());

// The file's lines as stored: each run of bytes ended by a CR, without its first character (the LF that ended
// the line before; for line 0 its opening bracket). The last byte of the file, its final LF, is not looked at.
std::vector<std::string> storedLines(ByteView fileBytes) {
  const std::size_t walk = std::min(fileBytes.empty() ? 0 : fileBytes.size() - 1, ReadLimit);
  std::vector<std::string> lines;
  std::string current;
  for (std::size_t i = 0; i < walk; ++i) {
    const char c = static_cast<char>(fileBytes[i]);
    if (c != '\r') {
      current += c;
      continue;
    }
    lines.push_back(current.empty() ? std::string() : current.substr(1));
    current.clear();
  }
  return lines;
}

}  // namespace

int Settings::model() const { return settingsNumber(QsModel); }

bool isTrueFlag(std::string_view text) {
  constexpr std::string_view True = "true";
  return text.size() == True.size() && std::equal(text.begin(), text.end(), True.begin(), [](char a, char b) {
           return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
         });
}

std::string flagText(bool value) { return value ? "True" : "False"; }

int settingsNumber(std::string_view text) {
  std::size_t pos = text.find_first_not_of(" \t");
  if (pos == std::string_view::npos) return 0;
  bool negative = false;
  if (text[pos] == '-' || text[pos] == '+') negative = text[pos++] == '-';
  // Plain digits only: no "inf", "nan" or exponent.
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  if (pos == text.size() || !(isDigit(text[pos]) || text[pos] == '.')) return 0;
  double value = 0;
  const char* first = text.data() + pos;
  auto [end, error] = std::from_chars(first, text.data() + text.size(), value, std::chars_format::fixed);
  if (end == first) return 0;
  if (error == std::errc::result_out_of_range) {
    // Too many digits for a double: huge when the whole part is not zero, otherwise a vanishing fraction.
    const std::string_view whole = text.substr(pos, text.find_first_not_of("0123456789", pos) - pos);
    value = whole.find_first_not_of('0') == std::string_view::npos ? 0.0 : HUGE_VAL;
  }
  value = std::nearbyint(negative ? -value : value);  // the default rounding mode: nearest, ties to even
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

Settings parseSettings(ByteView fileBytes) {
  Settings s;
  const auto lines = storedLines(fileBytes);
  for (const auto& row : Lines) {
    if (static_cast<std::size_t>(row.line) >= lines.size()) break;
    const std::string& text = lines[static_cast<std::size_t>(row.line)];
    switch (row.kind) {
      case LineKind::Number: *row.number(s) = settingsNumber(text); break;
      case LineKind::Text: *row.text(s) = text; break;
      case LineKind::InvertedFlag: *row.flag(s) = settingsNumber(text) == 0; break;
    }
  }
  return s;
}

std::string settingsText(const Settings& settings) {
  Settings s = settings;  // the rows hand out pointers into a Settings they may change
  std::string text{Heading};
  text += LineEnd;
  for (const auto& row : Lines) {
    switch (row.kind) {
      case LineKind::Number: text += std::to_string(*row.number(s)); break;
      case LineKind::Text: text += *row.text(s); break;
      case LineKind::InvertedFlag: text += *row.flag(s) ? "0" : "1"; break;
    }
    text += LineEnd;
  }
  return text;
}

std::optional<Settings> Read_Settings(const std::filesystem::path& file, const FileStore& files) {
  if (!files.exists(file)) return std::nullopt;
  // One byte more than is read tells whether the byte at the limit is the file's last.
  const FileRead<Bytes> bytes = files.read(file, ReadLimit + 1);
  if (!bytes) return Settings{};
  if (bytes->empty()) return std::nullopt;
  return parseSettings(*bytes);
}

FileStatus Write_Settings(const std::filesystem::path& file, const Settings& settings, FileStore& files) {
  return files.replace(file, bytesOf(settingsText(settings)));
}

}  // namespace pw
