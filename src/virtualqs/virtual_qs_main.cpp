// patchwright-virtual-qs: the virtual QS on MIDI ports of its own, for Patchwright or any other MIDI software.

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "core/util/atomic_file.h"
#include "core/util/event_loop.h"
#include "core/util/install_layout.h"
#include "core/util/version.h"
#include "midi/rtmidi/rtmidi_port_service.h"
#include "virtualqs/command_line.h"
#include "virtualqs/virtual_qs.h"

namespace {

// Written by the signal handler and polled by the loop. A volatile sig_atomic_t is what a handler
// may write.
volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int) { stopRequested = 1; }

// SIGINT and SIGTERM only raise the flag, so the loop ends and the orderly shutdown in main still
// runs.
void catchStopSignals() {
  struct sigaction action {};
  action.sa_handler = requestStop;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

// Automatic lets RtMidi choose the API.
pw::RtMidiPortService::Api apiOf(pw::VirtualQsCommandLine::Backend backend) {
  switch (backend) {
    case pw::VirtualQsCommandLine::Backend::Alsa: return pw::RtMidiPortService::Api::Alsa;
    case pw::VirtualQsCommandLine::Backend::Jack: return pw::RtMidiPortService::Api::Jack;
    case pw::VirtualQsCommandLine::Backend::Automatic: break;
  }
  return pw::RtMidiPortService::Api::Automatic;
}

// SysEx arrives whole; other messages are rebuilt from their status and data bytes.
pw::Bytes bytesOf(const pw::MidiMessage& m) {
  return m.isSysEx() ? m.sysex : pw::shortMessageBytes(m.status, m.data1, m.data2);
}

// Time is printed in milliseconds with three decimals, e.g. 1500 µs prints as 1.500 ms. Output is
// flushed so lines appear at once when piped.
void printEntry(const pw::VirtualQsLogEntry& e) {
  std::printf("%10.3f ms %s %s : %s\n", static_cast<double>(e.at.count()) / 1000.0,
              e.direction == pw::VirtualQsLogEntry::Direction::In ? "in " : "out", pw::hexSpaced(e.message).c_str(),
              e.note.c_str());
  std::fflush(stdout);
}

// Remembers the last image written or loaded, so the repeating save writes only when the memory
// changed.
class StateKeeper {
 public:
  StateKeeper(const pw::VirtualQs& qs, std::filesystem::path file) : qs_(qs), file_(std::move(file)) {}
  void markSaved(pw::Bytes image) { saved_ = std::move(image); }
  // Writes the memory when it changed since the last write; a failure is told and tried again next time.
  bool saveIfChanged() {
    // With no state file there is nothing to keep, and this counts as success.
    if (file_.empty()) return true;
    pw::Bytes image = qs_.saveState();
    if (image == saved_) return true;
    if (const pw::FileStatus result = pw::writeFileAtomically(file_, image); !result) {
      std::cerr << "patchwright-virtual-qs: " << result.reason << '\n';
      return false;
    }
    saved_ = std::move(image);
    return true;
  }

 private:
  const pw::VirtualQs& qs_;
  std::filesystem::path file_;
  pw::Bytes saved_;
};

}  // namespace

// Exit codes: 2 for a bad command line, 1 for a refused state file, no MIDI API, unopenable ports
// or a failed final save, and 0 otherwise.
int main(int argc, char** argv) {
  std::string error;
  const auto line = pw::Parse_VirtualQsCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!line) {
    std::cerr << "patchwright-virtual-qs: " << error << "\n" << pw::VirtualQsUsage();
    return 2;
  }
  if (line->help) {
    std::cout << pw::VirtualQsUsage();
    return 0;
  }
  if (line->version) {
    std::cout << "patchwright-virtual-qs " << pw::programVersion() << '\n';
    return 0;
  }

  pw::VirtualQsOptions options = line->options;
  // With no folder given on the command line, the installed factory data folder is used.
  if (options.factoryDataDir.empty()) options.factoryDataDir = pw::factoryDataFolder();

  pw::EventLoop loop;
  pw::VirtualQs qs(loop, options);
  if (!qs.namesProblem().empty())
    std::cerr << "patchwright-virtual-qs: preset banks keep the default names: " << qs.namesProblem() << '\n';

  StateKeeper keeper(qs, line->stateFile);
  // A missing file is not an error: the memory starts from defaults, and the first save writes the
  // file.
  if (!line->stateFile.empty() && std::filesystem::exists(line->stateFile)) {
    const auto image = pw::readWholeFile(line->stateFile);
    // The reason given when the file cannot be read at all; a refused image replaces it with
    // loadState's own reason.
    std::string why = "it cannot be read";
    if (!image || !qs.loadState(*image, &why)) {
      // Refused rather than replaced: the file may be someone's only copy.
      std::cerr << "patchwright-virtual-qs: " << line->stateFile << " is not a state file: " << why << '\n';
      return 1;
    }
    // The file's bytes count as saved, so an unchanged memory is not rewritten. If the rebuilt
    // image differs, e.g. its blocks were in another order, the first save rewrites it.
    keeper.markSaved(*image);
  }

  pw::RtMidiPortService service({.api = apiOf(line->backend), .clientName = line->name});
  if (service.activeApi() == pw::RtMidiPortService::Api::None) {
    std::cerr << "patchwright-virtual-qs: " << service.problem() << '\n';
    return 1;
  }
  // The wake-up only posts work to the loop, so pending input is drained, and the virtual QS
  // driven, on the loop's thread.
  service.setWakeUp([&] { loop.post([&] { service.drainPending(); }); });

  std::unique_ptr<pw::MidiInputPort> input;
  std::unique_ptr<pw::MidiOutputPort> output;
  // A failure opening either port ends the program with 1.
  try {
    output = service.openVirtualOutput(
        "out", [](const std::string& text) { std::cerr << "patchwright-virtual-qs: output: " << text << '\n'; });
    input = service.openVirtualInput(
        "in",
        {.message = [&](pw::MidiMessage m) { qs.receive(bytesOf(m)); },
         .error = [](const std::string& text) { std::cerr << "patchwright-virtual-qs: input: " << text << '\n'; }});
  } catch (const pw::PortFailure& failure) {
    std::cerr << "patchwright-virtual-qs: cannot open the MIDI ports: " << failure.what() << '\n';
    return 1;
  }
  // Replies are sent through the virtual output port.
  qs.connect([&](pw::ByteView message) { output->send(message); });
  if (line->verbose) qs.setLogSink(printEntry);

  catchStopSignals();
  // Every two seconds, the memory is written if it changed.
  loop.startRepeating(std::chrono::seconds(2), [&] { keeper.saveIfChanged(); });
  std::cout << "patchwright-virtual-qs: \"" << line->name << "\" ready on "
            << (service.activeApi() == pw::RtMidiPortService::Api::Jack ? "JACK" : "ALSA")
            << ", ports \"in\" and \"out\"" << (options.wireSpeed ? ", at MIDI wire speed" : "") << std::endl;

  // Runs until a stop signal clears the condition.
  loop.run([] { return stopRequested == 0; }, pw::Milliseconds{50});

  // Stop in order: nothing more arrives, nothing more leaves, then the memory is kept.
  qs.connect({});
  input.reset();
  output.reset();
  // A last write after the ports are closed; its result decides the exit code.
  const bool saved = keeper.saveIfChanged();
  std::cout << "patchwright-virtual-qs: stopped" << std::endl;
  return saved ? 0 : 1;
}
