#pragma once
// `Troubl`: whether the instrument answers at all ("Communication Check": the global data is asked for, and after
// two seconds without a reply a checklist appears), and why it may not follow the editor's program changes (the
// same check, then a report of the instrument's global settings). The session does the checking; this window
// shows its result label and its two text panels, and hides when the session closes the check.

#include <QDialog>

#include "gui/shell/shell.h"

class QLabel;
class QPlainTextEdit;

namespace pw::gui {

class TroubleshootingWindow final : public QDialog {
  Q_OBJECT
 public:
  TroubleshootingWindow(Shell shell, QWidget* parent = nullptr);

  QLabel* resultLabel() const { return result_; }
  QPlainTextEdit* checklistPanel() const { return checklist_; }
  QPlainTextEdit* reportPanel() const { return report_; }

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void refresh();

  Shell shell_;
  QLabel* result_;
  QPlainTextEdit* checklist_;
  QPlainTextEdit* report_;
};

// `TrbMes`: the troubleshooting's own question, with "Cancel" and "OK"; OK lets the session apply the fix.
class TroubleQuestionWindow final : public QDialog {
  Q_OBJECT
 public:
  explicit TroubleQuestionWindow(QWidget* parent = nullptr);
  void setQuestion(const QString& text);
  QString question() const;

 private:
  QLabel* text_;
};

}  // namespace pw::gui
