#pragma once
// `CopyFX` ("Copy Effect"): the effects of one of the 128 user programs, chosen from a list of their names, become
// the current effects (sent as the edit buffer and kept on the clipboard). It also opens the effects write window.

#include <QDialog>

#include "gui/shell/shell.h"

class QListWidget;

namespace pw::gui {

class CopyEffectWindow final : public QDialog {
  Q_OBJECT
 public:
  CopyEffectWindow(Shell shell, QWidget* parent = nullptr);
  QListWidget* list() const { return list_; }

 protected:
  bool event(QEvent* event) override;

 private:
  void fillNames();

  Shell shell_;
  QListWidget* list_;
};

}  // namespace pw::gui
