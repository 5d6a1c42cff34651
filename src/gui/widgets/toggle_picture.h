#pragma once
// A picture button that shows a switch field off or on. A click (or Space while it has the focus) sends the other
// value: the minimum becomes the maximum, anything else the minimum (a switch that is on only at 1 goes from any
// other value to 1). Screen readers meet it as a toggle button.
// With the text face it is a push button that shows the value's text ("OFF", "THRU") instead of a picture.

#include <QIcon>

#include "gui/widgets/field_control.h"

class QToolButton;

namespace pw::gui {

class TogglePicture final : public FieldControl {
  Q_OBJECT
 public:
  // `pictures` holds the off picture (QIcon::Off) and the on picture (QIcon::On); empty: the kit's own lamp.
  enum class Face { Picture, Text };
  TogglePicture(const ControlContext& context, const FieldRow& row, FieldSetter setter, const QIcon& pictures = {},
                QWidget* parent = nullptr, Face face = Face::Picture);

  QToolButton* button() const { return button_; }
  bool isOn() const;

  // The kit's lamp: dark when off, lit when on.
  static QIcon lampPictures();

 protected:
  void show(int value) override;
  void nameParts(const QString& name) override;

 private:
  bool showsOn(int value) const;

  QToolButton* button_;
  Face face_;
};

}  // namespace pw::gui
