#pragma once
// `jsk` (" Joystick Controls"): an X/Y pad, played with the mouse or a PC game controller, that moves two freely
// assigned controllers; aftertouch and pitch-bend sliders that spring back when let go; the note velocity, the
// transmit channel and the external keyboard's velocities on a level bar. Hidden rather than closed.

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "gui/shell/shell.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSlider;

namespace pw::gui {

class FieldSlider;
class JoystickPad;
class LinuxJoystick;

class JoystickWindow final : public QDialog {
  Q_OBJECT
 public:
  JoystickWindow(Shell shell, QWidget* parent = nullptr);
  ~JoystickWindow() override;

  FieldSlider* controllerSlider(int i) const { return controllers_[static_cast<std::size_t>(i)]; }
  JoystickPad* pad() const { return pad_; }
  QListWidget* controllerList() const { return list_; }
  // Game-controller input, as the Linux joystick interface reports it (also what tests drive).
  void Joystick_Axis(int axis, int value);
  void Joystick_Button(int button, bool pressed);

 protected:
  bool event(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void sendController(int i, int value);
  void showAssignment(int i);
  void openList(int i);
  void assign(int entry);
  void padReleased(bool vertical, bool horizontal);
  void enableJoystick(bool on);
  int joystickValue(int raw, bool inverted) const;

  Shell shell_;
  std::vector<std::string> controllerNames_;
  JoystickPad* pad_;
  std::array<FieldSlider*, 2> controllers_{};
  std::array<QPushButton*, 2> assignments_{};
  QListWidget* list_;
  QSlider* aftertouch_;
  QSlider* pitchBend_;
  QSlider* velocity_;
  QLabel* velocityValue_;
  QComboBox* channel_;
  QCheckBox* joystickBox_;
  QCheckBox* autoReset_;
  QProgressBar* level_;
  QLabel* info_;
  QAction* onTop_;
  LinuxJoystick* joystick_;
  int listFor_ = -1;
  bool buttonHeld_ = false;
  std::array<int, 2> axes_{};
};

}  // namespace pw::gui
