#pragma once
// The drum voice selector `Dr_voice` ("Drum Voices"): the drum group and drum wave of the current drum. A choice is
// sent at once; restore goes back to what the drum played when the window was activated, compare switches between
// the last two choices made with the mouse.

#include <QWidget>
#include <optional>
#include <utility>

#include "gui/shell/shell.h"

class QListWidget;
class QMenu;
class QPushButton;

namespace pw::gui {

class DrumVoiceWindow final : public QWidget {
  Q_OBJECT
 public:
  DrumVoiceWindow(const Shell& shell, QWidget* parent);

  QListWidget* groupList() const { return groups_; }
  QListWidget* waveList() const { return waves_; }
  QMenu* waveMenu() const { return waveMenu_; }
  // Shows the current drum's group and wave without sending.
  void refill();
  // A choice as the mouse makes it: sent, and kept for compare.
  void chooseGroup(int group);
  void chooseWave(int wave);

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using Choice = std::pair<int, int>;  // group, wave
  void activate();
  void listWaves(int group);
  void select(const Choice& choice);
  Choice shown() const;
  void remember();
  QPushButton* button(const QString& name, const QString& text);

  Shell shell_;
  QListWidget* groups_ = nullptr;
  QListWidget* waves_ = nullptr;
  QMenu* waveMenu_ = nullptr;
  Choice activated_{0, 0};
  std::optional<Choice> last_;
  std::optional<Choice> beforeLast_;
  int listedGroup_ = -1;   // the group whose waves the list holds
  bool selecting_ = false;  // restore or compare is choosing
};

}  // namespace pw::gui
