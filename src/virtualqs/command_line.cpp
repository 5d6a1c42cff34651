/*
 * Turns the virtual instrument's argument list into a VirtualQsCommandLine and supplies its usage
 * text. Arguments are read left to right: a flag sets its field, an option takes the next argument
 * as its value, and numeric options are range-checked. The first problem stops the parse, leaves
 * the reason in the caller's error string and returns nothing; later arguments are not read. A
 * repeated option overwrites its earlier value.
 */
#include "virtualqs/command_line.h"

#include <charconv>

namespace pw {

namespace {

// Accepts only whole decimal text within lowest..highest. For 0..16, "12" gives 12, while "12x"
// (text left over), "" and "17" give nothing. from_chars also refuses a leading plus sign or
// spaces.
std::optional<int> numberIn(const std::string& text, int lowest, int highest) {
  int value = 0;
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (problem != std::errc{} || end != text.data() + text.size() || value < lowest || value > highest)
    return std::nullopt;
  return value;
}

}  // namespace

std::string VirtualQsUsage() {
  return "Usage: patchwright-virtual-qs [OPTION]...\n"
         "A virtual QS instrument with the MIDI ports \"in\" and \"out\" under the client name NAME (default\n"
         "\"Virtual QS\"; JACK numbers further clients of one name NAME-01, NAME-02, ...). Runs until interrupted.\n"
         "\n"
         "Options:\n"
         "  --jack, --alsa      the MIDI system (default: the ALSA sequencer, else a running JACK server)\n"
         "  --name NAME         the MIDI client name of the ports\n"
         "  --model N           0 QS7/QS8/QSR, 1 QS6.x, 2 QS6, 3 QuadraSynth/QS+Piano, 4 S4 Plus (default 0)\n"
         "  --wire-speed        take as long as a MIDI cable (320 microseconds a byte)\n"
         "  --state FILE        keep the user memory in FILE (a 79479-byte dump-all image) between runs\n"
         "  --channel N         the instrument's MIDI channel 1..16 for bank select and program change (default 1)\n"
         "  --drop-every N      do not send every N-th reply\n"
         "  --truncate-every N  cut every N-th reply short by --truncate-by bytes (default 1)\n"
         "  --delay-ms N        send every reply N milliseconds late\n"
         "  --data DIR          the folder with the factory name tables (models/...; default: the installed one)\n"
         "  --verbose           print every message received and sent\n"
         "  -h, --help          show this help and exit\n"
         "  --version           show the version and exit\n";
}

std::optional<VirtualQsCommandLine> Parse_VirtualQsCommandLine(const std::vector<std::string>& arguments,
                                                               std::string& error) {
  VirtualQsCommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    // Consumes the next argument by advancing i, so the loop's own ++i then steps past the value.
    // With no next argument it records the error instead.
    const auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= arguments.size()) {
        error = arg + " needs a value";
        return std::nullopt;
      }
      return arguments[++i];
    };
    // Either step can fail. A missing value keeps value()'s message; a value that does not parse
    // or is out of range gets the range message.
    const auto number = [&](int lowest, int highest) -> std::optional<int> {
      const auto text = value();
      if (!text) return std::nullopt;
      const auto n = numberIn(*text, lowest, highest);
      if (!n) error = arg + " takes a number from " + std::to_string(lowest) + " to " + std::to_string(highest);
      return n;
    };

    if (arg == "--jack") {
      line.backend = VirtualQsCommandLine::Backend::Jack;
    } else if (arg == "--alsa") {
      line.backend = VirtualQsCommandLine::Backend::Alsa;
    } else if (arg == "--wire-speed") {
      line.options.wireSpeed = true;
    } else if (arg == "--verbose") {
      line.verbose = true;
    } else if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (arg == "--version") {
      line.version = true;
    } else if (arg == "--name") {
      const auto text = value();
      if (!text) return std::nullopt;
      // An empty name is refused here, whereas an empty --state or --data path is stored as given.
      if (text->empty()) {
        error = "--name needs a name";
        return std::nullopt;
      }
      line.name = *text;
    } else if (arg == "--state") {
      const auto text = value();
      if (!text) return std::nullopt;
      line.stateFile = *text;
    } else if (arg == "--data") {
      const auto text = value();
      if (!text) return std::nullopt;
      line.options.factoryDataDir = *text;
    } else if (arg == "--model") {
      const auto n = number(0, 4);
      if (!n) return std::nullopt;
      line.options.model = *n;
    } else if (arg == "--channel") {
      const auto n = number(1, 16);
      if (!n) return std::nullopt;
      // Channels are typed 1..16 but stored 0..15, so --channel 1 stores 0.
      line.options.globalChannel = *n - 1;
    } else if (arg == "--drop-every") {
      // 0 switches the fault off, because ReplyFaults only acts on counts above 0.
      const auto n = number(0, 1000000);
      if (!n) return std::nullopt;
      line.options.faults.dropEvery = *n;
    } else if (arg == "--truncate-every") {
      const auto n = number(0, 1000000);
      if (!n) return std::nullopt;
      line.options.faults.truncateEvery = *n;
    } else if (arg == "--truncate-by") {
      // The cut starts at 1. ReplyFaults further limits it so that at least the first byte and the
      // closing F7 remain.
      const auto n = number(1, 100000);
      if (!n) return std::nullopt;
      line.options.faults.truncateBy = static_cast<std::size_t>(*n);
    } else if (arg == "--delay-ms") {
      const auto n = number(0, 600000);
      if (!n) return std::nullopt;
      line.options.faults.delay = Milliseconds{*n};
    } else {
      // Anything else ends the parse, including a stray word or a value placed without its option.
      error = "unknown argument: " + arg;
      return std::nullopt;
    }
  }
  return line;
}

}  // namespace pw
