#pragma once
// "Mix - All Channels" (`MixGang`): one channel field (volume, effect level, semitone or pan) for all sixteen
// channels as sliders side by side. Moving slider n sends the field for channel n.

#include <QWidget>
#include <array>

#include "gui/shell/shell.h"
#include "session/user_interface.h"

class QListWidget;

namespace pw::gui {

class FieldForm;
class FieldSlider;

class MixAllChannelsWindow final : public QWidget {
  Q_OBJECT
 public:
  // The entries of the field list.
  enum Entry : int { VolumeEntry = 0, FxLevelEntry = 1, SemitoneEntry = 2, PanEntry = 3 };

  MixAllChannelsWindow(const Shell& shell, QWidget* parent);

  // Shows the entry's field on the sixteen sliders, filled from the record (nothing is sent).
  void Choose_Entry(int entry);
  int entry() const { return entry_; }
  int param() const;
  QListWidget* fieldList() const { return list_; }
  FieldSlider* slider(int channel) const { return sliders_[static_cast<std::size_t>(channel)]; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void rebuild();
  void refill();

  Shell shell_;
  QListWidget* list_ = nullptr;
  QWidget* sliderArea_ = nullptr;
  FieldForm* form_ = nullptr;
  std::array<FieldSlider*, 16> sliders_{};
  int entry_ = -1;
};

}  // namespace pw::gui
