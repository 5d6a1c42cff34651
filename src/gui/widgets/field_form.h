#pragma once
// A window's controls as a list plus a layout. The window lists its controls (kind, objectName, field row, caption,
// place); the form makes each one, names it, binds it to the window's send, captions it (the caption labels it for
// screen readers), lays the list out in a grid, and refills them all from the record in one fill. The form belongs
// to the window (a child QObject):
//
//   form_ = new FieldForm({.fill = state.Fill, .scheduler = scheduler, .texts = waveNames},
//                         [&session](const FieldRow& row, int value) { session.Send_SoundParam(row.number, value); },
//                         this);
//   pitchBox->setLayout(form_->grid({
//       {.kind = ControlKind::VerticalSlider, .name = QStringLiteral("vsaa_0"), .row = soundRow(8),
//        .caption = QStringLiteral("SmT"), .arrows = Arrows::Shown, .place = {0, 0}},
//       {.kind = ControlKind::ListLabel, .name = QStringLiteral("Detune"), .row = soundRow(10), .place = {0, 1}},
//   }));
//   form_->fill([&record](const FieldRow& row) { return record.value(row.number); });
//
// The form also gives the window its arrow keys: the field last pressed with the mouse (a slider, value label or
// arrow) or reached with Tab is the one Left/Down and Right/Up move, once at the press and every 100 ms while the
// key is held. A press on a list, picture or box, or leaving the window, ends that.

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

#include "gui/widgets/arrow_pair.h"
#include "gui/widgets/field_control.h"
#include "gui/widgets/step_repeat.h"

class QGridLayout;

namespace pw::gui {

enum class ControlKind {
  VerticalSlider,
  HorizontalSlider,
  DragLabel,
  ArrowStepper,
  TogglePicture,
  ToggleButton,  // a toggle picture that shows its value's text
  ListLabel,
  NoteNameLabel,
  CheckBox,
  CycleButton,
};

struct GridPlace {
  int row = 0;
  int column = 0;
  int rowSpan = 1;
  int columnSpan = 1;
};

struct ControlSpec {
  ControlKind kind = ControlKind::DragLabel;
  QString name;                  // the objectName (`vsaa_0`); the control's parts are named after it
  FieldRow row;                  // the field; its display name is the accessible name
  QString caption = {};          // a label beside the control that names it; check boxes carry theirs as their text
  Arrows arrows = Arrows::None;  // the arrow pair of a slider or drag label
  GridPlace place = {};          // the cell grid() puts it in, caption included (the caption is the control's)
  CaptionPlace captionPlace = CaptionPlace::Above;
  FieldSetter setter = {};  // empty: the form's send with this row
  QIcon pictures = {};      // toggle pictures (off and on states); empty: the kit's lamp
};

class FieldForm final : public QObject {
  Q_OBJECT
 public:
  // Where a user's change goes when its spec names no setter of its own.
  using Send = std::function<void(const FieldRow& row, int value)>;
  // The value of a field in the record the window shows.
  using ValueOf = std::function<int(const FieldRow& row)>;

  FieldForm(const ControlContext& context, Send send, QWidget* window);

  // Makes, names and binds one control, a child of `parent` (the window when nullptr), with its caption.
  FieldControl* add(const ControlSpec& spec, QWidget* parent = nullptr);
  // Adds every control of the list and places each, with its caption, in its cell of a new grid.
  QGridLayout* grid(const std::vector<ControlSpec>& specs);

  // Shows the record's values in every control, under one fill: nothing is sent.
  void fill(const ValueOf& valueOf);

  const std::vector<FieldControl*>& controls() const { return controls_; }
  FieldControl* control(const QString& name) const;
  template <typename Control>
  Control* controlAs(const QString& name) const {
    return qobject_cast<Control*>(control(name));
  }

  // The field the arrow keys move (nullptr for none).
  FieldControl* arrowField() const { return arrowField_; }
  bool repeating() const { return repeat_.running(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FieldControl* make(const ControlSpec& spec, QWidget* parent) const;
  FieldSetter setterFor(const ControlSpec& spec) const;
  void watch(FieldControl& control);
  bool arrowKey(QKeyEvent& event);
  void dropArrowField();

  ControlContext context_;
  Send send_;
  QWidget* window_;
  std::vector<FieldControl*> controls_;
  QPointer<FieldControl> arrowField_;
  StepRepeat repeat_;
};

}  // namespace pw::gui
