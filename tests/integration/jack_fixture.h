#pragma once
// What every test over a real JACK server needs: the server (started when none runs, else the test is skipped
// with the reason, or fails under PW_REQUIRE_JACK=1), port services with client names of their own, and a pump
// that hands the services' received data to their handlers on the test's thread, as the application's event loop
// does.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "midi/rtmidi/rtmidi_port_service.h"

namespace pw::test {

struct JackServerState {
  bool answers = false;
  std::string reason;  // why not, when it does not
};

// Once per process: runs scripts/start-jack.
const JackServerState& jackServer();

class JackFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A JACK port service whose client name is unique to this process and `role`.
  RtMidiPortService& service(const std::string& role);
  std::string clientName(const std::string& role) const;
  // Index of `portName` of the client of `role` in `list`, or -1.
  int entryOf(const std::vector<std::string>& list, const std::string& role, const std::string& portName) const;

  // Hands everything received to the handlers until `done` holds or `limit` has passed; returns `done()`.
  bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(30));

 private:
  std::vector<std::unique_ptr<RtMidiPortService>> services_;
  std::mutex mutex_;
  std::condition_variable woken_;
  bool wakeUp_ = false;
};

}  // namespace pw::test
