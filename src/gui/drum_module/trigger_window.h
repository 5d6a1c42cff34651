#pragma once
// `Trig` ("Trigger " and its number): the five setup values of one trigger of the drum module as vertical sliders,
// each change written into the held setup (and shown on the DM editor's panel) when the slider is let go; "Send"
// sends the setup, and "Auto Send" sends it after every change.

#include <QDialog>
#include <array>

#include "gui/drum_module/external_input_claim.h"
#include "gui/shell/shell.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;

namespace pw::gui {

class TriggerWindow final : public QDialog {
  Q_OBJECT
 public:
  static constexpr int ValueCount = 5;

  TriggerWindow(Shell shell, QWidget* parent = nullptr);

  // The trigger (0..11) the window shows from its next activation.
  void Show_Trigger(int trigger);
  int trigger() const { return trigger_; }

 protected:
  bool event(QEvent* event) override;

 private:
  void activate();
  void changed(int column, int value);
  void send();

  Shell shell_;
  ExternalInputClaim claim_;
  std::array<QSlider*, ValueCount> sliders_{};
  std::array<QLabel*, ValueCount> panels_{};
  QPushButton* send_;
  QCheckBox* autoSend_;
  int trigger_ = 0;
  bool filling_ = false;
};

}  // namespace pw::gui
