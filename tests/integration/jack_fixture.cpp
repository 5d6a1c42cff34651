/*
 * Starts or finds the JACK server once per process through a script, and decides for each test
 * whether it runs, is skipped or fails. Port services are handed out under client names built from
 * the process id and a role. Each service's wake-up sets a flag under the mutex and notifies the
 * condition variable. pumpUntil drains every service, checks its condition and then sleeps on that
 * flag until the next wake-up or the deadline. TearDown drops all services.
 */
#include "jack_fixture.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace pw::test {

namespace {

JackServerState startServer() {
  JackServerState state;
  std::string output;
  // Merging the script's error output into the pipe makes its complaints available as the reason.
  FILE* script = popen(PW_START_JACK_SCRIPT " 2>&1", "r");
  if (script == nullptr) {
    state.reason = "scripts/start-jack could not be run";
    return state;
  }
  std::array<char, 256> chunk{};
  while (fgets(chunk.data(), static_cast<int>(chunk.size()), script) != nullptr) {
    output += chunk.data();
  }
  const int status = pclose(script);
  // Only an exit status of 0 from the script counts as a running server.
  state.answers = status == 0;
  // Trailing newlines and spaces are trimmed so the reason fits on one line of a skip or failure
  // message.
  while (!output.empty() && (output.back() == '\n' || output.back() == ' ')) {
    output.pop_back();
  }
  state.reason = output.empty() ? "scripts/start-jack failed" : output;
  return state;
}

bool jackRequired() {
  const char* value = std::getenv("PW_REQUIRE_JACK");
  return value != nullptr && std::string(value) == "1";
}

}  // namespace

const JackServerState& jackServer() {
  // The function-local static runs the script only on the first call; every later test reuses the
  // same result.
  static const JackServerState state = startServer();
  return state;
}

void JackFixture::SetUp() {
  const JackServerState& server = jackServer();
  if (!server.answers) {
    if (jackRequired()) {
      // FAIL returns from SetUp, so a required-but-missing server fails the test instead of
      // reaching the skip below.
      FAIL() << "PW_REQUIRE_JACK=1 but no JACK server: " << server.reason;
    }
    GTEST_SKIP() << "no JACK server: " << server.reason;
  }
}

void JackFixture::TearDown() { services_.clear(); }

std::string JackFixture::clientName(const std::string& role) const {
  // For example, pid 4242 and role "vqs" give "pw-test-4242-vqs"; the same role always yields the
  // same name within one process.
  return "pw-test-" + std::to_string(getpid()) + "-" + role;
}

RtMidiPortService& JackFixture::service(const std::string& role) {
  RtMidiPortService::Options options;
  options.api = RtMidiPortService::Api::Jack;
  options.clientName = clientName(role);
  services_.push_back(std::make_unique<RtMidiPortService>(options));
  services_.back()->setWakeUp([this] {
    {
      std::lock_guard lock(mutex_);
      wakeUp_ = true;
    }
    woken_.notify_one();
  });
  return *services_.back();
}

int JackFixture::entryOf(const std::vector<std::string>& list, const std::string& role,
                         const std::string& portName) const {
  const std::string client = clientName(role);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string& name = list[i];
    // The name must begin with the client name and end with ":" plus the port name, e.g.
    // "pw-test-4242-vqs:in" for "in". The size check keeps the start of the compare inside the
    // string.
    if (name.rfind(client, 0) == 0 && name.size() > portName.size() &&
        name.compare(name.size() - portName.size() - 1, std::string::npos, ":" + portName) == 0) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

bool JackFixture::pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    for (const auto& service : services_) {
      service->drainPending();
    }
    if (done()) {
      return true;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      return false;
    }
    std::unique_lock lock(mutex_);
    // The predicate catches a wake-up that came before the wait began, and resetting the flag
    // means the next wait needs a fresh one.
    woken_.wait_until(lock, deadline, [this] { return wakeUp_; });
    wakeUp_ = false;
  }
}

}  // namespace pw::test
