/*
 * Finds, opens and reads a Linux joystick device, turning its event records into axisMoved and
 * buttonChanged signals. open takes the first js* entry, in name order, that can be opened, names
 * it and watches its descriptor with a socket notifier. readEvents drains the device each time the
 * notifier fires. close undoes all of this and can be called at any time.
 */
#include "gui/performance/linux_joystick.h"

#include <fcntl.h>

#include <linux/joystick.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <cerrno>

#include <QDir>
#include <QSocketNotifier>

namespace pw::gui {

LinuxJoystick::LinuxJoystick(QObject* parent) : QObject(parent) {}

LinuxJoystick::~LinuxJoystick() { close(); }

bool LinuxJoystick::open(const QString& folder) {
  close();
  const QStringList devices = QDir(folder).entryList({QStringLiteral("js*")}, QDir::System | QDir::Files, QDir::Name);
  for (const QString& device : devices) {
    const QByteArray path = QDir(folder).filePath(device).toLocal8Bit();
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    fd_ = fd;
    char name[128] = {};
    // JSIOCGNAME returns the name's length, so a failed or empty answer falls back to the file
    // name.
    name_ = ::ioctl(fd_, JSIOCGNAME(sizeof(name)), name) > 0 ? QString::fromLocal8Bit(name) : device;
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &LinuxJoystick::readEvents);
    return true;
  }
  return false;
}

void LinuxJoystick::close() {
  delete notifier_;
  notifier_ = nullptr;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  name_.clear();
}

void LinuxJoystick::readEvents() {
  js_event event{};
  // The descriptor is non-blocking, so this loop drains every waiting record and ends on EAGAIN.
  while (fd_ >= 0) {
    const ssize_t got = ::read(fd_, &event, sizeof(event));
    if (got != static_cast<ssize_t>(sizeof(event))) {
      // Unplugged: nothing more will come from this device.
      if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) close();
      return;
    }
    // Clearing JS_EVENT_INIT lets the state records the driver sends after opening count as
    // ordinary moves, so the current positions arrive straight away.
    const auto type = static_cast<unsigned>(event.type & ~JS_EVENT_INIT);
    if (type == JS_EVENT_AXIS) {
      Q_EMIT axisMoved(event.number, event.value);
    } else if (type == JS_EVENT_BUTTON) {
      Q_EMIT buttonChanged(event.number, event.value != 0);
    }
  }
}

}  // namespace pw::gui
