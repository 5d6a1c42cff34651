#pragma once
// The drum master `Drum_MST` ("Drum Master"): the ten drums of one or all drum-kit Sounds, one row each, every
// drum field in a column. A click names the column in the status bar (and plays the drum, or mutes the Sound); a
// double click selects the drum and opens the column's list, the drum menu or another drum window.

#include <QMainWindow>
#include <array>

#include "gui/shell/shell.h"
#include "session/user_interface.h"

class QAction;
class QCheckBox;
class QListWidget;
class QMenu;
class QTableWidget;

namespace pw::gui {

class DrumMasterWindow final : public QMainWindow {
  Q_OBJECT
 public:
  // The grid's columns.
  enum Column {
    ColDrum,
    ColVoice,
    ColLevel,
    ColPan,
    ColOutput,
    ColFxLevel,
    ColBus,
    ColPitch,
    ColPitchVel,
    ColFilterVel,
    ColCurve,
    ColNote,
    ColDecay,
    ColShare,
    ColRange,
    ColAudit,
    ColSound,
    ColMute,
    ColumnCount
  };

  DrumMasterWindow(const Shell& shell, QWidget* parent);

  QTableWidget* grid() const { return grid_; }
  QCheckBox* soundEnable(int sound) const { return enables_[static_cast<std::size_t>(sound)]; }
  QAction* displayEntry(int sound) const { return drumEntries_[static_cast<std::size_t>(sound)]; }  // "Drum n"
  QAction* allDrumsEntry() const { return allDrums_; }
  // The popup lists by name: "Drum" (the drum menu), "DPan", "DOut", "DBus", "Dgm", "DNr".
  QMenu* list(const QString& name) const;
  QListWidget* noteList() const { return noteList_; }
  // The grid row of a Sound's drum, or -1 while it is not shown.
  int rowOf(int sound, int drum) const;

  // The program panel's and the editor commands' way in: show CurrentSound (or every kit) when next activated.
  void requestShowSound() { showRequested_ = true; }
  // Shows every drum kit's rows (sound < 0) or one Sound's.
  void Display(int sound);
  // Refreshes the cells of every shown row from the record.
  void refill();

  // What a click and a double click on a cell do (the grid's signals call these).
  void clickCell(int row, int column);
  void doubleClickCell(int row, int column);

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void buildMenus();
  void buildLists();
  void activate();
  void fillRow(int row, int sound, int drum);
  int rowSound(int row) const;
  int rowDrum(int row) const;
  void setEnableBoxes();
  void chooseFromList(int field, int value);
  void showNoteList(int row);
  void sortByColumn();

  Shell shell_;
  QTableWidget* grid_ = nullptr;
  std::array<QCheckBox*, 4> enables_{};
  std::array<QAction*, 4> drumEntries_{};
  QAction* allDrums_ = nullptr;
  QMenu* drumMenu_ = nullptr;
  QAction* copyEntry_ = nullptr;
  QAction* pasteEntry_ = nullptr;
  std::array<QMenu*, 5> lists_{};  // DPan, DOut, DBus, Dgm, DNr
  QListWidget* noteList_ = nullptr;
  int shownSound_ = -1;  // -1: all drum kits
  bool showRequested_ = true;
};

}  // namespace pw::gui
