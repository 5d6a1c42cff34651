#pragma once
// `BankCompare`, "Bank against File": the bank a bank select window shows, as last received, against a bank or
// dump-all file, slot by slot, with a tick per slot; "Send Chosen" sends the ticked slots of the file into the
// instrument's user bank (ON-LINE, user bank only). The rules are the session's BankFileCompare.

#include <QWidget>

#include "gui/shell/shell.h"
#include "session/bank_file_compare.h"

class QLabel;
class QPushButton;
class QTableView;
class QTreeWidget;

namespace pw::gui {

class BankCompareModel;

class BankCompareWindow final : public QWidget {
  Q_OBJECT
 public:
  BankCompareWindow(Shell shell, QWidget* parent = nullptr);

  // Asks for a file and compares bank `bank` of the kind (captioned `bankCaption`) with it; false when no file was
  // chosen or it was refused (the refusal is shown and the window keeps what it showed).
  bool Compare_Bank(DumpKind kind, Bank bank, const QString& bankCaption);

  BankFileCompare& compare() { return compare_; }
  BankCompareModel* rows() const { return model_; }
  QTableView* table() const { return table_; }
  QTreeWidget* details() const { return details_; }
  void Send_Chosen();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void refill();
  void refreshSummary();
  void refreshButtons();
  void showDetails(int row);

  Shell shell_;
  BankFileCompare compare_;
  QString bankCaption_;
  QLabel* summary_ = nullptr;
  BankCompareModel* model_ = nullptr;
  QTableView* table_ = nullptr;
  QTreeWidget* details_ = nullptr;
  QPushButton* selectDiffering_ = nullptr;
  QPushButton* selectNone_ = nullptr;
  QPushButton* send_ = nullptr;
  QPushButton* close_ = nullptr;
};

}  // namespace pw::gui
