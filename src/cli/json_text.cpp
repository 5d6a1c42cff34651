/*
 * Builds JSON by appending to a string the caller owns. jsonString quotes and escapes one value.
 * JsonObject writes '{' in its constructor and '}' in its destructor, and a comma before every
 * member except the first. An object therefore closes when it goes out of scope, and anything a
 * caller appends through member() must be complete before then.
 */
#include "cli/json_text.h"

#include <charconv>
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

JsonObject::JsonObject(std::string& out) : out_(out) { out_.push_back('{'); }
JsonObject::~JsonObject() { out_.push_back('}'); }

void JsonObject::key(std::string_view name) {
  if (!first_) out_.push_back(',');
  first_ = false;
  out_ += jsonString(name);
  out_.push_back(':');
}

namespace {

void writeInteger(std::string& out, long long value) {
  char digits[24];
  // 24 characters hold any long long, which needs at most 20 including the sign, so to_chars
  // cannot fail here.
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

}  // namespace

JsonObject& JsonObject::number(std::string_view name, long long value) {
  key(name);
  writeInteger(out_, value);
  return *this;
}

// The key is written directly, without jsonString, because digits and a minus sign need no
// escaping.
JsonObject& JsonObject::number(int field, long long value) {
  // A field number needs no escaping: "12":value.
  if (!first_) out_.push_back(',');
  first_ = false;
  out_.push_back('"');
  writeInteger(out_, field);
  out_.append("\":");
  writeInteger(out_, value);
  return *this;
}

JsonObject& JsonObject::text(std::string_view name, std::string_view value) {
  key(name);
  out_ += jsonString(value);
  return *this;
}

std::string& JsonObject::member(std::string_view name) {
  key(name);
  return out_;
}

}  // namespace pw::cli
