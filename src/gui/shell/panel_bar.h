#pragma once
// `PanelBar`: the strip under the toolbar with the current mix name, the program-name list (one name in Program
// mode, the sixteen channel programs in Mix mode), the bank-select switch and the sixteen channel tabs.

#include <QStringList>
#include <QWidget>

#include "session/fill_guard.h"

class QComboBox;
class QLabel;
class QTabBar;
class QToolButton;

namespace pw::gui {

class PanelBar final : public QWidget {
  Q_OBJECT
 public:
  // `fill` is the program's fill guard: the bar's own fills are not taken for the user's choices.
  explicit PanelBar(FillState& fill, QWidget* parent = nullptr);

  // Program mode: one entry; Mix mode: sixteen entries, the current channel selected. Fills without signals.
  void setProgramNames(const QStringList& names, int current);
  void setMixName(const QString& name);
  void setMixMode(bool mixMode);
  void setCurrentChannel(int channel);

  QComboBox* programList() const { return soundnam_; }
  QLabel* mixNameLabel() const { return mixnam_; }
  QTabBar* channelTabs() const { return tabs_; }
  QToolButton* bankSelect() const { return selectSw_; }

 Q_SIGNALS:
  // The user chose a channel in the tabs or the program list (Mix mode).
  void channelChosen(int channel);
  void bankSelectClicked();

 private:
  FillState& fill_;
  QLabel* mixnam_;
  QComboBox* soundnam_;
  QToolButton* selectSw_;
  QTabBar* tabs_;
};

}  // namespace pw::gui
