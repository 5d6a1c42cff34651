#pragma once
// `zon` and `mixzon` (" Keyboard Zones"): the key ranges of the program's four Sounds or of the mix's sixteen
// channels, one row each: the low limit's slider and note name, a bar whose ends the mouse drags (left button the
// low end, right button the high end), the high limit's note name and slider. While "Select ranges using
// Controller Keyboard" is ticked, two keys played on the instrument or the external keyboard set the selected
// row's range; in the mix window ticking it also switches MIDI out on for the channels that had it off, until the
// window is left. The zone logic is the session's KeyboardZones; the window shows it and forwards to it.

#include <QDialog>
#include <vector>

#include "gui/shell/shell.h"
#include "session/keyboard_zones.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;

namespace pw::gui {

class FieldSlider;
class ZoneBar;

class KeyboardZonesWindow final : public QDialog {
  Q_OBJECT
 public:
  KeyboardZonesWindow(Shell shell, ZoneSet set, QWidget* parent = nullptr);

  // set_Kval: a note-on from the keyboard while the check box is ticked.
  void set_Kval(int note, int velocity);

  KeyboardZones& zones() { return zones_; }
  ZoneBar* bar(int row) const { return rows_[static_cast<std::size_t>(row)].bar; }
  FieldSlider* lowSlider(int row) const { return rows_[static_cast<std::size_t>(row)].low; }
  FieldSlider* highSlider(int row) const { return rows_[static_cast<std::size_t>(row)].high; }
  // Every row's sliders, names and bar from the record; nothing is sent.
  void Show_Zones();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;  // Esc: as "Done"

 private:
  struct Row {
    FieldSlider* low = nullptr;
    QLabel* lowName = nullptr;
    ZoneBar* bar = nullptr;
    QLabel* highName = nullptr;
    FieldSlider* high = nullptr;
  };

  void buildRow(int row, QGridLayout* grid);
  void activate();
  void deactivate();
  void done();
  void restore();
  void keyboardBoxClicked(bool ticked);
  void sliderChanged(int row, ZoneEnd end, int key);
  void drag(int row, ZoneEnd end, double keys);
  void dragEnded(int row, ZoneEnd end);
  void showRow(int row);
  void highlight(int row);
  void refreshProgramPanel();

  Shell shell_;
  KeyboardZones zones_;
  std::vector<Row> rows_;
  QCheckBox* keyboardBox_;
  QLabel* label_;
  QPushButton* restoreButton_;
  QPushButton* doneButton_;
  int highlighted_ = -1;
  bool active_ = false;
};

}  // namespace pw::gui
