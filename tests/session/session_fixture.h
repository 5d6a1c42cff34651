/*
 * Builds the test worlds for the session tests. SessionWorld constructs a Session on a fresh
 * temporary folder, with an InProcessPortService around whatever device it is given and a
 * RecordingUi, turns MIDI in and out on, fills the device lists and drops the events raised while
 * doing so. ScriptedSessionTest puts a ScriptedDevice behind it. A test queues the exact messages
 * it expects with device.expect, each matched message sends its scripted replies back to the
 * session, and TearDown fails the test if the script is not drained. VirtualQsSessionTest puts the
 * virtual instrument behind the same world instead.
 */
#pragma once
// A session on a manual clock, wired through the in-process port service either to a scripted fake device that
// fails the test on any message it was not told to expect, or to the virtual instrument. The user interface is a
// recording fake that answers questions from a script (OK when the script is empty).

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/sysex/catalogue.h"
#include "core/util/scheduler.h"
#include "midi/in_process_port_service.h"
#include "session/session.h"
#include "support/test_paths.h"
#include "virtualqs/virtual_qs.h"

namespace pw::test {

// Records everything the session shows or raises. Questions are answered from `answers`, in order,
// and become OK once it runs dry; the file dialog returns the same `chosenFile` every time it is
// opened.
class RecordingUi final : public UserInterface {
 public:
  void openMessageBox(const std::string& text) override {
    messages.push_back(text);
    if (whileOpen) whileOpen();
  }
  bool openQuestion(const std::string& text) override {
    questions.push_back(text);
    if (whileOpen) whileOpen();
    if (onQuestion) onQuestion(text);
    // An empty answer list means OK, so tests that do not care about a question need not script
    // it.
    if (answers.empty()) return true;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  int openModelBox() override {
    ++modelBoxes;
    if (whileOpen) whileOpen();
    return modelChoice;
  }
  std::optional<std::filesystem::path> openFileDialog(const FileDialogRequest& request) override {
    dialogs.push_back(request.title);
    if (whileOpen) whileOpen();
    return chosenFile;
  }
  void Set_Status(const std::string& text) override { statuses.push_back(text); }
  void Set_DeviceState(const std::string& text) override { deviceState = text; }
  void Show_ByteDump(ByteView bytes) override { byteDumps.emplace_back(bytes.begin(), bytes.end()); }
  void Beep() override { ++beeps; }
  void Notify(CoreEvent event) override { events.push_back(event); }

  std::string lastStatus() const { return statuses.empty() ? std::string{} : statuses.back(); }
  std::size_t count(CoreEvent event) const {
    return static_cast<std::size_t>(std::count(events.begin(), events.end(), event));
  }

  std::vector<std::string> messages;
  std::vector<std::string> questions;
  std::deque<bool> answers;
  std::function<void(const std::string&)> onQuestion;
  // Called inside each modal box or dialog, so a test can make things happen while the session is
  // waiting on the user.
  std::function<void()> whileOpen;  // runs while any box or dialog is open
  int modelChoice = 0;
  int modelBoxes = 0;
  std::vector<std::string> dialogs;
  std::optional<std::filesystem::path> chosenFile;
  std::vector<std::string> statuses;
  std::string deviceState;
  std::vector<Bytes> byteDumps;
  int beeps = 0;
  std::vector<CoreEvent> events;
};

// A device that knows only what the test told it: each expected message, in order, with the replies it gives.
// Anything else fails the test.
class ScriptedDevice final : public InProcessDevice {
 public:
  // One expected message and the replies the device sends once that message has arrived.
  struct Step {
    Bytes expect;
    std::vector<Bytes> replies;
  };

  void receive(ByteView message) override {
    const Bytes got(message.begin(), message.end());
    received.push_back(got);
    // In this mode every message is only recorded: a message that matches the next step is
    // answered, and anything else is ignored without failing or consuming the step.
    if (ignoreUnexpected) {
      if (!script.empty() && script.front().expect == got) {
        replyTo(got);
      }
      return;
    }
    if (script.empty()) {
      ADD_FAILURE() << "unexpected message to the device: " << hexList(got);
      return;
    }
    // A mismatch consumes the step without sending its replies, so the messages that follow are
    // compared against the next step.
    if (script.front().expect != got) {
      ADD_FAILURE() << "device expected " << hexList(script.front().expect) << "\n           but got " << hexList(got);
      script.pop_front();
      return;
    }
    replyTo(got);
  }
  void connect(Transmit toEditor) override { transmit_ = std::move(toEditor); }

  void expect(Bytes message, std::vector<Bytes> replies = {}) {
    script.push_back({std::move(message), std::move(replies)});
  }
  // The device sends something on its own.
  void send(const Bytes& message) {
    // Nothing is sent until connect has given the device a way back to the editor.
    if (transmit_) transmit_(message);
  }
  bool done() const { return script.empty(); }

  std::deque<Step> script;
  std::vector<Bytes> received;
  bool ignoreUnexpected = false;

 private:
  // The step is taken off the script before any reply goes out. If a reply makes the session send
  // at once, the re-entered receive then compares against the following step.
  void replyTo(const Bytes&) {
    Step step = std::move(script.front());
    script.pop_front();
    for (const Bytes& reply : step.replies) {
      send(reply);
    }
  }
  Transmit transmit_;
};

// A program dump with opcode, number and a recognisable data pattern.
inline Bytes programDump(Byte opcode, Byte number, Byte fill = 0x11) {
  // Dump builders readdressed to the given opcode and number, each with a fill byte written at a
  // fixed offset (200, 120 or 60) so tests can tell them apart; mixDump always uses opcode 0x0E.
  Bytes dump = DefaultProgramDump();
  dump = readdress(dump, opcode, number);
  dump[200] = fill;
  return dump;
}
inline Bytes mixDump(Byte number, Byte fill = 0x22) {
  Bytes dump = readdress(DefaultMixDump(), 0x0E, number);
  dump[120] = fill;
  return dump;
}
inline Bytes effectsDump(Byte opcode, Byte number, Byte fill = 0x33) {
  Bytes dump = readdress(DefaultEffectsDump(), opcode, number);
  dump[60] = fill;
  return dump;
}

struct SessionWorld {
  // Members are built in declaration order, so the folder, ports and ui already exist when the
  // Session is constructed with them.
  SessionWorld(ManualClock& clock, InProcessDevice& device)
      : clock(clock),
        folder(freshTempDir("session")),
        ports(device, clock),
        session(ports, clock, ui,
                SessionPaths{
                    .settingsFile = folder / "patchwright.ini", .dataFolder = folder, .factoryData = sourceDataDir()}) {
    MidiLinkState& link = session.state().Link;
    link.MidiInQsEnabled = true;
    link.MidiOutQsEnabled = true;
    link.MidiOutQsDevice = 1;
    session.link().Fill_DeviceLists();
    // Clears the events raised while the lists were filled, so that tests count only their own.
    ui.events.clear();
  }

  ManualClock& clock;
  std::filesystem::path folder;
  InProcessPortService ports;
  RecordingUi ui;
  Session session;
};

class ScriptedSessionTest : public ::testing::Test {
 protected:
  // The clock and device are declared before world because world keeps references to both.
  ManualClock clock;
  ScriptedDevice device;
  SessionWorld world{clock, device};
  RecordingUi& ui = world.ui;
  Session& session = world.session;
  AppState& state = world.session.state();

  // Advancing 5 s lets every scheduled send reach the device before the check. The streamed text,
  // which reads script.front(), is only evaluated when done() fails, so the script is not empty at
  // that point.
  void TearDown() override {
    clock.advance(Milliseconds{5000});
    EXPECT_TRUE(device.done()) << "the device still waits for " << hexList(device.script.front().expect);
  }
};

class VirtualQsSessionTest : public ::testing::Test {
 protected:
  ManualClock clock;
  VirtualQs vqs{clock, VirtualQsOptions{.factoryDataDir = sourceDataDir()}};
  SessionWorld world{clock, vqs};
  RecordingUi& ui = world.ui;
  Session& session = world.session;
  AppState& state = world.session.state();
};

}  // namespace pw::test
