#pragma once
// The base of every control of the widget kit: one field of a record, shown from a value and changed by the user.
//
//  - fill(value) shows what the record holds and never calls the setter (it holds the window's fill guard);
//  - a user change clamps to the row's range, shows the new value and calls the setter once;
//  - while any fill runs (this window's, another's or the session's) user-change paths send nothing;
//  - the accessible name is the row's display name, the tooltip its help; the window gives the objectName, and
//    the parts inside the control are named after it (`vsaa_0_value`, `vsaa_0_up`, ...).
//
// Controls are made by FieldForm from a window's list of control specs; they can also be made one by one.

#include <QBoxLayout>
#include <QWidget>
#include <functional>

#include "core/sysex/field_row.h"
#include "core/util/scheduler.h"
#include "gui/widgets/value_text.h"
#include "session/fill_guard.h"

class QGridLayout;
class QLabel;

namespace pw::gui {

// Stores and sends a user's new value (Send_SoundParam with the row's field, and so on).
using FieldSetter = std::function<void(int value)>;

// What the controls of one window share: the program's fill guard, the timers of the arrows' repeat and the
// window's own value texts.
struct ControlContext {
  FillState& fill;
  Scheduler& scheduler;
  ValueTexts texts = {};
  // The tooltip also names the range, in the texts the control shows ("Filter Frq: 0 .. 99").
  bool rangeInToolTip = false;
};

// Where a control's caption sits.
enum class CaptionPlace { Above, Left };

class FieldControl : public QWidget {
  Q_OBJECT
 public:
  FieldControl(const ControlContext& context, const FieldRow& row, FieldSetter setter, QWidget* parent);

  const FieldRow& row() const { return row_; }
  int value() const { return value_; }

  // Shows the value the record holds; the setter is not called.
  void fill(int value);
  // One arrow step, sent: +1 while below the maximum, -1 while above the minimum; nothing at the limits.
  void step(int direction);
  // The text the control shows for a value: the window's text when it has one, else the kit's own.
  QString text(int value) const;
  // A label beside the control that names it. It is the buddy of the part that takes the focus, and its sibling,
  // so screen readers announce the part by the caption and its mnemonic gives it the focus.
  virtual void setCaption(const QString& caption, CaptionPlace place = CaptionPlace::Above);
  QLabel* caption() const { return caption_; }

  // Whether a press on this control makes its field the one the arrow keys and the repeat move (value labels,
  // sliders, arrows); lists, pictures and boxes take that away instead.
  virtual bool takesArrowKeys() const { return false; }

 Q_SIGNALS:
  // The mouse went down on the control (the window's arrow keys follow it when takesArrowKeys()).
  void pressed();
  // The user changed the value and the setter has been called.
  void changedByUser(int value);

 protected:
  enum class Resend { IfChanged, Always };
  // A change the user made: clamped, shown and sent (the same value again only with Resend::Always).
  void change(int value, Resend resend = Resend::IfChanged);
  const ControlContext& context() const { return context_; }
  // Puts the value on the screen. Runs under the fill guard, so the parts' own change signals send nothing.
  virtual void show(int value) = 0;
  // The kit's text when the window has none (note-name labels show note names whatever the row says).
  virtual QString ownText(int value) const { return fieldValueText(row_, value); }
  // The layout the control's parts go into (made on first use), beside the caption's place.
  QBoxLayout* body(QBoxLayout::Direction direction);
  // Names the inner parts after the control's objectName.
  virtual void nameParts(const QString& name) { Q_UNUSED(name); }
  // The part a caption labels and keyboard focus goes to; accessible name and tooltip are set on it too. A part
  // without arrow keys of its own (a label) gets them here: each press steps the value.
  enum class ArrowKeys { OfThePart, Step };
  void setFocusPart(QWidget* part, ArrowKeys keys = ArrowKeys::OfThePart);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QGridLayout* frame_;
  QBoxLayout* body_ = nullptr;
  QLabel* caption_ = nullptr;
  ControlContext context_;
  FieldRow row_;
  FieldSetter setter_;
  int value_;
};

}  // namespace pw::gui
