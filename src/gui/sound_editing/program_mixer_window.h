#pragma once
// The program mixer `ProgMix`: any one of the 121 Sound parameters for all four Sounds side by side on sliders,
// with a master slider that moves them together. A drum kit gets no slider; mode, group and wave show none.

#include <QWidget>
#include <array>

#include "core/program/program_mixer.h"
#include "gui/shell/shell.h"
#include "session/user_interface.h"

class QListWidget;
class QSlider;
class QLabel;

namespace pw::gui {

class FieldForm;
class FieldSlider;

class ProgramMixerWindow final : public QWidget {
  Q_OBJECT
 public:
  ProgramMixerWindow(const Shell& shell, QWidget* parent);

  QListWidget* parameterList() const { return list_; }
  FieldSlider* soundSlider(int sound) const { return sliders_[static_cast<std::size_t>(sound)]; }
  QSlider* master() const { return master_; }
  int field() const { return field_; }
  // Chooses the parameter whose sliders are shown (list index = field number).
  void Choose_Field(int field);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void rebuild();
  void refill();
  void setCaption();
  MixerMaster::Values sliderValues() const;
  void pressMaster(bool right);
  void moveMaster(int value);
  void applyToSounds(const MixerMaster::Values& values);
  std::array<bool, 4> soundsWithSliders() const;

  Shell shell_;
  QListWidget* list_ = nullptr;
  QWidget* sliderArea_ = nullptr;
  QSlider* master_ = nullptr;
  QLabel* masterValue_ = nullptr;
  FieldForm* form_ = nullptr;
  std::array<FieldSlider*, 4> sliders_{};
  std::array<bool, 4> shownFor_{};
  MixerMaster masterMove_;
  int field_ = -1;
  bool updating_ = false;
  bool masterHeld_ = false;
  int masterBefore_ = 0;
};

}  // namespace pw::gui
