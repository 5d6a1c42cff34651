/*
 * TinyXml::parse reads a string into an XmlElement tree by recursive descent. It skips an optional
 * declaration and then an optional DOCTYPE, reads one root element, and fails if anything but
 * whitespace follows. Each element reads its name and attributes, then gathers text and child
 * elements until its matching end tag. Every error throws std::runtime_error naming the offset
 * reached. Tests walk the result with all() and only().
 */
#pragma once
// A strict little XML reader for checking generated documents: elements, attributes, text, the five predefined
// entities and numeric references. Anything else (unbalanced tags, a bare '&' or '<', bad quoting) is an error.

#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pw::test {

// text joins all character data between the tags, including whitespace between children, in
// document order. children keeps the order the elements were read.
struct XmlElement {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::string text;
  std::vector<XmlElement> children;

  // The pointers refer into children, so they are valid only while this element lives unchanged.
  std::vector<const XmlElement*> all(const std::string& childName) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& c : children)
      if (c.name == childName) found.push_back(&c);
    return found;
  }
  // Throws when the child is missing or repeated.
  const XmlElement& only(const std::string& childName) const {
    const auto found = all(childName);
    if (found.size() != 1) throw std::runtime_error("expected one <" + childName + "> in <" + name + ">");
    return *found.front();
  }
};

class TinyXml {
 public:
  // The reader holds a reference to text. It only exists inside this call, so it never outlives
  // the string.
  static XmlElement parse(const std::string& text) {
    TinyXml reader(text);
    reader.skipProlog();
    XmlElement root = reader.element();
    reader.skipSpace();
    if (reader.pos_ != text.size()) reader.fail("content after the root element");
    return root;
  }

 private:
  explicit TinyXml(const std::string& text) : s_(text) {}

  [[noreturn]] void fail(const std::string& why) const {
    throw std::runtime_error(why + " at offset " + std::to_string(pos_));
  }
  // Compares at most the characters that remain, so a token cut off at the end of the text does
  // not match.
  bool at(const char* token) const { return s_.compare(pos_, std::char_traits<char>::length(token), token) == 0; }
  void skipSpace() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\n' || s_[pos_] == '\r' || s_[pos_] == '\t')) ++pos_;
  }
  // Only a declaration followed by a DOCTYPE is skipped, in that order. A comment at this point
  // fails later as a missing name.
  void skipProlog() {
    skipSpace();
    if (at("<?xml")) skipPast("?>");
    skipSpace();
    if (at("<!DOCTYPE")) skipPast(">");
    skipSpace();
  }
  void skipPast(const char* token) {
    const std::size_t end = s_.find(token, pos_);
    if (end == std::string::npos) fail(std::string("missing ") + token);
    pos_ = end + std::char_traits<char>::length(token);
  }
  // The cast to unsigned char keeps std::isalnum defined for bytes above 0x7F, which are read as
  // negative chars.
  static bool nameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == ':';
  }
  std::string name() {
    const std::size_t start = pos_;
    while (pos_ < s_.size() && nameChar(s_[pos_])) ++pos_;
    if (pos_ == start) fail("name expected");
    return s_.substr(start, pos_ - start);
  }
  // Code points below 0x80 take one byte, and those below 0x800 take two. For example, 0xE9 gives
  // 0xC0 | 3 = 0xC3 and then 0x80 | 0x29 = 0xA9.
  static void appendUtf8(std::string& out, unsigned long code) {
    if (code < 0x80) {
      out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (code >> 6)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (code >> 12)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }
  // Characters up to `stop`, with entities resolved.
  std::string characters(char stop) {
    std::string out;
    while (pos_ < s_.size() && s_[pos_] != stop) {
      const char c = s_[pos_];
      if (c == '<') fail("bare '<'");
      if (c != '&') {
        out.push_back(c);
        ++pos_;
        continue;
      }
      // The entity runs to the next ';', wherever it is. Without one, the rest of the text cannot
      // be read.
      const std::size_t end = s_.find(';', pos_);
      if (end == std::string::npos) fail("unterminated entity");
      const std::string entity = s_.substr(pos_ + 1, end - pos_ - 1);
      static const std::map<std::string, char> kNamed{
          {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
      if (const auto it = kNamed.find(entity); it != kNamed.end()) {
        out.push_back(it->second);
      } else if (entity.size() > 1 && entity[0] == '#') {
        // Only a lowercase x marks hex, so "&#x41;" reads base 16 and "&#65;" reads base 10. If no
        // digits follow, std::stoul throws std::invalid_argument rather than the offset message.
        const bool hex = entity[1] == 'x';
        appendUtf8(out, std::stoul(entity.substr(hex ? 2 : 1), nullptr, hex ? 16 : 10));
      } else {
        fail("unknown entity &" + entity + ";");
      }
      pos_ = end + 1;
    }
    return out;
  }
  // The first loop reads attributes until '>' or '/>'. The second reads content until the end tag.
  XmlElement element() {
    if (!at("<")) fail("'<' expected");
    ++pos_;
    XmlElement e;
    e.name = name();
    for (;;) {
      skipSpace();
      // A self-closing element returns with empty text and no children.
      if (at("/>")) {
        pos_ += 2;
        return e;
      }
      if (at(">")) {
        ++pos_;
        break;
      }
      const std::string attr = name();
      skipSpace();
      if (!at("=")) fail("'=' expected");
      ++pos_;
      skipSpace();
      if (!at("\"")) fail("'\"' expected");
      ++pos_;
      std::string value = characters('"');
      if (!at("\"")) fail("unterminated attribute");
      ++pos_;
      // emplace keeps the first value of a repeated name, and the parse then fails.
      if (!e.attributes.emplace(attr, value).second) fail("repeated attribute " + attr);
    }
    for (;;) {
      e.text += characters('<');
      // Reaching the end of the text after reading characters means the end tag never came.
      if (pos_ >= s_.size()) fail("unclosed <" + e.name + ">");
      if (at("</")) {
        pos_ += 2;
        // End tag names must match exactly. Whitespace is allowed before its '>' but not before
        // the name.
        if (name() != e.name) fail("mismatched end tag for <" + e.name + ">");
        skipSpace();
        if (!at(">")) fail("'>' expected");
        ++pos_;
        return e;
      }
      // Any other '<' starts a child, read by recursion. Its end tag has to close before this
      // element can continue.
      e.children.push_back(element());
    }
  }

  // This borrows the caller's text and is never copied.
  const std::string& s_;
  std::size_t pos_ = 0;
};

}  // namespace pw::test
