/*
 * Builds a window's FieldControls from ControlSpecs and keeps them in controls_ in the order they
 * were added. add() makes, names, captions and watches each control, grid() places them, and
 * fill() refreshes them all under one outer fill guard. The form filters events of the window and
 * of each control's focus part. Pressed signals and FocusIn pick arrowField_, arrow-key presses
 * start the StepRepeat on it, and key release, window deactivation or hide stop it.
 */
#include "gui/widgets/field_form.h"

#include <QGridLayout>
#include <QKeyEvent>

#include "gui/widgets/arrow_stepper.h"
#include "gui/widgets/cycle_button.h"
#include "gui/widgets/drag_label.h"
#include "gui/widgets/field_check_box.h"
#include "gui/widgets/field_slider.h"
#include "gui/widgets/list_label.h"
#include "gui/widgets/note_name_label.h"
#include "gui/widgets/toggle_picture.h"

namespace pw::gui {

FieldForm::FieldForm(const ControlContext& context, Send send, QWidget* window)
    : QObject(window), context_(context), send_(std::move(send)), window_(window), repeat_(context.scheduler) {
  // On the window the filter sees keys that reach the window itself, and its WindowDeactivate and
  // Hide events.
  window_->installEventFilter(this);
}

FieldSetter FieldForm::setterFor(const ControlSpec& spec) const {
  if (spec.setter) return spec.setter;
  Q_ASSERT_X(send_, "FieldForm", "a control without a setter in a form without a send");
  // The lambda captures send_ and the row by value, so the setter holds no pointer back to the
  // form. The inner check keeps an empty send from being called when Q_ASSERT_X is compiled out in
  // release builds.
  return [send = send_, row = spec.row](int value) {
    if (send) send(row, value);
  };
}

FieldControl* FieldForm::make(const ControlSpec& spec, QWidget* parent) const {
  const FieldSetter setter = setterFor(spec);
  switch (spec.kind) {
    case ControlKind::VerticalSlider:
      return new FieldSlider(context_, spec.row, setter, Qt::Vertical, spec.arrows, parent);
    case ControlKind::HorizontalSlider:
      return new FieldSlider(context_, spec.row, setter, Qt::Horizontal, spec.arrows, parent);
    case ControlKind::DragLabel: return new DragLabel(context_, spec.row, setter, spec.arrows, parent);
    case ControlKind::ArrowStepper: return new ArrowStepper(context_, spec.row, setter, Qt::Horizontal, parent);
    case ControlKind::TogglePicture: return new TogglePicture(context_, spec.row, setter, spec.pictures, parent);
    case ControlKind::ToggleButton:
      // A toggle button is a TogglePicture with no icon, showing its value's text instead.
      return new TogglePicture(context_, spec.row, setter, {}, parent, TogglePicture::Face::Text);
    case ControlKind::ListLabel: return new ListLabel(context_, spec.row, setter, parent);
    case ControlKind::NoteNameLabel: return new NoteNameLabel(context_, spec.row, setter, parent);
    case ControlKind::CheckBox: return new FieldCheckBox(context_, spec.row, setter, spec.caption, parent);
    case ControlKind::CycleButton: return new CycleButton(context_, spec.row, setter, parent);
  }
  return nullptr;
}

FieldControl* FieldForm::add(const ControlSpec& spec, QWidget* parent) {
  if (parent == nullptr) parent = window_;
  FieldControl* control = make(spec, parent);
  // Naming comes before the caption because setCaption reads objectName() for the caption's name.
  // setObjectName also triggers the control's handler that names its inner parts.
  control->setObjectName(spec.name);
  if (!spec.caption.isEmpty()) control->setCaption(spec.caption, spec.captionPlace);
  controls_.push_back(control);
  watch(*control);
  return control;
}

QGridLayout* FieldForm::grid(const std::vector<ControlSpec>& specs) {
  auto* layout = new QGridLayout;
  for (const ControlSpec& spec : specs) {
    const GridPlace& at = spec.place;
    // The caption sits inside the control, so one cell holds both. The controls are parented to
    // the window until the caller installs the returned layout on its box.
    layout->addWidget(add(spec), at.row, at.column, at.rowSpan, at.columnSpan);
  }
  return layout;
}

void FieldForm::fill(const ValueOf& valueOf) {
  // The outer guard spans the whole loop, so the guard each control's fill takes is nested inside
  // it. Change paths stay off until the last control has been shown.
  const FillGuard filling(context_.fill);
  for (FieldControl* control : controls_) control->fill(valueOf(control->row()));
}

FieldControl* FieldForm::control(const QString& name) const {
  for (FieldControl* control : controls_) {
    if (control->objectName() == name) return control;
  }
  return nullptr;
}

void FieldForm::watch(FieldControl& control) {
  // The connection has the control as sender, so Qt removes it when the control is destroyed and
  // the captured reference is never used after that.
  connect(&control, &FieldControl::pressed, this, [this, &control] {
    if (control.takesArrowKeys()) {
      arrowField_ = &control;
    } else {
      dropArrowField();
    }
  });
  // Key presses go to the widget with focus, so the filter goes on the focus part, or on the
  // control when it has none.
  QWidget* part = control.focusProxy() != nullptr ? control.focusProxy() : &control;
  part->installEventFilter(this);
}

void FieldForm::dropArrowField() {
  repeat_.stop();
  arrowField_ = nullptr;
}

bool FieldForm::arrowKey(QKeyEvent& event) {
  int direction = 0;
  switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Down: direction = -1; break;
    case Qt::Key_Right:
    case Qt::Key_Up: direction = +1; break;
    default: return false;
  }
  // Returning false lets the key reach the focused part. This filter was installed after the
  // part's own Step filter, so Qt runs it first, and returning true keeps that filter from
  // stepping too.
  if (arrowField_.isNull() || event.modifiers().testFlag(Qt::ControlModifier)) return false;
  // The platform's own key repeat would restart the 100 ms repeat on every echo: only the first press counts.
  if (!event.isAutoRepeat() && !(repeat_.running() && repeat_.direction() == direction)) {
    repeat_.start(*arrowField_, direction);
  }
  return true;
}

bool FieldForm::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      if (arrowKey(*static_cast<QKeyEvent*>(event))) return true;
      break;
    case QEvent::KeyRelease:
      // Auto-repeat releases arrive between auto-repeat presses; ignoring them keeps the repeat
      // running while the key is held.
      if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) repeat_.stop();
      break;
    case QEvent::FocusIn:
      // Reached with Tab: the arrow keys move the field that has the focus.
      for (FieldControl* control : controls_) {
        // Tabbing to a control that does not take arrow keys, such as a list, leaves the previous
        // arrow field in place.
        if (control->takesArrowKeys() && (watched == control || watched == control->focusProxy())) {
          arrowField_ = control;
        }
      }
      break;
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
      // Only the window's own Hide drops the field; a hidden child does not.
      if (watched == window_) dropArrowField();
      break;
    default: break;
  }
  // Only arrow keys handled above are consumed; every other event goes on to its target.
  return QObject::eventFilter(watched, event);
}

}  // namespace pw::gui
