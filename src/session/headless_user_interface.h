#pragma once
// A user interface with no person at hand: the command line, benchmarks, fuzzing and tests. Nothing is shown, no
// file is chosen, the model is the first one and a question is answered OK; a user overrides what it cares about.

#include "session/user_interface.h"

namespace pw {

class HeadlessUserInterface : public UserInterface {
 public:
  void Set_Status(const std::string&) override {}
  void Set_DeviceState(const std::string&) override {}
  void Show_ByteDump(ByteView) override {}
  void Notify(CoreEvent) override {}

 protected:
  void openMessageBox(const std::string&) override {}
  bool openQuestion(const std::string&) override { return true; }
  int openModelBox() override { return 0; }
  std::optional<std::filesystem::path> openFileDialog(const FileDialogRequest&) override { return std::nullopt; }
};

}  // namespace pw
