/*
 * A FieldControl whose only part is a tool button. A click passes nextValue of the current value
 * to change(), which clamps, shows and sends it, and show() writes the value's text on the button.
 */
#include "gui/widgets/cycle_button.h"

#include <QToolButton>

namespace pw::gui {

CycleButton::CycleButton(const ControlContext& context, const FieldRow& row, FieldSetter setter, QWidget* parent)
    : FieldControl(context, row, std::move(setter), parent) {
  button_ = new QToolButton(this);
  button_->setFocusPolicy(Qt::StrongFocus);
  button_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setFocusPart(button_);
  body(QBoxLayout::LeftToRight)->addWidget(button_);
  connect(button_, &QToolButton::pressed, this, &FieldControl::pressed);
  // Bound to clicked rather than pressed, so the value moves once, on release. The pressed
  // connection above only reports the press to the form.
  connect(button_, &QToolButton::clicked, this, [this] { change(nextValue(value())); });
  fill(value());
}

// With min 0 and max 2 the clicks go 0→1, 1→2, 2→0. A value outside the range, such as 5 or -1,
// also goes to the minimum.
int CycleButton::nextValue(int value) const { return value >= row().max || value < row().min ? row().min : value + 1; }

void CycleButton::show(int value) { button_->setText(text(value)); }

void CycleButton::nameParts(const QString& name) { button_->setObjectName(name + QStringLiteral("_button")); }

}  // namespace pw::gui
