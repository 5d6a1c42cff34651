/*
 * Opens a MIDI session for command-line work, on a named port or on the in-process virtual
 * instrument. It owns the event loop, a temporary per-process settings folder, the port service, a
 * terminal UI and the Session. The constructor picks the port service, builds the UI and Session,
 * opens both QS ports and throws Failure if either stays closed. runUntil and runFor drive the
 * loop in 5 ms steps. progress rewrites one terminal line and finishProgress ends it.
 */
#include "cli/device_session.h"

#include <unistd.h>

#include <optional>
#include <system_error>

#include "cli/cli_command.h"
#include "session/headless_user_interface.h"
#include "midi/in_process_port_service.h"
#include "core/util/event_loop.h"
#include "virtualqs/virtual_qs.h"

namespace pw::cli {

namespace {

class TerminalUi final : public HeadlessUserInterface {
 public:
  TerminalUi(std::ostream& err, std::function<void(CoreEvent)> onEvent) : err_(err), onEvent_(std::move(onEvent)) {}

  void openMessageBox(const std::string& text) override { err_ << oneLine(text) << '\n'; }
  // retries_ starts at 3 and is never reset. The first three questions in a session answer yes,
  // and every later one answers no.
  bool openQuestion(const std::string& text) override {
    // Without a person to ask, an incomplete item is asked for again a few times, then the work is given up.
    const bool again = retries_ > 0;
    if (again) --retries_;
    err_ << oneLine(text) << (again ? " - trying again" : " - giving up") << '\n';
    return again;
  }
  void Notify(CoreEvent event) override {
    if (onEvent_) onEvent_(event);
  }

 private:
  static std::string oneLine(std::string text) {
    for (char& c : text)
      if (c == '\r' || c == '\n') c = ' ';
    return text;
  }
  std::ostream& err_;
  std::function<void(CoreEvent)> onEvent_;
  int retries_ = 3;
};

}  // namespace

struct DeviceSession::Parts {
  EventLoop loop;
  std::filesystem::path folder;
  std::unique_ptr<VirtualQs> virtualQs;
  std::unique_ptr<InProcessPortService> virtualPorts;
  std::unique_ptr<MidiSystems> systems;
  PortService* ports = nullptr;
  std::unique_ptr<TerminalUi> ui;
};

DeviceSession::DeviceSession(const std::string& port, std::ostream& err)
    : parts_(std::make_unique<Parts>()), err_(err), terminal_(::isatty(STDERR_FILENO) == 1) {
  Parts& p = *parts_;
  std::error_code ec;
  // The process id keeps concurrent runs out of each other's settings; errors are ignored through
  // ec.
  p.folder = std::filesystem::temp_directory_path(ec) / ("patchwright-cli-" + std::to_string(::getpid()));
  std::filesystem::create_directories(p.folder, ec);
  MidiSystems::Found found;
  if (port == VirtualPortName) {
    p.virtualQs = std::make_unique<VirtualQs>(p.loop, VirtualQsOptions{.wireSpeed = true});
    p.virtualPorts = std::make_unique<InProcessPortService>(*p.virtualQs, p.loop);
    found = {.service = p.virtualPorts.get(), .input = 0, .output = 1};
  } else {
    p.systems = std::make_unique<MidiSystems>();
    const std::optional<MidiSystems::Found> named = p.systems->find(port);
    if (!named) {
      std::string ports = p.systems->listing();
      ports.pop_back();
      throw Failure("no single MIDI input and output are named '" + port + "'. The ports are:\n" + ports);
    }
    found = *named;
    p.systems->drainThrough(p.loop);
  }
  p.ports = found.service;
  // session_ is null until the Session below is assigned, so events raised while it is being built
  // are ignored.
  p.ui = std::make_unique<TerminalUi>(err, [this](CoreEvent event) {
    if (!session_) return;
    if (event == CoreEvent::PoolProgress) {
      const ReceivePool& pool = session_->pool();
      const char* what = pool.PoolKind == PoolMixes ? "mixes" : pool.PoolKind == PoolEffects ? "effects" : "programs";
      // Shown one-based: progress 0 with a maximum of 127 reads "1/128".
      progress(std::string("receiving ") + what + " " + std::to_string(pool.progress() + 1) + "/" +
               std::to_string(pool.progressMaximum() + 1));
    } else if (event == CoreEvent::TransmitProgress && !session_->bankTransmit().status().empty()) {
      progress(session_->bankTransmit().status());
    }
  });
  session_ = std::make_unique<Session>(
      *p.ports, p.loop, *p.ui,
      SessionPaths{.settingsFile = p.folder / "patchwright.ini", .dataFolder = p.folder, .factoryData = {}});
  session_->link().Fill_DeviceLists();
  // Binds the input and output indexes from the port lookup or the virtual pair 0 and 1. This must
  // happen before the ports are enabled and opened.
  session_->link().Choose_Device(PortRole::QsInput, found.input);
  session_->link().Choose_Device(PortRole::QsOutput, found.output);
  MidiLinkState& link = session_->state().Link;
  link.MidiInQsEnabled = true;
  link.MidiOutQsEnabled = true;
  session_->link().Open_Ports();
  // A port that goes away in the middle of the work ends it instead of leaving it waiting.
  session_->link().Watch_Devices();
  if (!session_->link().IsOpen(PortRole::QsInput) || !session_->link().IsOpen(PortRole::QsOutput))
    throw Failure("the MIDI ports of '" + port + "' cannot be opened");
}

DeviceSession::~DeviceSession() {
  if (session_) session_->link().Close_Ports();
  // The Session is destroyed explicitly before parts_, because it refers to the loop, the ports
  // and the UI held there.
  session_.reset();
  std::error_code ec;
  std::filesystem::remove_all(parts_->folder, ec);
}

bool DeviceSession::runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  // Checked once before the loop, so a condition that is already true needs no loop run. The final
  // done() also catches completion that came on the last step at the deadline.
  bool finished = done();
  parts_->loop.run(
      [&] {
        finished = done();
        return !finished && std::chrono::steady_clock::now() < until;
      },
      Milliseconds{5});
  return finished || done();
}

void DeviceSession::runFor(std::chrono::milliseconds time) {
  const auto until = std::chrono::steady_clock::now() + time;
  parts_->loop.run([&] { return std::chrono::steady_clock::now() < until; }, Milliseconds{5});
}

void DeviceSession::progress(const std::string& text) {
  // Nothing is drawn when stderr is not a terminal, so redirected output gets no carriage-return
  // lines.
  if (!terminal_) return;
  err_ << '\r' << text;
  // Blanks cover what is left of a longer earlier line: after 20 characters, a 15-character text
  // adds 5 spaces.
  if (text.size() < lastLength_) err_ << std::string(lastLength_ - text.size(), ' ');
  err_.flush();
  lastLength_ = text.size();
}

void DeviceSession::finishProgress() {
  // Ends the line only if a progress text was drawn, then resets so the next progress starts
  // fresh.
  if (terminal_ && lastLength_ > 0) err_ << '\n';
  lastLength_ = 0;
}

}  // namespace pw::cli
