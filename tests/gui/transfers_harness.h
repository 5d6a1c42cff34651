#pragma once
// What the MIDI, transfer and piano window tests share beyond the program harness: finding a window's controls by
// name and reading what the virtual instrument received.

#include <QWidget>
#include <algorithm>
#include <vector>

#include "core/program/program_name.h"
#include "gui/app/qt_user_interface.h"
#include "gui/shell/main_window.h"
#include "gui/shell/window_registry.h"
#include "gui_harness.h"
#include "session/session.h"
#include "virtualqs/virtual_qs.h"

namespace pw::gui::test {

// A control of a window by its objectName; fails the test when it is missing.
template <typename Control = QWidget>
Control* control(QWidget* window, const char* name) {
  Control* found = window == nullptr ? nullptr : window->findChild<Control*>(QString::fromLatin1(name));
  if (found == nullptr) {
    QTest::qFail(qPrintable(QStringLiteral("no control %1").arg(QString::fromLatin1(name))), __FILE__, __LINE__);
  }
  return found;
}

// Every message the instrument took in, in order, from the moment `since` entries had been logged.
inline std::vector<Bytes> receivedByInstrument(const VirtualQs& vqs, std::size_t since = 0) {
  std::vector<Bytes> messages;
  std::size_t index = 0;
  for (const VirtualQsLogEntry& entry : vqs.log()) {
    if (index++ >= since && entry.direction == VirtualQsLogEntry::Direction::In) {
      messages.push_back(entry.message);
    }
  }
  return messages;
}

// Only the channel messages (notes, controllers) among them.
inline std::vector<Bytes> channelMessagesReceived(const VirtualQs& vqs, std::size_t since = 0) {
  std::vector<Bytes> messages = receivedByInstrument(vqs, since);
  std::erase_if(messages, [](const Bytes& m) { return m.empty() || m.front() == 0xF0; });
  return messages;
}

// A default program as a user dump of slot `number`, carrying the name.
inline Bytes namedProgram(const std::string& name, int number) {
  Bytes program =
      readdress(DefaultProgramDump(), static_cast<Byte>(Opcode::UserProgramDump), static_cast<Byte>(number));
  Rename_Program(name, program);
  return program;
}
// Counts one kind of the session's notifications for as long as it lives.
class CoreEventCount {
 public:
  CoreEventCount(StartedApp& program, CoreEvent kind)
      : connection_(QObject::connect(&program.app().ui(), &QtUserInterface::coreEvent, [this, kind](CoreEvent event) {
          if (event == kind) ++count_;
        })) {}
  ~CoreEventCount() { QObject::disconnect(connection_); }
  CoreEventCount(const CoreEventCount&) = delete;
  CoreEventCount& operator=(const CoreEventCount&) = delete;
  int count() const { return count_; }

 private:
  int count_ = 0;
  QMetaObject::Connection connection_;
};

}  // namespace pw::gui::test
