// Start-up of the window application: the time from starting the process until its main window has been
// painted, and the process's peak memory then, for Patchwright and for a bare Qt Widgets window side by side;
// then, for Patchwright, until its whole start-up has run (ports open, the global data asked for).
//
// Both run on the offscreen platform in a throw-away home, several times; medians are printed. No JACK server is
// reachable in those runs: a JACK client maps the server's shared memory (about 100 MB), which would make the
// peak figure say nothing about the program. The JACK connection's own cost is measured apart, against the
// server of the environment when one runs.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int Runs = 11;

// One line the program printed: "shown maxrss_kib=N cpu_ms=T" or "ready maxrss_kib=N cpu_ms=T midi=...".
struct Moment {
  double milliseconds = 0;  // from the start of the process, on the wall clock
  double cpuMs = 0;         // the process's own processor time: steady on a busy machine
  long maxrssKib = 0;
  std::string midi;
};

struct Run {
  std::optional<Moment> shown;
  std::optional<Moment> ready;
};

enum class Jack { Unreachable, AsTheEnvironmentHasIt };

std::string field(const std::string& line, const std::string& name) {
  const std::size_t at = line.find(" " + name + "=");
  if (at == std::string::npos) {
    return {};
  }
  const std::size_t from = at + name.size() + 2;
  return line.substr(from, line.find(' ', from) - from);
}

std::optional<Moment> momentOf(const std::string& line, const char* name, double milliseconds) {
  if (line.rfind(name, 0) != 0) {
    return std::nullopt;
  }
  return Moment{.milliseconds = milliseconds,
                .cpuMs = std::strtod(field(line, "cpu_ms").c_str(), nullptr),
                .maxrssKib = std::strtol(field(line, "maxrss_kib").c_str(), nullptr, 10),
                .midi = field(line, "midi")};
}

Run runOnce(const char* program, Jack jack) {
  int out[2];
  if (pipe(out) != 0) {
    return {};
  }
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    const int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, STDERR_FILENO);
    if (jack == Jack::Unreachable) {
      // A server name nobody serves, and no server started on demand.
      setenv("JACK_DEFAULT_SERVER", ("pw-startup-bench-none-" + std::to_string(getpid())).c_str(), 1);
      setenv("JACK_NO_START_SERVER", "1", 1);
    }
    execl(program, program, "--startup-report", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  Run run;
  std::string pending;
  char buffer[256];
  for (;;) {
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) {
      break;
    }
    const double elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    pending.append(buffer, static_cast<std::size_t>(n));
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
      const std::string line = pending.substr(0, end);
      pending.erase(0, end + 1);
      if (auto shown = momentOf(line, "shown", elapsed)) run.shown = shown;
      if (auto ready = momentOf(line, "ready", elapsed)) run.ready = ready;
    }
  }
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return run;
}

struct Figure {
  double medianMs = 0;
  double medianCpuMs = 0;
  long maxrssKib = 0;
  std::string midi;
};

struct Summary {
  Figure shown;
  Figure ready;
  int failures = 0;
};

template <typename Value>
double median(std::vector<Moment> moments, Value value) {
  std::sort(moments.begin(), moments.end(), [&](const Moment& a, const Moment& b) { return value(a) < value(b); });
  return value(moments[moments.size() / 2]);
}

void add(const std::vector<Moment>& moments, Figure& figure) {
  if (moments.empty()) {
    return;
  }
  figure.medianMs = median(moments, [](const Moment& m) { return m.milliseconds; });
  figure.medianCpuMs = median(moments, [](const Moment& m) { return m.cpuMs; });
  figure.midi = moments.front().midi;
  for (const Moment& m : moments) {
    figure.maxrssKib = std::max(figure.maxrssKib, m.maxrssKib);
  }
}

struct Subject {
  const char* program;
  Jack jack;
};

// Round by round, one run of each subject: a machine that gets busier or quieter meanwhile weighs on all alike.
std::vector<Summary> measure(const std::vector<Subject>& subjects, int runs) {
  std::vector<Summary> summaries(subjects.size());
  std::vector<std::vector<Moment>> shown(subjects.size());
  std::vector<std::vector<Moment>> ready(subjects.size());
  for (const Subject& subject : subjects) {
    runOnce(subject.program, subject.jack);  // warms the file cache; not counted
  }
  for (int i = 0; i < runs; ++i) {
    for (std::size_t s = 0; s < subjects.size(); ++s) {
      const Run run = runOnce(subjects[s].program, subjects[s].jack);
      if (!run.shown) {
        ++summaries[s].failures;
        continue;
      }
      shown[s].push_back(*run.shown);
      if (run.ready) ready[s].push_back(*run.ready);
    }
  }
  for (std::size_t s = 0; s < subjects.size(); ++s) {
    add(shown[s], summaries[s].shown);
    add(ready[s], summaries[s].ready);
  }
  return summaries;
}

double mib(long kib) { return kib / 1024.0; }

void print(const std::string& name, const Figure& f, bool failures) {
  std::printf("  %-30s %8.1f ms %8.1f ms %8.1f MiB%s\n", name.c_str(), f.medianMs, f.medianCpuMs, mib(f.maxrssKib),
              failures ? "  (some runs failed)" : "");
}

}  // namespace

int main() {
  // A home of its own: a settings file as after the first run, so no model box waits for an answer.
  const std::filesystem::path home =
      std::filesystem::temp_directory_path() / ("pw-startup-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(home / "config" / "patchwright");
  std::filesystem::create_directories(home / "data");
  std::filesystem::create_directories(home / "run");
  std::filesystem::permissions(home / "run", std::filesystem::perms::owner_all);
  {
    std::ofstream settings(home / "config" / "patchwright" / "patchwright.ini", std::ios::binary);
    settings
        << "[Patchwright]\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\nfalse\r\nfalse\r\nfalse\r\n0\r\n20\r\n50\r\n10\r\n10\r\n0"
           "\r\n0\r\n\r\n";
  }
  setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
  setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", (home / "run").c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);

  std::printf("Start-up on the offscreen platform, no JACK server reachable, median of %d runs each\n", Runs);
  std::printf("  %-30s %11s %11s %12s\n", "", "wall clock", "processor", "peak memory");
  std::printf(" to the main window painted\n");
  const std::vector<Summary> measured = measure({{PW_BARE_WINDOW_PROGRAM, Jack::Unreachable},
                                                 {PW_PATCHWRIGHT_PROGRAM, Jack::Unreachable},
                                                 {PW_PATCHWRIGHT_PROGRAM, Jack::AsTheEnvironmentHasIt}},
                                                Runs);
  const Summary& bare = measured[0];
  const Summary& patchwright = measured[1];
  const Summary& withJack = measured[2];
  print("bare Qt Widgets window", bare.shown, bare.failures != 0);
  print("Patchwright", patchwright.shown, patchwright.failures != 0);
  if (bare.shown.medianMs > 0 && bare.shown.medianCpuMs > 0 && bare.shown.maxrssKib > 0) {
    std::printf("  %-30s %10.2fx %10.2fx %11.2fx\n", "Patchwright / bare",
                patchwright.shown.medianMs / bare.shown.medianMs,
                patchwright.shown.medianCpuMs / bare.shown.medianCpuMs,
                double(patchwright.shown.maxrssKib) / double(bare.shown.maxrssKib));
  }
  std::printf(" to the whole start-up run (ports open, the global data asked for)\n");
  print("Patchwright, real MIDI: " + patchwright.ready.midi, patchwright.ready, false);

  // The JACK connection: the same start-up with the environment's JACK server, when there is one.
  if (withJack.ready.midi != "JACK") {
    std::printf("The JACK connection: not measured, no JACK server answers here (real MIDI: %s).\n",
                withJack.ready.midi.c_str());
  } else {
    std::printf("With the environment's JACK server\n");
    print("Patchwright painted", withJack.shown, withJack.failures != 0);
    print("Patchwright, start-up run", withJack.ready, false);
    std::printf("  %-30s %+8.1f ms %+8.1f ms %+8.1f MiB\n", "the JACK connection's own cost",
                withJack.ready.medianMs - patchwright.ready.medianMs,
                withJack.ready.medianCpuMs - patchwright.ready.medianCpuMs,
                mib(withJack.ready.maxrssKib - patchwright.ready.maxrssKib));
  }

  std::error_code ignored;
  std::filesystem::remove_all(home, ignored);
  return patchwright.failures == Runs || bare.failures == Runs ? 1 : 0;
}
