#pragma once
// A PC game controller through the Linux joystick interface (/dev/input/js*): the first device found is opened
// without blocking and read whenever it has events (a socket notifier on the user-interface thread). Axes 0 and 1
// and button 1 are what the joystick window uses; axis values come as -32767..32767.

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace pw::gui {

class LinuxJoystick final : public QObject {
  Q_OBJECT
 public:
  static constexpr int AxisMinimum = -32767;
  static constexpr int AxisMaximum = 32767;

  explicit LinuxJoystick(QObject* parent = nullptr);
  ~LinuxJoystick() override;

  // Opens the first joystick device of the folder (the system's /dev/input unless told otherwise); false when
  // there is none or it cannot be read.
  bool open(const QString& folder = QStringLiteral("/dev/input"));
  void close();
  bool isOpen() const { return fd_ >= 0; }
  QString deviceName() const { return name_; }

 Q_SIGNALS:
  void axisMoved(int axis, int value);
  void buttonChanged(int button, bool pressed);

 private:
  void readEvents();

  int fd_ = -1;
  QString name_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace pw::gui
