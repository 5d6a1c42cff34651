#pragma once
// The box above a bank or library grid that narrows it by name as the user types.

#include <QLineEdit>

namespace pw::gui {

class BankGrid;

class GridFilterBox final : public QLineEdit {
  Q_OBJECT
 public:
  // Named after the grid ("GridX" gives "GridX_filter"); Esc empties a box that holds text.
  explicit GridFilterBox(BankGrid* grid, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace pw::gui
