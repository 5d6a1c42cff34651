#pragma once
// `fxf` ("Effect Settings"): the instrument's current effects, edited live. The configuration list chooses the
// arrangement of blocks; the tabs choose the effect send whose pitch, delay, reverb and equaliser blocks the
// panels show; each block's type list chooses the rows it shows. Every change is one effects parameter edit (a
// time as tens, then units). The modulation panel is the same on every tab. The pages themselves (which rows,
// captions, ranges and parameters) come from the core's effects pages.

#include <QDialog>
#include <array>
#include <vector>

#include "core/effects/effects_pages.h"
#include "gui/shell/shell.h"

class QComboBox;
class QGridLayout;
class QGroupBox;
class QPushButton;
class QStatusBar;

namespace pw::gui {

class FieldSlider;

class EffectsEditorWindow final : public QDialog {
  Q_OBJECT
 public:
  EffectsEditorWindow(Shell shell, QWidget* parent = nullptr);

  // Shows the configuration the record holds (none for a stored 5..15) and redraws the page; nothing is sent.
  void showRecord();
  int currentTab() const { return tab_; }
  QStatusBar* statusBar() const { return status_; }

 protected:
  bool event(QEvent* event) override;

 private:
  struct Panel {
    QGroupBox* box = nullptr;
    QComboBox* types = nullptr;  // none for the equaliser
    QGridLayout* rows = nullptr;
    QString caption;
  };

  void buildMenus(QLayout& layout);
  QGroupBox* buildModulation();
  void selectConfig(int config, bool byUser);
  void selectTab(int tab);
  void showBlock(std::size_t index, int type);
  void clearRows(Panel& panel);
  void addRow(Panel& panel, const FxRow& row, int line);
  void fillModulation();
  void typeChosen(FxPanel which, int index);
  void refresh();
  void refill();
  Panel& panelOf(FxPanel which) { return panels_[static_cast<std::size_t>(which)]; }

  Shell shell_;
  QComboBox* config_;
  std::array<QPushButton*, 4> tabs_{};
  std::array<Panel, 4> panels_{};
  std::array<QComboBox*, 2> sources_{};
  std::array<QComboBox*, 2> destinations_{};
  std::array<FieldSlider*, 2> levels_{};
  QStatusBar* status_;
  int shownConfig_ = -1;
  int tab_ = 0;
  std::vector<FxBlock> page_;
};

}  // namespace pw::gui
