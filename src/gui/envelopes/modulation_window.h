#pragma once
// `smodul`, "Sound Modulation Matrix": the six modulation routings of all four
// Sounds at once, one block per Sound
// (`UserControl1`, IndexNo 0-3). The status line explains a chosen source. The
// controller sources name the controller numbers of the global data, asked from
// the instrument when the window is first built without them.

#include <QWidget>
#include <array>

#include "core/util/scheduler.h"
#include "gui/shell/shell.h"

class QLabel;

namespace pw::gui {

class ModulationBlock;

class ModulationWindow final : public QWidget {
  Q_OBJECT
 public:
  ModulationWindow(Shell shell, Scheduler& scheduler, QWidget* parent = nullptr);

  ModulationBlock* block(int sound) const { return blocks_[static_cast<std::size_t>(sound)]; }
  QLabel* statusLine() const { return status_; }
  // Refills all four blocks.
  void fill();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Shell shell_;
  std::array<ModulationBlock*, 4> blocks_{};
  QLabel* status_ = nullptr;
};

}  // namespace pw::gui
