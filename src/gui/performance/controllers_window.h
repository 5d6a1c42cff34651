#pragma once
// `sendCC` ("Controllers"): four sliders that move the instrument's controllers A..D, sent as the controller
// numbers the instrument's global data assigns to them, on the global channel or a chosen one. Hidden rather than
// closed, so the sliders keep their places while the program runs.

#include <QDialog>
#include <array>

#include "gui/shell/shell.h"

class QAction;
class QComboBox;

namespace pw::gui {

class FieldSlider;

class ControllersWindow final : public QDialog {
  Q_OBJECT
 public:
  static constexpr int SliderCount = 4;

  ControllersWindow(Shell shell, QWidget* parent = nullptr);

  FieldSlider* slider(int i) const { return sliders_[static_cast<std::size_t>(i)]; }
  QComboBox* channelList() const { return channels_; }
  // The controller number the instrument gives controller A..D (0..3).
  int controllerNumber(int i) const;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void moved(int i, int value);
  int channel() const;

  Shell shell_;
  std::array<FieldSlider*, SliderCount> sliders_{};
  QComboBox* channels_;
  QAction* onTop_;
};

}  // namespace pw::gui
