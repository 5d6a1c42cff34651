#pragma once
// A key number shown as its note name ("C -2" .. "G 8", as the system names keys); a click pops the keys of the
// field's range, one submenu per octave.

#include "gui/widgets/list_label.h"

namespace pw::gui {

class NoteNameLabel final : public ListLabel {
  Q_OBJECT
 public:
  NoteNameLabel(const ControlContext& context, const FieldRow& row, FieldSetter setter, QWidget* parent = nullptr);

 protected:
  QString ownText(int value) const override;
  void buildList(QMenu& menu) override;
};

}  // namespace pw::gui
