#pragma once
// A check box for a switch field; its own text labels it (the row's display name unless the window gives one).
// Ticked for any value but the minimum; the user's tick sends the maximum, the untick the minimum.

#include "gui/widgets/field_control.h"

class QCheckBox;

namespace pw::gui {

class FieldCheckBox final : public FieldControl {
  Q_OBJECT
 public:
  FieldCheckBox(const ControlContext& context, const FieldRow& row, FieldSetter setter, const QString& text = {},
                QWidget* parent = nullptr);

  QCheckBox* box() const { return box_; }
  // A check box is named by its own text.
  void setCaption(const QString& caption, CaptionPlace place = CaptionPlace::Above) override;

 protected:
  void show(int value) override;
  void nameParts(const QString& name) override;

 private:
  QCheckBox* box_;
};

}  // namespace pw::gui
