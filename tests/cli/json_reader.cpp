/*
 * Parses a whole JSON text into a JsonValue tree. A Reader holds the text and one offset:
 * parseValue looks at the first non-space character and hands off to the object, array, string,
 * number or literal parser, and those call parseValue again for nested values. Every parser moves
 * the same offset forward, and any failure throws std::runtime_error carrying that offset.
 * parseJson adds one rule on top: nothing but whitespace may follow the value. The JsonValue
 * accessors search members in the order they were read and throw on a missing key or index.
 */
#include "json_reader.h"

#include <stdexcept>

namespace pw::test {

// Searches in the order members were read, so when a key appears twice the first one wins.
const JsonValue& JsonValue::operator[](std::string_view key) const {
  if (type != Type::Object) throw std::runtime_error("not an object, looking for " + std::string(key));
  for (const auto& [name, value] : members)
    if (name == key) return value;
  throw std::runtime_error("no member " + std::string(key));
}

// One test covers two cases: a value that is not an array has no items, so any index is refused.
const JsonValue& JsonValue::operator[](std::size_t index) const {
  if (type != Type::Array || index >= items.size()) throw std::runtime_error("no item " + std::to_string(index));
  return items[index];
}

// The type is not checked, but only objects have members, so any other value answers false.
bool JsonValue::has(std::string_view key) const {
  for (const auto& member : members)
    if (member.first == key) return true;
  return false;
}

namespace {

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // Whitespace after the value is allowed; anything else fails. For "1 2" the number ends at
  // offset 1, skipSpace moves to offset 2, and the error reports offset 2.
  JsonValue whole() {
    JsonValue value = parseValue();
    skipSpace();
    if (pos_ != text_.size()) fail("text after the value");
    return value;
  }

 private:
  // Being [[noreturn]] lets the parsers that return a value end with a call to fail and no return
  // statement. The offset reported is wherever parsing stopped.
  [[noreturn]] void fail(const std::string& what) const {
    throw std::runtime_error("JSON: " + what + " at offset " + std::to_string(pos_));
  }
  void skipSpace() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\r' || text_[pos_] == '\t'))
      ++pos_;
  }
  // Skips whitespace first, so after a peek the offset points at the character it returned. At the
  // end of the text it throws instead of returning a sentinel.
  char peek() {
    skipSpace();
    if (pos_ >= text_.size()) fail("unexpected end");
    return text_[pos_];
  }
  void expect(char c) {
    if (peek() != c) fail(std::string("expected ") + c);
    ++pos_;
  }
  // Does not skip whitespace, so it relies on the peek at the start of parseValue. substr stops at
  // the end of the text, so a shorter remainder just compares unequal.
  bool literal(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  // The JsonValue starts out as Null with boolean false, which is why "false" only sets the type
  // and "null" returns it unchanged.
  JsonValue parseValue() {
    const char c = peek();
    JsonValue v;
    if (c == '{') return parseObject();
    if (c == '[') return parseArray();
    if (c == '"') {
      v.type = JsonValue::Type::String;
      v.text = parseString();
      return v;
    }
    if (c == '-' || (c >= '0' && c <= '9')) return parseNumber();
    if (literal("true")) {
      v.type = JsonValue::Type::Bool;
      v.boolean = true;
      return v;
    }
    if (literal("false")) {
      v.type = JsonValue::Type::Bool;
      return v;
    }
    if (literal("null")) return v;
    fail("no value");
  }

  // Keeps members in the order read, and keeps both copies of a repeated key. A trailing comma
  // fails: in {"a":1,} the loop starts again and finds '}' where a key must be.
  JsonValue parseObject() {
    JsonValue v;
    v.type = JsonValue::Type::Object;
    expect('{');
    if (peek() == '}') {
      ++pos_;
      return v;
    }
    for (;;) {
      if (peek() != '"') fail("expected a key");
      std::string key = parseString();
      expect(':');
      v.members.emplace_back(std::move(key), parseValue());
      if (peek() == ',') {
        ++pos_;
        continue;
      }
      expect('}');
      return v;
    }
  }

  // A trailing comma as in [1,] fails in parseValue with "no value", because ']' starts no value.
  JsonValue parseArray() {
    JsonValue v;
    v.type = JsonValue::Type::Array;
    expect('[');
    if (peek() == ']') {
      ++pos_;
      return v;
    }
    for (;;) {
      v.items.push_back(parseValue());
      if (peek() == ',') {
        ++pos_;
        continue;
      }
      expect(']');
      return v;
    }
  }

  // Reads only an optional minus sign and decimal digits. For "-12" the digits give 1, then 12,
  // and the sign makes it -12. For "1.5" it stops at '.', and the caller then fails on that
  // character. "0" passes, but "01" fails.
  JsonValue parseNumber() {
    JsonValue v;
    v.type = JsonValue::Type::Number;
    const bool negative = text_[pos_] == '-';
    if (negative) ++pos_;
    const std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9')
      v.number = v.number * 10 + (text_[pos_++] - '0');
    if (pos_ == start) fail("a number without digits");
    if (pos_ - start > 1 && text_[start] == '0') fail("a number with a leading zero");
    if (negative) v.number = -v.number;
    return v;
  }

  int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    fail("a bad hexadecimal digit");
  }

  std::string parseString() {
    expect('"');
    std::string out;
    for (;;) {
      if (pos_ >= text_.size()) fail("an unterminated string");
      const char c = text_[pos_++];
      if (c == '"') return out;
      if (static_cast<unsigned char>(c) < 0x20) fail("a raw control character in a string");
      if (static_cast<unsigned char>(c) >= 0x80) fail("a byte above 127 in a string");
      if (c != '\\') {
        out.push_back(c);
        continue;
      }
      if (pos_ >= text_.size()) fail("an unterminated escape");
      const char e = text_[pos_++];
      switch (e) {
        case '"': out.push_back('"'); break;
        case '\\': out.push_back('\\'); break;
        case '/': out.push_back('/'); break;
        case 'b': out.push_back('\b'); break;
        case 'f': out.push_back('\f'); break;
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        case 't': out.push_back('\t'); break;
        case 'u': {
          // Makes sure four characters are left before the loop reads them.
          if (pos_ + 4 > text_.size()) fail("a short \\u escape");
          int code = 0;
          for (int i = 0; i < 4; ++i) code = code * 16 + hexDigit(text_[pos_++]);
          if (code > 0xFF) fail("a \\u escape above 00FF");
          out.push_back(static_cast<char>(code));
          break;
        }
        default: fail("an unknown escape");
      }
    }
  }

  // Holds only a view, so the caller's text must outlive the Reader. parseJson meets this by
  // finishing within the same call.
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

JsonValue parseJson(std::string_view text) { return Reader(text).whole(); }

// For any value that is not an array this counts members, so a string or number gives 0.
std::size_t JsonValue::size() const { return type == Type::Array ? items.size() : members.size(); }

}  // namespace pw::test
