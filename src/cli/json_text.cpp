#include "cli/json_text.h"

#include <cstdio>

namespace pw::cli {

std::string jsonString(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out.push_back('"');
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c >= 0x7F) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04X", c);
          out += escaped;
        } else {
          out.push_back(ch);
        }
    }
  }
  out.push_back('"');
  return out;
}

JsonObject::JsonObject(std::ostream& out) : out_(out) { out_ << '{'; }
JsonObject::~JsonObject() { out_ << '}'; }

void JsonObject::key(std::string_view name) {
  if (!first_) out_ << ',';
  first_ = false;
  out_ << jsonString(name) << ':';
}

JsonObject& JsonObject::number(std::string_view name, long long value) {
  key(name);
  out_ << value;
  return *this;
}

JsonObject& JsonObject::number(int field, long long value) { return number(std::to_string(field), value); }

JsonObject& JsonObject::text(std::string_view name, std::string_view value) {
  key(name);
  out_ << jsonString(value);
  return *this;
}

std::ostream& JsonObject::member(std::string_view name) {
  key(name);
  return out_;
}

}  // namespace pw::cli
