#pragma once
// A session for the device commands (backup, restore): the instrument behind a named MIDI port, or the virtual
// instrument inside the program ("--port virtual"), a real-time event loop, and a user interface that writes to
// the terminal and answers questions without a person: a few retries of an incomplete item, then cancel.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "cli/midi_systems.h"
#include "session/session.h"

namespace pw::cli {

class DeviceSession {
 public:
  // Opens the ports named `port` (both directions) and starts a session whose bank caches live in a private
  // folder, so the application's own caches are not touched. Throws Failure, with the ports there are, when the
  // name names none.
  DeviceSession(const std::string& port, std::ostream& err);
  ~DeviceSession();

  Session& session() { return *session_; }
  // Runs the event loop until `done` says so or `limit` passes; false on time-out.
  bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);
  void runFor(std::chrono::milliseconds time);
  // A progress line on a terminal: rewritten in place, ended by finishProgress().
  void progress(const std::string& text);
  void finishProgress();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
  std::unique_ptr<Session> session_;
  std::ostream& err_;
  bool terminal_ = false;
  std::size_t lastLength_ = 0;
};

}  // namespace pw::cli
