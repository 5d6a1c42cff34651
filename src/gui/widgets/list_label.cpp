/*
 * Builds the field's label as an auto-raised, text-only tool button in the control's body and
 * turns a click into a popup menu of values. The menu is made on the first click and kept as a
 * child of the label. Each opening clears it and refills it through buildList, which subclasses
 * may override, so the ticked entry follows the value at that moment. Choosing an entry goes
 * through change with Resend::Always.
 */
#include "gui/widgets/list_label.h"

#include <QMenu>
#include <QToolButton>

namespace pw::gui {

ListLabel::ListLabel(const ControlContext& context, const FieldRow& row, FieldSetter setter, QWidget* parent)
    : FieldControl(context, row, std::move(setter), parent) {
  button_ = new QToolButton(this);
  button_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button_->setAutoRaise(true);
  button_->setFocusPolicy(Qt::StrongFocus);
  button_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setFocusPart(button_);
  body(QBoxLayout::LeftToRight)->addWidget(button_);
  connect(button_, &QToolButton::pressed, this, &FieldControl::pressed);
  connect(button_, &QToolButton::clicked, this, &ListLabel::popList);
  fill(value());
}

QMenu* ListLabel::openList() const { return list_ != nullptr && list_->isVisible() ? list_ : nullptr; }

void ListLabel::popList() {
  if (list_ == nullptr) {
    list_ = new QMenu(this);
    list_->setObjectName(objectName() + QStringLiteral("_list"));
    list_->setAccessibleName(accessibleName());
  }
  // The menu is reused between openings, so old entries are dropped before buildList adds the
  // current ones; a row with min 0 and max 3 gives four entries, with the one equal to value()
  // ticked.
  list_->clear();
  buildList(*list_);
  // Not modal: the window goes on (MIDI input, timers) while the list is open.
  list_->popup(button_->mapToGlobal(QPoint(0, button_->height())));
}

void ListLabel::buildList(QMenu& menu) {
  // Both ends are inclusive; a row whose max is below its min gives an empty menu.
  for (int value = row().min; value <= row().max; ++value) addEntry(menu, value);
}

void ListLabel::addEntry(QMenu& menu, int value) {
  QAction* entry = menu.addAction(text(value));
  entry->setCheckable(true);
  entry->setChecked(value == this->value());
  // The lambda captures value by copy, so each entry sends its own number after the loop has moved
  // on.
  connect(entry, &QAction::triggered, this, [this, value] { change(value, Resend::Always); });
}

void ListLabel::show(int value) { button_->setText(text(value)); }

void ListLabel::nameParts(const QString& name) {
  button_->setObjectName(name + QStringLiteral("_button"));
  // The list exists only after the first popList, so before that there is nothing to rename;
  // popList names a new list from objectName() itself.
  if (list_ != nullptr) list_->setObjectName(name + QStringLiteral("_list"));
}

}  // namespace pw::gui
