#pragma once
// A small strict JSON reader for checking the command line's output: objects keep their member order, numbers
// are integers, and \u00XX escapes read back as the single byte XX (the writer's form for bytes 128..255).

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pw::test {

struct JsonValue {
  enum class Type { Null, Bool, Number, String, Array, Object } type = Type::Null;
  std::int64_t number = 0;
  bool boolean = false;
  std::string text;
  std::vector<JsonValue> items;
  std::vector<std::pair<std::string, JsonValue>> members;

  // The member of that key; throws when it is missing or this is no object.
  const JsonValue& operator[](std::string_view key) const;
  const JsonValue& operator[](std::size_t index) const;
  bool has(std::string_view key) const;
  std::size_t size() const;
};

// Throws std::runtime_error with the offset on anything that is not one whole JSON value.
JsonValue parseJson(std::string_view text);

}  // namespace pw::test
