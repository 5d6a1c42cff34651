#pragma once
// The dump-all manager `DumpAll`: the program, effects and mix banks of one device image side by side, each list
// in its own frame. Files dropped on a list, items dragged inside a list or in from a bank window, the File and
// bank menus and the toolbar all forward to the session's DumpAllManager; the window shows its lists.

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

#include "gui/shell/shell.h"
#include "session/dump_all_manager.h"

class QLabel;
class QMenuBar;
class QToolBar;

namespace pw::gui {

class BankGrid;

class DumpAllWindow final : public QWidget {
  Q_OBJECT
 public:
  explicit DumpAllWindow(Shell shell, QWidget* parent = nullptr);
  ~DumpAllWindow() override;

  DumpAllManager& manager() { return *manager_; }
  // List1 programs, List2 effects, List3 mixes.
  BankGrid* list(DumpKind kind) const;
  QMenuBar* menus() const { return menuBar_; }
  QToolBar* toolBar() const { return toolBar_; }
  QLabel* statusPanel() const { return status_; }

  // Items dropped on a list from the grid `sourceGrid` (one of these lists or a bank window's grid).
  void dropItems(QWidget* sourceGrid, DumpKind list, const QList<int>& items, int target);
  // The command line's file.
  void PRE_LOAD_ALL(const QString& path);
  // Redraws the lists and the enabling from the manager.
  void refresh();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMenus();
  void buildBankMenu(DumpKind kind, const QString& title, const char* name);
  void buildToolBar();
  void fillList(DumpKind kind);
  void refreshEnabling();
  QWidget* gridNamed(const QString& name) const;
  template <typename Op>
  void run(Op op);

  Shell shell_;
  std::unique_ptr<DumpAllManager> manager_;
  QMenuBar* menuBar_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  QLabel* status_ = nullptr;
  std::array<BankGrid*, 3> lists_{};
  std::array<QAction*, 3> saveBank_{};
  std::array<QAction*, 3> dumpBank_{};
  QAction* saveAll_ = nullptr;
  QAction* sendAll_ = nullptr;
  QAction* saveKey_ = nullptr;
  QAction* transmitKey_ = nullptr;
  QPointer<QObject> dropSource_;  // the widget the drag being dropped came from
};

}  // namespace pw::gui
