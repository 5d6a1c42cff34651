#pragma once
// The wave select window `sndsel` ("Wave Select"): the wave group and wave of the current normal Sound, each choice
// sent at once; four Sound Enable pictures; restore goes back to the group and wave the Sound had when the window
// was activated.

#include <QWidget>
#include <array>
#include <utility>

#include "gui/shell/shell.h"

class QListWidget;
class QMenu;

namespace pw::gui {

class FieldForm;
class TogglePicture;

class WaveSelectWindow final : public QWidget {
  Q_OBJECT
 public:
  WaveSelectWindow(const Shell& shell, QWidget* parent);

  QListWidget* groupList() const { return groups_; }
  QListWidget* waveList() const { return waves_; }
  QMenu* waveMenu() const { return waveMenu_; }
  TogglePicture* soundEnable(int sound) const;
  // Shows CurrentSound's group and wave without sending.
  void Refresh();

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void activate();
  void listWaves(int group);
  void restore();

  Shell shell_;
  QListWidget* groups_ = nullptr;
  QListWidget* waves_ = nullptr;
  QMenu* waveMenu_ = nullptr;
  FieldForm* form_ = nullptr;
  int listedGroup_ = -1;  // the group whose waves the list holds
  std::array<std::pair<int, int>, 4> remembered_{};  // group and wave of each Sound at activation
};

}  // namespace pw::gui
