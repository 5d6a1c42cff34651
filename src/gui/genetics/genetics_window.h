#pragma once
// `SndMut` ("Genetics"): breeds 128 kids from a Mommy and a Daddy program. The parent lists start with the user
// bank (or take a program file); a click on any entry plays it on the instrument, and on a parent also makes it
// that parent. "Mix", "Morph" and "Mutate" breed from the seed shown, which can be typed to breed a brood again;
// "Chaos Gene" redraws as many positions as its count says. Kids are kept in "Top Offspring:", renamed, copied, or
// saved as a program library or bank that joins the program library. "Change Mom's Parameter" sets one Sound
// field in every Mommy program. The rules live in the session's GeneticsLab; this window shows and forwards.

#include <QDialog>
#include <array>
#include <memory>

#include "gui/shell/shell.h"
#include "session/genetics_lab.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QSlider;
class QSpinBox;

namespace pw::gui {

class GeneticsWindow final : public QDialog {
  Q_OBJECT
 public:
  GeneticsWindow(Shell shell, QWidget* parent = nullptr);
  ~GeneticsWindow() override;

  GeneticsLab& lab() { return *lab_; }
  QListWidget* listOf(GeneticsList which) const { return lists_[static_cast<std::size_t>(which)]; }
  // A parent list replaced by these programs (as a drop of library items does), shown at once.
  void showParents(GeneticsList which, std::vector<GeneticsEntry> entries);

 protected:
  bool event(QEvent* event) override;

 private:
  QListWidget* makeList(GeneticsList which, const QString& name, const QString& toolTip);
  QAction* addAction(QMenu* menu, const QString& caption, const QString& name, std::function<void()> run);
  void buildMenus();
  void showMenu(GeneticsList which, const QPoint& at);
  void refill(GeneticsList which);
  void breed(BreedMethod method);
  void keepSelectedKids();
  void beginRename();
  void commitRename();
  void chooseField(int field);
  void changeParameter();
  void saveList(GeneticsList which);
  void saveSingle(GeneticsList which);
  void readSwitches();
  std::optional<std::size_t> currentRow(GeneticsList which) const;

  Shell shell_;
  std::unique_ptr<GeneticsLab> lab_;
  std::array<QListWidget*, 4> lists_{};
  std::array<QCheckBox*, 4> excludeSound_{};
  std::array<QCheckBox*, 6> gene_{};
  QCheckBox* chaos_;
  QSpinBox* chaosCount_;
  QLineEdit* seed_;
  QCheckBox* keepSeed_;
  QLabel* sign_;
  QProgressBar* progress_;
  QLineEdit* rename_;
  QComboBox* field_;
  QSlider* value_;
  QLabel* valueLabel_;
  QPushButton* change_;
  QLabel* notes_;  // Text2
  QMenu* topMenu_;
  QMenu* kidsMenu_;
  QMenu* mommyMenu_;
};

}  // namespace pw::gui
