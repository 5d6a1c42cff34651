/*
 * A FieldControl whose one part is a QCheckBox. clicked sends the row's max or min through
 * change(). show() ticks the box for any value other than the min, so a value between the two also
 * shows ticked.
 */
#include "gui/widgets/field_check_box.h"

#include <QCheckBox>

namespace pw::gui {

FieldCheckBox::FieldCheckBox(const ControlContext& context, const FieldRow& row, FieldSetter setter,
                             const QString& text, QWidget* parent)
    : FieldControl(context, row, std::move(setter), parent) {
  box_ = new QCheckBox(text.isEmpty() ? accessibleName() : text, this);
  setFocusPart(box_);
  body(QBoxLayout::LeftToRight)->addWidget(box_);
  connect(box_, &QCheckBox::pressed, this, &FieldControl::pressed);
  connect(box_, &QCheckBox::clicked, this, [this](bool ticked) { change(ticked ? this->row().max : this->row().min); });
  fill(value());
}

void FieldCheckBox::setCaption(const QString& caption, CaptionPlace place) {
  // The place is ignored because the caption becomes the box's own text rather than a separate
  // QLabel.
  Q_UNUSED(place);
  box_->setText(caption);
}

void FieldCheckBox::show(int value) { box_->setChecked(value != row().min); }

void FieldCheckBox::nameParts(const QString& name) { box_->setObjectName(name + QStringLiteral("_box")); }

}  // namespace pw::gui
