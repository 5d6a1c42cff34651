#pragma once
// Texts of the core (UTF-8 std::string and string_view) as Qt strings.

#include <QString>
#include <string>
#include <string_view>

namespace pw::gui {

inline QString qText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline QString qText(const std::string& text) { return QString::fromStdString(text); }

}  // namespace pw::gui
