/*
 * Builds the joystick dialog and routes its controls to the session's MIDI sends. The pad and the
 * game controller only set the two FieldSliders, and each slider's callback, sendController, sends
 * the assigned controller on the piano channel and moves the pad's crosshair to match. Assignments
 * are chosen from the session's controller list and written to the settings on every change.
 * Velocity and channel are shared with the mouse piano through the application state, so both are
 * reloaded whenever the window is shown or activated, which also claims external input for the
 * joystick.
 */
#include "gui/performance/joystick_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "gui/performance/joystick_pad.h"
#include "gui/performance/linux_joystick.h"
#include "gui/performance/mouse_piano.h"
#include "gui/performance/note_input.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/widgets/field_slider.h"
#include "gui/widgets/qt_text.h"
#include "session/session.h"

namespace pw::gui {

namespace {

constexpr int MaxValue = 127;
constexpr int BendCentre = 64;
// Controllers a fresh settings file leaves unassigned: the pan and the volume.
constexpr std::array<int, 2> DefaultControllers{10, 7};
// The panels keep the first five characters of their caption and show the assigned controller after them.
constexpr std::array<const char*, 2> PanelPrefixes{"Y -> ", "X -> "};
constexpr std::array<FieldRow, 2> ControllerRows{{
    {.number = 0, .name = "Vertical controller", .help = "Change Value of LM controller set", .max = MaxValue},
    {.number = 1, .name = "Horizontal controller", .help = "Change Value of LM controller set", .max = MaxValue},
}};
constexpr int VerticalSlider = 0;
constexpr int HorizontalSlider = 1;

// The controller number at the head of a list entry ("7:Main Volume" is 7).
int controllerOf(const std::string& entry, int fallback) {
  int number = 0;
  std::size_t i = 0;
  // Only leading decimal digits are read: "7:Main Volume" gives 7, while an entry with no leading
  // digit, or one above 127 such as "200:x", gives the fallback.
  for (; i < entry.size() && entry[i] >= '0' && entry[i] <= '9'; ++i) number = number * 10 + (entry[i] - '0');
  return i == 0 || number > MaxValue ? fallback : number;
}

QSlider* plainSlider(QWidget* parent, const char* name, const QString& tip, Qt::Orientation orientation) {
  auto* s = new QSlider(orientation, parent);
  s->setObjectName(QLatin1String(name));
  s->setRange(0, MaxValue);
  s->setToolTip(tip);
  s->setAccessibleName(tip);
  return s;
}

}  // namespace

JoystickWindow::JoystickWindow(Shell shell, QWidget* parent)
    : QDialog(parent), shell_(shell), joystick_(new LinuxJoystick(this)) {
  setObjectName(windows::Joystick);
  setWindowTitle(QStringLiteral(" Joystick Controls"));
  Session& session = shell_.session;
  AppState& state = session.state();

  pad_ = new JoystickPad(this);
  const ControlContext context{.fill = state.Fill, .scheduler = session.scheduler()};
  auto* sliders = new QHBoxLayout;
  // Each slider's callback carries its index, so sendController knows which assigned controller to
  // send. The panel below opens the controller list for the same index.
  for (int i = 0; i < 2; ++i) {
    auto* slider = new FieldSlider(
        context, ControllerRows[static_cast<std::size_t>(i)], [this, i](int value) { sendController(i, value); },
        Qt::Vertical, Arrows::None, this);
    slider->setObjectName(QStringLiteral("vsaa_%1").arg(i));
    controllers_[static_cast<std::size_t>(i)] = slider;
    sliders->addWidget(slider);
    auto* panel = new QPushButton(this);
    panel->setObjectName(QStringLiteral("convp_%1").arg(i));
    panel->setToolTip(QStringLiteral("Right Mouse Button Assignment"));
    panel->setAccessibleName(QStringLiteral("Assigned controller %1").arg(i + 1));
    panel->setAutoDefault(false);
    connect(panel, &QPushButton::clicked, this, [this, i] { openList(i); });
    assignments_[static_cast<std::size_t>(i)] = panel;
  }
  // Pad drags are handed to the sliders, whose callback is sendController, rather than sent as
  // MIDI here.
  connect(pad_, &JoystickPad::verticalMoved, this,
          [this](int value) { controllers_[VerticalSlider]->slider()->setValue(value); });
  connect(pad_, &JoystickPad::horizontalMoved, this,
          [this](int value) { controllers_[HorizontalSlider]->slider()->setValue(value); });
  connect(pad_, &JoystickPad::released, this, &JoystickWindow::padReleased);

  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("conlist"));
  // As a popup the list closes itself when a click lands outside it. openList places and shows it,
  // and assign hides it.
  list_->setWindowFlags(Qt::Popup);
  // A click and an activation both assign. listFor_, set by openList, tells assign which of the
  // two controllers the row is for.
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { assign(list_->row(item)); });
  connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { assign(list_->row(item)); });

  aftertouch_ = plainSlider(this, "ATs", QStringLiteral("After Touch Control"), Qt::Horizontal);
  connect(aftertouch_, &QSlider::valueChanged, this, [this](int value) {
    shell_.session.Send_ChannelPressure(shell_.session.state().PianoChannel, value);
    info_->setText(QStringLiteral("AT: %1").arg(value));
  });
  // setValue(0) on a slider already at 0 emits no valueChanged, so that case sends the zero
  // pressure itself. From any other value, setValue(0) fires the handler above, which sends it.
  connect(aftertouch_, &QSlider::sliderReleased, this, [this] {
    if (aftertouch_->value() == 0) {
      shell_.session.Send_ChannelPressure(shell_.session.state().PianoChannel, 0);
    }
    aftertouch_->setValue(0);
  });
  pitchBend_ = plainSlider(this, "PBs", QStringLiteral("Pitch Bend Control"), Qt::Horizontal);
  pitchBend_->setValue(BendCentre);
  connect(pitchBend_, &QSlider::valueChanged, this, [this](int value) {
    shell_.session.Send_PitchBend(shell_.session.state().PianoChannel, value);
    info_->setText(QStringLiteral("PB: %1").arg(value - BendCentre));
  });
  connect(pitchBend_, &QSlider::sliderReleased, this, [this] {
    // Let go anywhere, the bend returns to the centre; at the centre already the centre is sent once more.
    if (pitchBend_->value() == BendCentre) {
      shell_.session.Send_PitchBend(shell_.session.state().PianoChannel, BendCentre);
    }
    pitchBend_->setValue(BendCentre);
  });
  velocity_ = plainSlider(this, "VELs", QStringLiteral("Note Velocity"), Qt::Horizontal);
  velocityValue_ = new QLabel(this);
  velocityValue_->setObjectName(QStringLiteral("VELv"));
  // The velocity goes straight into the shared state that the mouse piano plays its notes with.
  connect(velocity_, &QSlider::valueChanged, this, [this](int value) {
    shell_.session.state().PianoVelocity = value;
    velocityValue_->setNum(value);
  });

  channel_ = new QComboBox(this);
  channel_->setObjectName(QStringLiteral("chan"));
  channel_->setToolTip(QStringLiteral("Current Transmiting Midi Channel "));
  channel_->setAccessibleName(QStringLiteral("Current Transmiting Midi Channel"));
  // Row c - 1 is the channel value kept in PianoChannel, so row 0 is shown as Channel 1.
  for (int c = 1; c <= ChannelCount; ++c) channel_->addItem(QStringLiteral("Channel %1").arg(c));
  // activated fires only on a user's choice, not on setCurrentIndex, so the reloads in the
  // constructor and in event() never write the state back. The mouse piano is refreshed only if it
  // has already been created.
  connect(channel_, &QComboBox::activated, this, [this](int channel) {
    shell_.session.state().PianoChannel = channel;
    if (auto* piano = qobject_cast<MousePiano*>(shell_.windows.existing(windows::MousePiano))) {
      piano->Refresh_Sliders();
    }
  });

  joystickBox_ = new QCheckBox(QStringLiteral("Enable PC Joystick"), this);
  joystickBox_->setObjectName(QStringLiteral("JoyEn"));
  connect(joystickBox_, &QCheckBox::toggled, this, &JoystickWindow::enableJoystick);
  autoReset_ = new QCheckBox(QStringLiteral("Auto Reset"), this);
  autoReset_->setObjectName(QStringLiteral("AutoR"));
  autoReset_->setToolTip(QStringLiteral("Controls will reset to 0 upon release. "));
  level_ = new QProgressBar(this);
  level_->setObjectName(QStringLiteral("lev"));
  level_->setRange(0, MaxValue);
  level_->setValue(0);
  level_->setTextVisible(false);
  level_->setAccessibleName(QStringLiteral("Incoming velocity"));
  info_ = new QLabel(this);
  info_->setObjectName(QStringLiteral("info"));
  auto* exit = new QPushButton(QStringLiteral("Exit"), this);
  exit->setObjectName(QStringLiteral("Exit"));
  exit->setAutoDefault(false);
  connect(exit, &QPushButton::clicked, this, &QWidget::hide);

  onTop_ = new QAction(QStringLiteral("Always On Top"), this);
  onTop_->setObjectName(QStringLiteral("mnuOnTop"));
  onTop_->setCheckable(true);
  // Changing a window flag hides a shown window, so the window is shown again if it was visible
  // before.
  connect(onTop_, &QAction::toggled, this, [this](bool on) {
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (shown) show();
  });

  auto* grid = new QGridLayout;
  grid->addWidget(pad_, 0, 0, 1, 2);
  grid->addLayout(sliders, 0, 2);
  grid->addWidget(assignments_[0], 1, 0);
  grid->addWidget(assignments_[1], 1, 1);
  auto addRow = [&](int line, const QString& caption, QWidget* control) {
    auto* label = new QLabel(caption, this);
    label->setBuddy(control);
    grid->addWidget(label, line, 0);
    grid->addWidget(control, line, 1, 1, 2);
  };
  addRow(2, QStringLiteral("&After Touch"), aftertouch_);
  addRow(3, QStringLiteral("&Pitch Bend"), pitchBend_);
  addRow(4, QStringLiteral("&Velocity"), velocity_);
  grid->addWidget(velocityValue_, 4, 3);
  addRow(5, QStringLiteral("C&hannel"), channel_);
  grid->addWidget(joystickBox_, 6, 0, 1, 2);
  grid->addWidget(autoReset_, 6, 2);
  grid->addWidget(level_, 7, 0, 1, 3);
  grid->addWidget(info_, 8, 0, 1, 2);
  grid->addWidget(exit, 8, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);

  connect(joystick_, &LinuxJoystick::axisMoved, this, &JoystickWindow::Joystick_Axis);
  connect(joystick_, &LinuxJoystick::buttonChanged, this, &JoystickWindow::Joystick_Button);
  // The lambda holds this, which is why the destructor clears the hook.
  session.link().Intake.joystickLevel = [this](int level) { level_->setValue(std::clamp(level, 0, MaxValue)); };

  // Loading: the controller list, the assigned controllers, the channel; both lines at 0.
  controllerNames_ = session.Joystick_ControllerList();
  // The rows are added in the order of controllerNames_. openList and assign rely on this to map a
  // row to its entry.
  for (const std::string& entry : controllerNames_) list_->addItem(qText(entry));
  for (int i = 0; i < 2; ++i) {
    int& assigned = state.JoystickController[static_cast<std::size_t>(i)];
    // A stored 0 counts as unassigned. The default is written into the state itself, so the next
    // Write_Settings saves it.
    if (assigned == 0) assigned = DefaultControllers[static_cast<std::size_t>(i)];
    showAssignment(i);
  }
  channel_->setCurrentIndex(state.PianoChannel);
  shell_.noteInput.attach(this);
}

JoystickWindow::~JoystickWindow() { shell_.session.link().Intake.joystickLevel = nullptr; }

// The controller number is the one assigned to slider i, sent on the channel chosen in the combo
// box. The pad is then moved with its setters, which emit nothing, so a move that began on the pad
// does not come back to it as a new signal.
void JoystickWindow::sendController(int i, int value) {
  shell_.session.Send_Controller(Delivery::UnlessOffLine, shell_.session.state().PianoChannel,
                                 shell_.session.state().JoystickController[static_cast<std::size_t>(i)], value);
  if (i == VerticalSlider) {
    pad_->setVertical(value);
  } else {
    pad_->setHorizontal(value);
  }
}

void JoystickWindow::showAssignment(int i) {
  const int controller = shell_.session.state().JoystickController[static_cast<std::size_t>(i)];
  // The entry that names the controller; a number the list does not name is shown as it is.
  QString entry = QString::number(controller);
  // A linear search over the names; when two entries share a number, the first one is shown.
  for (const std::string& name : controllerNames_) {
    if (controllerOf(name, -1) == controller) {
      entry = qText(name);
      break;
    }
  }
  assignments_[static_cast<std::size_t>(i)]->setText(QLatin1String(PanelPrefixes[static_cast<std::size_t>(i)]) + entry);
}

void JoystickWindow::openList(int i) {
  listFor_ = i;
  const int controller = shell_.session.state().JoystickController[static_cast<std::size_t>(i)];
  // Highlights the current controller's row so the list opens on it. If no row matches, the
  // previous current row stays.
  for (int row = 0; row < list_->count(); ++row) {
    if (controllerOf(controllerNames_[static_cast<std::size_t>(row)], -1) == controller) {
      list_->setCurrentRow(row);
      break;
    }
  }
  QPushButton* panel = assignments_[static_cast<std::size_t>(i)];
  // The list is at least 180 by 260 pixels and sits just under the panel, in screen coordinates
  // because a popup is a top-level window.
  list_->resize(std::max(panel->width(), 180), 260);
  list_->move(panel->mapToGlobal(QPoint(0, panel->height())));
  list_->show();
  list_->setFocus();
}

void JoystickWindow::assign(int entry) {
  list_->hide();
  // The list is hidden first in every case. The method then returns if the list was never opened
  // through openList (listFor_ still -1) or the row is out of range.
  if (listFor_ < 0 || entry < 0 || entry >= int(controllerNames_.size())) return;
  int& assigned = shell_.session.state().JoystickController[static_cast<std::size_t>(listFor_)];
  // An entry without a usable leading number keeps the current assignment as the fallback. The
  // panel and the settings are refreshed either way.
  assigned = controllerOf(controllerNames_[static_cast<std::size_t>(entry)], assigned);
  showAssignment(listFor_);
  shell_.session.Write_Settings();
}

void JoystickWindow::padReleased(bool vertical, bool horizontal) {
  // Without Auto Reset a released axis keeps its value. With it, the slider goes to 0 and its
  // callback sends that 0.
  if (!autoReset_->isChecked()) return;
  if (vertical) controllers_[VerticalSlider]->slider()->setValue(0);
  if (horizontal) controllers_[HorizontalSlider]->slider()->setValue(0);
}

void JoystickWindow::enableJoystick(bool on) {
  if (!on) {
    joystick_->close();
    info_->clear();
    return;
  }
  // open first closes any device that is already open.
  if (joystick_->open()) {
    info_->setText(joystick_->deviceName());
  } else {
    // The pad still works with the mouse.
    info_->setText(QStringLiteral("No joystick was found."));
  }
}

int JoystickWindow::joystickValue(int raw, bool inverted) const {
  // Maps the raw span onto 0..127. scale = 65534 / 127 ≈ 516.0, so raw 0 gives 32767 / 516.0 → 63
  // after truncation, and raw 32767 gives 127. When inverted the offset counts down from the top,
  // so raw -32767 gives 127 and raw 32767 gives 0.
  const double scale = double(LinuxJoystick::AxisMaximum - LinuxJoystick::AxisMinimum) / MaxValue;
  const double offset = inverted ? LinuxJoystick::AxisMaximum - raw : raw - LinuxJoystick::AxisMinimum;
  return std::clamp(static_cast<int>(offset / scale), 0, MaxValue);
}

void JoystickWindow::Joystick_Axis(int axis, int value) {
  // Only axes 0 and 1 are used; any other axis is neither stored nor applied.
  if (axis < 0 || axis > 1) return;
  axes_[static_cast<std::size_t>(axis)] = value;
  // Axis values are always remembered, but they move the sliders only while button 0 is held.
  if (!buttonHeld_) return;
  // Axis 0 drives the horizontal controller and axis 1 the vertical one, inverted so that its
  // lowest raw value gives 127.
  if (axis == 0) {
    controllers_[HorizontalSlider]->slider()->setValue(joystickValue(value, false));
  } else {
    controllers_[VerticalSlider]->slider()->setValue(joystickValue(value, true));
  }
}

void JoystickWindow::Joystick_Button(int button, bool pressed) {
  // Only button 0 counts. A press replays the stored axis positions, so the sliders jump at once
  // to where the stick already is. A release is handled like both pad axes being let go, so Auto
  // Reset applies to the joystick too.
  if (button != 0) return;
  buttonHeld_ = pressed;
  if (pressed) {
    Joystick_Axis(0, axes_[0]);
    Joystick_Axis(1, axes_[1]);
  } else {
    padReleased(true, true);
  }
}

void JoystickWindow::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.addAction(onTop_);
  menu.exec(event->globalPos());
}

bool JoystickWindow::event(QEvent* event) {
  AppState& state = shell_.session.state();
  switch (event->type()) {
    case QEvent::WindowActivate:
    case QEvent::Show: {
      // Reloads velocity and channel, which the mouse piano may have changed in the meantime. The
      // blocker keeps the velocity handler from writing the same value back, and setCurrentIndex
      // emits no activated.
      const QSignalBlocker quiet(velocity_);
      velocity_->setValue(state.PianoVelocity);
      velocityValue_->setNum(state.PianoVelocity);
      channel_->setCurrentIndex(state.PianoChannel);
      state.Link.ExternalInputMode = ExternalInputJoystick;
      break;
    }
    case QEvent::Hide:
      // Hiding gives up the mode only if no other window has claimed it since.
      if (state.Link.ExternalInputMode == ExternalInputJoystick) state.Link.ExternalInputMode = ExternalInputNone;
      break;
    default: break;
  }
  return QDialog::event(event);
}

}  // namespace pw::gui
