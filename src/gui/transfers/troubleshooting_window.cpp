/*
 * Builds the troubleshooting window, with its red bold result label and two hidden read-only
 * panels, and the modal question window used for the troubleshooting's questions. The buttons call
 * the session's CommunicationCheck directly and change nothing on screen themselves. refresh
 * redraws whenever the user interface relays TroubleshootingChanged: it copies the result text,
 * both panel texts and their visibility from the check, and it hides the window once the session
 * clears TroubleshootingOpen. Esc goes to the check's Exit and the close box to its Close.
 */
#include "gui/transfers/troubleshooting_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/app/qt_user_interface.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/transfers/transfer_controls.h"
#include "session/session.h"

namespace pw::gui {

using namespace transfers;

namespace {

// Panels start hidden and appear only when refresh is told to show them; their minimum size makes
// the window grow when one does.
QPlainTextEdit* makePanel(const QString& name, const QString& description, QWidget* parent) {
  auto* panel = new QPlainTextEdit(parent);
  panel->setObjectName(name);
  panel->setAccessibleName(description);
  panel->setReadOnly(true);
  panel->setMinimumSize(560, 300);
  panel->setVisible(false);
  return panel;
}

void showPanel(QPlainTextEdit* panel, const std::string& text, bool visible) {
  const QString shown = shownText(text);
  // Text is replaced only when it differs, since setPlainText resets the cursor and scroll
  // position on every refresh.
  if (panel->toPlainText() != shown) {
    panel->setPlainText(shown);
  }
  panel->setVisible(visible);
}

}  // namespace

TroubleshootingWindow::TroubleshootingWindow(Shell shell, QWidget* parent) : QDialog(parent), shell_(shell) {
  setObjectName(windows::Troubleshooting);
  setWindowTitle(QStringLiteral("Troubleshooting"));

  QPushButton* check = makeButton(QStringLiteral("Communication Check"), QStringLiteral("cmdCheck"), this);
  QPushButton* programs = makeButton(QStringLiteral("Editor does not change programs automatically on QS"),
                                     QStringLiteral("cmdProgramChange"), this);
  QPushButton* exit = makeButton(QStringLiteral("Exit"), QStringLiteral("cmdExit"), this);
  result_ = makeLabel(QString(), QStringLiteral("lblResult"), this);
  // makeLabel would fall back to the object name for an empty caption; the label gets a fixed
  // spoken name instead.
  result_->setAccessibleName(QStringLiteral("Result"));
  QPalette red = result_->palette();
  red.setColor(QPalette::WindowText, QColor(0xC0, 0x10, 0x10));
  result_->setPalette(red);
  QFont bold = result_->font();
  bold.setBold(true);
  // The font is scaled by 1.2, e.g. 10 pt becomes 12 pt.
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  result_->setFont(bold);
  // One line of text plus 6 pixels, so the row keeps its height while the label is empty and
  // doesn't jump when a result appears.
  result_->setMinimumHeight(result_->fontMetrics().height() + 6);
  checklist_ = makePanel(QStringLiteral("Text1"), QStringLiteral("What to check"), this);
  report_ = makePanel(QStringLiteral("Text2"), QStringLiteral("Global settings report"), this);

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(check);
  buttons->addWidget(programs);
  auto* top = new QHBoxLayout;
  top->addLayout(buttons);
  top->addSpacing(12);
  top->addWidget(result_, 1);
  top->addWidget(exit, 0, Qt::AlignBottom);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(10);
  layout->addLayout(top);
  layout->addWidget(checklist_, 1);
  layout->addWidget(report_, 1);
  // The window follows the layout's size: it grows when a panel is shown and shrinks back when
  // both are hidden.
  layout->setSizeConstraint(QLayout::SetMinAndMaxSize);

  CommunicationCheck& trouble = shell_.session.troubleshooting();
  // The lambdas hold the session's check by reference and call it on each click.
  connect(check, &QPushButton::clicked, this, [&trouble] { trouble.Communication_Check(); });
  connect(programs, &QPushButton::clicked, this, [this, &trouble] {
    // The program mixer would answer the program changes of the check itself.
    shell_.windows.hide(windows::ProgramMixer);
    trouble.ProgramChange_Check();
  });
  connect(exit, &QPushButton::clicked, this, [&trouble] { trouble.Exit(); });
  // The connection's context is this window, so it ends when the window is destroyed.
  connect(&shell_.ui, &QtUserInterface::coreEvent, this, [this](CoreEvent event) {
    if (event == CoreEvent::TroubleshootingChanged) {
      refresh();
    }
  });
  // The first refresh fills the widgets from the check's current state, so a window created during
  // a check shows it at once.
  refresh();
}

void TroubleshootingWindow::refresh() {
  const CommunicationCheck& trouble = shell_.session.troubleshooting();
  result_->setText(qText(trouble.resultLabel()));
  showPanel(checklist_, trouble.checklist(), trouble.checklistVisible());
  showPanel(report_, trouble.report(), trouble.reportVisible());
  // The open flag belongs to the session: once Exit or Close clears it, the next
  // TroubleshootingChanged hides the window.
  if (isVisible() && !shell_.session.state().Windows.TroubleshootingOpen) {
    hide();
  }
}

// Esc does what "Exit" does: the panels go first, then the window.
void TroubleshootingWindow::reject() { shell_.session.troubleshooting().Exit(); }

void TroubleshootingWindow::closeEvent(QCloseEvent* event) {
  // The close box closes the window at once, and the troubleshooting ends with it.
  shell_.session.troubleshooting().Close();
  // Accepting the event lets the window close now rather than wait for the session's next event.
  event->accept();
}

TroubleQuestionWindow::TroubleQuestionWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(windows::TroubleMessage);
  setWindowTitle(QStringLiteral("Troubleshooting"));
  // Being modal, exec blocks until Cancel (reject) or OK (accept), and that result is what the
  // runModal wrapper returns.
  setModal(true);
  // Empty until setQuestion supplies the text.
  text_ = makeLabel(QString(), QStringLiteral("Label1"), this);
  text_->setWordWrap(true);
  text_->setMinimumWidth(340);
  text_->setFrameShape(QFrame::StyledPanel);
  text_->setFrameShadow(QFrame::Sunken);
  text_->setMargin(10);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QPushButton* cancel = makeButton(QStringLiteral("Cancel"), QStringLiteral("Cancel"), this);
  QPushButton* ok = makeButton(QStringLiteral("OK"), QStringLiteral("OK"), this);
  ok->setDefault(true);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cancel);
  buttons->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 12, 14, 12);
  layout->setSpacing(12);
  layout->addWidget(text_);
  layout->addLayout(buttons);
}

// CR LF becomes LF as in shownText; the spoken name follows the question, and adjustSize fits the
// window to the new text.
void TroubleQuestionWindow::setQuestion(const QString& text) {
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text_->setText(shown);
  text_->setAccessibleName(shown);
  adjustSize();
}

// Returns the question as shown, with plain line feeds.
QString TroubleQuestionWindow::question() const { return text_->text(); }

}  // namespace pw::gui
