#pragma once
// The gang editor `DrumG` ("Drum Gang Edit"): one drum parameter of the current drum kit for all ten drums, one
// slider each, with the drum's trigger key below; a click on a key plays that drum.

#include <QWidget>
#include <array>

#include "core/program/drum_fields.h"
#include "gui/shell/shell.h"

class QListWidget;
class QToolButton;

namespace pw::gui {

class FieldForm;
class FieldSlider;

class DrumGangWindow final : public QWidget {
  Q_OBJECT
 public:
  DrumGangWindow(const Shell& shell, QWidget* parent);

  QListWidget* parameterList() const { return list_; }
  FieldSlider* slider(int drum) const { return sliders_[static_cast<std::size_t>(drum)]; }
  QToolButton* key(int drum) const { return keys_[static_cast<std::size_t>(drum)]; }
  int field() const { return field_; }
  // Shows the parameter of list entry `entry` (0 "Level" .. 8 "Output") on the sliders, sending nothing.
  void Choose_Parameter(int entry);
  void refill();

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void activate();
  void rebuild();

  Shell shell_;
  QListWidget* list_ = nullptr;
  QWidget* sliderArea_ = nullptr;
  FieldForm* form_ = nullptr;
  std::array<FieldSlider*, DrumCount> sliders_{};
  std::array<QToolButton*, DrumCount> keys_{};
  int field_ = 0;
};

}  // namespace pw::gui
