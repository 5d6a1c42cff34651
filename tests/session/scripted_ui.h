#pragma once
// A user interface that records what it was told and answers from a script: the tests of the saves and loads
// that ask the user.

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "session/headless_user_interface.h"

namespace pw::test {

class ScriptedUi : public HeadlessUserInterface {
 public:
  std::vector<std::string> messages;   // Show_Message texts
  std::vector<std::string> questions;  // Ask_OkCancel and A_MESSBOX texts
  std::vector<FileDialogRequest> dialogs;
  std::deque<bool> answers;                                  // next answers; OK when none is left
  std::deque<std::optional<std::filesystem::path>> choices;  // next dialog results; cancel when none is left

  void openMessageBox(const std::string& text) override { messages.push_back(text); }
  bool openQuestion(const std::string& text) override {
    questions.push_back(text);
    if (answers.empty()) return true;
    bool a = answers.front();
    answers.pop_front();
    return a;
  }
  std::optional<std::filesystem::path> openFileDialog(const FileDialogRequest& request) override {
    dialogs.push_back(request);
    if (choices.empty()) return std::nullopt;
    auto c = choices.front();
    choices.pop_front();
    return c;
  }
};

}  // namespace pw::test
