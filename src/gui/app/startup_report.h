#pragma once
// For the start-up benchmark: once the given window has been painted for the first time, print the process's
// peak memory and end the program. Shared by Patchwright and the bare comparison window.

#include <sys/resource.h>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace pw::gui {

class StartupReport final : public QObject {
 public:
  explicit StartupReport(QWidget* window) : QObject(window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !reported_) {
      reported_ = true;
      // After this paint has been handled: the window is on the screen.
      QTimer::singleShot(0, this, [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("shown maxrss_kib=%ld\n", usage.ru_maxrss);
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool reported_ = false;
};

}  // namespace pw::gui
