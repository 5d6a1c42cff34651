#pragma once
// A user for fuzzed sessions: questions are answered OK and Cancel in turn, every file dialog is cancelled, the
// model box chooses model 0, and what the core shows is counted rather than kept.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "session/headless_user_interface.h"

namespace pw::fuzz {

class AnsweringUi final : public HeadlessUserInterface {
 public:
  void openMessageBox(const std::string&) override { ++messages; }
  bool openQuestion(const std::string&) override {
    ++questions;
    const bool ok = okNext_;
    okNext_ = !okNext_;
    return ok;
  }
  void Show_ByteDump(ByteView bytes) override { lastByteDump = bytes.size(); }
  void Notify(CoreEvent) override { ++events; }

  std::size_t messages = 0;
  std::size_t questions = 0;
  std::size_t events = 0;
  std::size_t lastByteDump = 0;

 private:
  bool okNext_ = true;
};

}  // namespace pw::fuzz
