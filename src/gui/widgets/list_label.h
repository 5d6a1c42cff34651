#pragma once
// A label that shows the name of a field's value; a click (or Space while it has the focus) pops the list of the
// field's values as a menu, the shown one ticked. Choosing an entry sends its value, even the one already shown.

#include "gui/widgets/field_control.h"

class QMenu;
class QToolButton;

namespace pw::gui {

class ListLabel : public FieldControl {
  Q_OBJECT
 public:
  ListLabel(const ControlContext& context, const FieldRow& row, FieldSetter setter, QWidget* parent = nullptr);

  QToolButton* button() const { return button_; }
  // The value list, while it is open (nullptr otherwise).
  QMenu* openList() const;
  // Opens the value list under the label, as a click does.
  void popList();

 protected:
  void show(int value) override;
  void nameParts(const QString& name) override;
  // Fills the menu with the values and their texts (one entry each from minimum to maximum).
  virtual void buildList(QMenu& menu);
  // An entry that chooses `value`, ticked when it is the value shown.
  void addEntry(QMenu& menu, int value);

 private:
  QToolButton* button_;
  QMenu* list_ = nullptr;
};

}  // namespace pw::gui
