#pragma once
// What a file operation tells its caller: done, or refused with a one-line reason that names the file and says
// why. A refused read changes nothing; a failed write leaves the previous file as it was.

#include <optional>
#include <string>
#include <utility>

#include "core/util/atomic_file.h"

namespace pw {

struct FileStatus {
  std::string reason{};  // empty when the operation succeeded

  bool ok() const { return reason.empty(); }
  explicit operator bool() const { return ok(); }

  static FileStatus done() { return {}; }
  static FileStatus refused(std::string why) { return {std::move(why)}; }
  static FileStatus from(const WriteResult& w) { return w ? done() : refused(w.error); }
};

// A reader's result: the value, or the reason it was refused.
template <class T>
struct FileRead {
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
