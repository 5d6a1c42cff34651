#pragma once
// For the start-up benchmark: the process's peak memory and processor time at a moment of the start-up, printed
// as one line ("shown maxrss_kib=N cpu_ms=T" when the first window has been painted, "ready maxrss_kib=N cpu_ms=T
// midi=..." when the whole start-up has run). Shared by Patchwright and the bare comparison window.

#include <sys/resource.h>
#include <time.h>

#include <QString>
#include <cstdio>

namespace pw::gui {

inline void printStartupFigure(const char* moment, const QString& detail = {}) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  timespec cpu{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
  std::printf("%s maxrss_kib=%ld cpu_ms=%.1f%s%s\n", moment, usage.ru_maxrss, cpu.tv_sec * 1e3 + cpu.tv_nsec / 1e6,
              detail.isEmpty() ? "" : " ", qPrintable(detail));
  std::fflush(stdout);
}

}  // namespace pw::gui
