#pragma once
// The small piece of JSON the command line writes: strings escaped byte by byte, and objects whose keys are field
// numbers. Names of the instrument may hold any byte; bytes from 128 up are written as \u00XX so the output stays
// plain ASCII whatever character set the name was typed in.

#include <string>
#include <string_view>

namespace pw::cli {

// `text` as a quoted JSON string.
std::string jsonString(std::string_view text);

// Appends `{"k":v,...}` to a text one member at a time, commas included. The text is written to a stream by the
// caller, a whole message at a time: a bank's JSON is millions of small numbers.
class JsonObject {
 public:
  explicit JsonObject(std::string& out);
  ~JsonObject();
  JsonObject(const JsonObject&) = delete;
  JsonObject& operator=(const JsonObject&) = delete;

  JsonObject& number(std::string_view key, long long value);
  JsonObject& number(int key, long long value);  // a field number as the key
  JsonObject& text(std::string_view key, std::string_view value);
  // The key and colon; the caller appends the value.
  std::string& member(std::string_view key);

 private:
  void key(std::string_view key);
  std::string& out_;
  bool first_ = true;
};

}  // namespace pw::cli
