// Start-up of the window application: the time from starting the process until its main window has been
// painted, and the process's peak memory then, for Patchwright and for a bare Qt Widgets window side by side.
// Both run on the offscreen platform in a throw-away home, several times; the median is printed.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int Runs = 7;

struct Run {
  double milliseconds = 0;
  long maxrssKib = 0;
  bool ok = false;
};

Run runOnce(const char* program) {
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
    execl(program, program, "--startup-report", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  std::string text;
  char buffer[256];
  Run run;
  for (;;) {
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) {
      break;
    }
    text.append(buffer, static_cast<std::size_t>(n));
    if (text.find('\n') != std::string::npos) {
      run.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      break;
    }
  }
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  const std::size_t at = text.find("maxrss_kib=");
  if (at != std::string::npos) {
    run.maxrssKib = std::strtol(text.c_str() + at + 11, nullptr, 10);
    run.ok = true;
  }
  return run;
}

struct Summary {
  double medianMs = 0;
  double bestMs = 0;
  long maxrssKib = 0;
  int failures = 0;
};

Summary measure(const char* program) {
  std::vector<double> times;
  Summary summary;
  runOnce(program);  // warms the file cache; not counted
  for (int i = 0; i < Runs; ++i) {
    const Run run = runOnce(program);
    if (!run.ok) {
      ++summary.failures;
      continue;
    }
    times.push_back(run.milliseconds);
    summary.maxrssKib = std::max(summary.maxrssKib, run.maxrssKib);
  }
  if (!times.empty()) {
    std::sort(times.begin(), times.end());
    summary.medianMs = times[times.size() / 2];
    summary.bestMs = times.front();
  }
  return summary;
}

void print(const char* name, const Summary& s) {
  std::printf("%-22s %9.1f ms median %9.1f ms best %9.1f MiB peak%s\n", name, s.medianMs, s.bestMs,
              s.maxrssKib / 1024.0, s.failures ? "  (some runs failed)" : "");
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

  std::printf("Start-up to the main window painted (offscreen platform, %d runs each):\n", Runs);
  const Summary bare = measure(PW_BARE_WINDOW_PROGRAM);
  const Summary patchwright = measure(PW_PATCHWRIGHT_PROGRAM);
  print("bare Qt Widgets window", bare);
  print("Patchwright", patchwright);
  std::printf("%-22s %+9.1f ms median %+9.1f MiB peak\n", "difference", patchwright.medianMs - bare.medianMs,
              (patchwright.maxrssKib - bare.maxrssKib) / 1024.0);

  std::error_code ignored;
  std::filesystem::remove_all(home, ignored);
  return patchwright.failures == Runs || bare.failures == Runs ? 1 : 0;
}
