#pragma once
// The compare view: every field in which the program as edited differs from the program as last received or
// loaded, by Sound and display name, with the value before and after, as the instrument shows them.

#include <QWidget>

#include "gui/shell/shell.h"

class QLabel;
class QTreeWidget;

namespace pw::gui {

class CompareView final : public QWidget {
  Q_OBJECT
 public:
  CompareView(const Shell& shell, QWidget* parent);

  QTreeWidget* list() const { return list_; }
  void Refresh();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  Shell shell_;
  QLabel* summary_ = nullptr;
  QTreeWidget* list_ = nullptr;
};

}  // namespace pw::gui
