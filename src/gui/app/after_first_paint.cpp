/*
 * A helper object parented to the window runs the action once: shortly after the first Paint
 * event, or after a second if no paint comes. Whichever trigger fires second finds the action
 * gone.
 */
#include "gui/app/after_first_paint.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace pw::gui {

namespace {

constexpr int UnpaintedWindowDelayMs = 1000;

class FirstPaintWatch final : public QObject {
 public:
  FirstPaintWatch(QWidget* window, std::function<void()> action) : QObject(window), action_(std::move(action)) {
    window->installEventFilter(this);
    QTimer::singleShot(UnpaintedWindowDelayMs, this, [this] { run(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // Once this paint has been handled.
      QTimer::singleShot(0, this, [this] { run(); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void run() {
    if (!action_) {
      return;
    }
    // Emptying action_ before running makes the later trigger return early, and deleteLater waits
    // for the event loop, so this call still finishes.
    const std::function<void()> action = std::exchange(action_, {});
    deleteLater();
    action();
  }

  std::function<void()> action_;
};

}  // namespace

void runAfterFirstPaint(QWidget* window, std::function<void()> action) {
  new FirstPaintWatch(window, std::move(action));
}

}  // namespace pw::gui
