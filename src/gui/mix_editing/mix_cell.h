#pragma once
// One cell of the mix window's table: a sunken text that answers the left button (and Enter while it has the focus;
// Space too where the note input does not take the typed keys), a double click and the right button (and the menu
// key). It takes the focus, so the table can be walked with Tab and read by a screen reader; a selected cell is drawn
// in the selection colours.

#include <QLabel>

namespace pw::gui {

class MixCell final : public QLabel {
  Q_OBJECT
 public:
  explicit MixCell(QWidget* parent = nullptr);

  void setSelected(bool selected);
  bool isSelected() const { return selected_; }

 Q_SIGNALS:
  void clicked();
  void doubleClicked();
  void rightClicked(QPoint globalPos);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool selected_ = false;
};

}  // namespace pw::gui
