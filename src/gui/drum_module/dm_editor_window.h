#pragma once
// `DMedit` ("DM Editor"): the program buffer and trigger setup of a DM4/DM5 drum module. Twelve trigger rows (pad
// name, assigned note, the five setup values) and the two footswitch notes; the drumset name and root note; the
// model, channel and the editor's own MIDI ports to the module; buttons that fetch and send the two messages and
// hand the trigger notes to the drum calibration pads. A click on a setup value opens the trigger window.

#include <QDialog>
#include <array>
#include <optional>

#include "core/dm/dm_tables.h"
#include "gui/drum_module/external_input_claim.h"
#include "gui/shell/shell.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace pw {
class DmSession;
}

namespace pw::gui {

class DmEditorWindow final : public QDialog {
  Q_OBJECT
 public:
  DmEditorWindow(Shell shell, QWidget* parent = nullptr);
  ~DmEditorWindow() override;

  // Shows the held program buffer (name, root note, note rows) or setup (the 60 values), and what can be sent.
  void Show_Program();
  void Show_Setup();
  // The setup panel of one value, after the trigger window changed it.
  void Show_SetupValue(DmParam param, int trigger);
  bool setupSendable() const;
  QString setupPanelText(DmParam param, int trigger) const;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Row {
    QLabel* number = nullptr;
    QLabel* name = nullptr;  // the pad name (rows 1..12) or the footswitch caption
    QPushButton* note = nullptr;
    std::array<QPushButton*, 5> setup{};
  };
  DmSession& dm();
  void load();
  void unload();
  void showPorts();
  void showNames();
  void updateCommands();
  void editName(int row);
  void finishNameEdit();
  void editNote(std::optional<int> row);
  void noteScrolled(int value);
  void playRow(int row);
  void applyToPads();
  void chooseExternal(bool use);

  Shell shell_;
  ExternalInputClaim claim_;
  std::array<Row, DmNoteRowCount> rows_{};
  QLineEdit* drumsetName_;
  QPushButton* rootNote_;
  QLabel* rootValue_;
  QComboBox* model_;
  QComboBox* channel_;
  QComboBox* inputs_;
  QComboBox* outputs_;
  QCheckBox* external_;
  QPushButton* sendProgram_;
  QPushButton* sendSetup_;
  QPushButton* apply_;
  QAction* save_;
  QLineEdit* nameEdit_;
  QScrollBar* noteScroll_;
  int nameRow_ = -1;
  std::optional<int> noteRow_;  // the row whose note the scroll bar edits; nullopt: the root note
  bool loaded_ = false;
  int filling_ = 0;
};

}  // namespace pw::gui
