#pragma once
// Builds a text line by line, each line ended by CR LF.

#include <string>
#include <string_view>

namespace pw {

inline constexpr std::string_view CrLf = "\r\n";

class TextLines {
 public:
  template <typename... Parts>
  void line(const Parts&... parts) {
    (text_.append(std::string_view(parts)), ...);
    text_.append(CrLf);
  }
  std::size_t size() const { return text_.size(); }
  std::string take() { return std::move(text_); }

 private:
  std::string text_;
};

}  // namespace pw
