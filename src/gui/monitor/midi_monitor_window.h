#pragma once
// `MidiMonitor`, "MIDI Monitor": every message in and out on the program's MIDI ports with its time, direction,
// port and meaning, filtered by direction, port and kind. It takes what the link's monitor has recorded a few
// times a second while it is shown, so watching never slows a transfer; it can pause, copy messages as
// hexadecimal text and save the SysEx messages it shows as a .syx file.

#include <QWidget>

#include "core/util/scheduler.h"
#include "gui/shell/shell.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QTableView;

namespace pw::gui {

class MonitorTableModel;

class MidiMonitorWindow final : public QWidget {
  Q_OBJECT
 public:
  static inline const QString Caption = QStringLiteral("MIDI Monitor");
  // At most four draws a second.
  static constexpr Milliseconds RefreshInterval{250};

  MidiMonitorWindow(Shell shell, QWidget* parent = nullptr);
  ~MidiMonitorWindow() override;

  MonitorTableModel& model() { return *model_; }
  QTableView& table() { return *table_; }

  // Takes what has been recorded since the last look, unless paused.
  void Refresh();
  void Set_Paused(bool paused);
  bool paused() const;
  void Clear();
  // The selected rows, else every row shown, one message a line as hexadecimal bytes; also put on the clipboard.
  QString Copy_Hex();
  // The SysEx messages among the rows shown, one after the other, into a .syx file the user chooses.
  void Save_SysEx();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void build();
  void applyFilter();
  void refillPortList();
  void showCount();

  Shell shell_;
  MonitorTableModel* model_;
  QTableView* table_;
  QComboBox* direction_;  // cboDirection
  QComboBox* port_;       // cboPort
  QComboBox* kind_;       // cboKind
  QCheckBox* pause_;      // chkPause
  QLabel* count_;         // lblCount
  SingleTimer refresh_;
};

void registerMidiMonitor(Shell& shell);

}  // namespace pw::gui
