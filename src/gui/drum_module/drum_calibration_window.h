#pragma once
// `DrmCal` ("Drum Calibration"): the 16 drum pads the computer keyboard's digit keys play, one column each with
// its number, channel, name, the last velocity received for its note (panel and level bar), its note as a number
// and as a note name. Notes played on the external controller show up here while the window is active. The pads
// are the note input's own; the window reads "DrumKit.ini" when it opens and writes it when it closes.

#include <QDialog>
#include <array>

#include "core/dm/drum_pads.h"
#include "gui/drum_module/external_input_claim.h"
#include "gui/shell/shell.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;

namespace pw::gui {

class DrumCalibrationWindow final : public QDialog {
  Q_OBJECT
 public:
  DrumCalibrationWindow(Shell shell, QWidget* parent = nullptr);
  ~DrumCalibrationWindow() override;

  // A note from the external controller: its velocity on every pad of that note and the text in the status panel.
  void Calib(int note, int velocity);
  // Shows the pads' names, notes and channels.
  void Show_Pads();
  // The note box of a pad set as if typed (the DM editor's "Apply to PATCHWRIGHT").
  void Set_PadNote(int pad, int note);
  // The pad's name changed elsewhere (the DM editor's name panels).
  void Set_PadName(int pad, const QString& name);
  QListWidget* channelList() const { return channelList_; }
  QListWidget* keyList() const { return keyList_; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Column {
    QLabel* number = nullptr;
    QLabel* channel = nullptr;
    QLineEdit* name = nullptr;
    QLabel* velocity = nullptr;
    QProgressBar* level = nullptr;
    QLineEdit* note = nullptr;
    QLabel* key = nullptr;
  };
  DrumPads& pads();
  void showPad(int pad);
  void noteTyped(int pad);
  void clearLevels();
  void unload();
  void openChannelList(int pad);
  void openKeyList(int pad, QWidget* over);
  void channelChosen(int entry);
  void keyChosen(int note);
  void loadKeys();
  void saveKeys();

  Shell shell_;
  ExternalInputClaim claim_;
  std::array<Column, DrumPadCount> columns_{};
  QLabel* status_;
  QLabel* hoverNote_;
  QListWidget* channelList_;
  QListWidget* keyList_;
  int listPad_ = -1;  // the pad whose list is open
  bool showing_ = false;
};

}  // namespace pw::gui
