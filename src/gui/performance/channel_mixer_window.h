#pragma once
// `Chn16` ("Midi Channel Mixer"): one chosen controller on each of the 16 MIDI channels, a slider per channel. The
// window keeps the last value set for every controller and channel while the program runs: choosing a controller
// shows its values again without sending them. These controllers go out OFF-LINE too.

#include <QDialog>
#include <array>

#include "core/performance/controller_names.h"
#include "gui/shell/shell.h"
#include "session/app_state.h"

class QLabel;
class QListWidget;

namespace pw::gui {

class FieldSlider;

class ChannelMixerWindow final : public QDialog {
  Q_OBJECT
 public:
  static constexpr int ResetValue = 64;

  ChannelMixerWindow(Shell shell, QWidget* parent = nullptr);

  int controller() const { return controller_; }
  // Shows the stored values of the controller; nothing is sent.
  void Choose_Controller(int controller);
  void Reset();
  FieldSlider* slider(int channel) const { return sliders_[static_cast<std::size_t>(channel)]; }

 private:
  void moved(int channel, int value);

  Shell shell_;
  QListWidget* controllers_;
  QLabel* name_;
  std::array<FieldSlider*, ChannelCount> sliders_{};
  std::array<std::array<int, ChannelCount>, ListedControllerCount> values_{};
  int controller_ = MainVolumeController;
};

}  // namespace pw::gui
