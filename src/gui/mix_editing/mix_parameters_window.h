#pragma once
// "MIX Parameters" (`oxmix`): the current channel in detail. Sliders for volume, pan, effect level and semitone,
// lists for output and octave, the five effect-bus buttons and the enable switch; each change sends its field for
// the current channel. "Restore" puts back what the window showed when it was activated. The right button opens
// the channel menu (`chn`): another channel, or all channels at once.

#include <QWidget>
#include <array>
#include <optional>

#include "core/mix/mix_record.h"
#include "gui/shell/shell.h"
#include "session/user_interface.h"

class QButtonGroup;
class QComboBox;
class QMenu;
class QPushButton;

namespace pw::gui {

class FieldForm;
class TogglePicture;

class MixParametersWindow final : public QWidget {
  Q_OBJECT
 public:
  MixParametersWindow(const Shell& shell, QWidget* parent);

  // Shows the current channel's values and names it in the caption; nothing is sent.
  void Fill_Channel();
  // Sends again the values shown when the window was last activated (sliders, output, octave, bus).
  void Restore();
  FieldForm& form() const { return *form_; }
  QComboBox* outputList() const { return output_; }
  QComboBox* octaveList() const { return octave_; }
  QPushButton* busButton(int bus) const { return buses_[static_cast<std::size_t>(bus)]; }
  QMenu* channelMenu() const { return channelMenu_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void buildChannelMenu();
  void send(int param, int value);
  void takeSnapshot();

  Shell shell_;
  FieldForm* form_ = nullptr;
  QComboBox* output_ = nullptr;
  QComboBox* octave_ = nullptr;
  QButtonGroup* busGroup_ = nullptr;
  std::array<QPushButton*, 5> buses_{};
  TogglePicture* enable_ = nullptr;
  QMenu* channelMenu_ = nullptr;
  std::optional<MixChannelRow> snapshot_;
};

}  // namespace pw::gui
