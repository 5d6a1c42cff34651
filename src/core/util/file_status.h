#pragma once
// What a file operation of the core tells its caller: done, or refused with a one-line reason that names the file
// and says why. A refused read changes nothing; a failed write leaves the previous file as it was. Both are
// [[nodiscard]]: a result that is dropped is a failure nobody hears of.

#include <optional>
#include <string>
#include <utility>

namespace pw {

struct [[nodiscard]] FileStatus {
  std::string reason{};  // empty when the operation succeeded

  bool ok() const { return reason.empty(); }
  explicit operator bool() const { return ok(); }

  static FileStatus done() { return {}; }
  static FileStatus refused(std::string why) { return {std::move(why)}; }
};

// A reader's result: the value, or the reason it was refused.
template <class T>
struct [[nodiscard]] FileRead {
  std::optional<T> value{};
  std::string reason{};  // empty when value is present

  explicit operator bool() const { return value.has_value(); }
  T& operator*() { return *value; }
  const T& operator*() const { return *value; }
  T* operator->() { return &*value; }
  const T* operator->() const { return &*value; }

  static FileRead accepted(T v) { return {std::move(v), {}}; }
  static FileRead refused(std::string why) { return {std::nullopt, std::move(why)}; }
};

}  // namespace pw
