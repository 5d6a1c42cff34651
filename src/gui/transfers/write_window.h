#pragma once
// The three write windows, `writePRG`, `writeMIX` and `writeFX`: choose a user slot (and rename the program or mix)
// and write the item there. "OK" first fetches the item from the instrument's edit buffer, so edits made on the
// instrument itself survive, and the window closes once the session has written it. Keys typed into the window
// (not into the name box) play notes.

#include <QDialog>

#include "core/sysex/catalogue.h"
#include "gui/shell/shell.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace pw::gui {

class WriteWindow final : public QDialog {
  Q_OBJECT
 public:
  WriteWindow(DumpKind kind, Shell shell, QWidget* parent = nullptr);

  DumpKind kind() const { return kind_; }
  QListWidget* slotList() const { return slots_; }
  QLineEdit* nameField() const { return name_; }

  // The buttons.
  void Rename();
  void Ok();
  void Cancel();

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override { Cancel(); }

 private:
  void fill();
  bool openFlag() const;
  QString caption() const;
  QString currentName() const;
  QString slotEntry(int slot) const;
  int initialSlot() const;
  int slotCount() const;

  DumpKind kind_;
  Shell shell_;
  QListWidget* slots_;
  QLineEdit* name_ = nullptr;
};

}  // namespace pw::gui
