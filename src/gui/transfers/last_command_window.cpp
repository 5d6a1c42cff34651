/*
 * A read-only dialog that shows the bytes the Source callback returns, written out by hexList. It
 * reads them again each time the window is shown or activated.
 */
#include "gui/transfers/last_command_window.h"

#include <QEvent>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "gui/shell/window_names.h"
#include "gui/transfers/transfer_controls.h"

namespace pw::gui {

using namespace transfers;

// lastSysExSent may be an empty function; refresh then shows blank text.
LastCommandWindow::LastCommandWindow(Source lastSysExSent, QWidget* parent)
    : QDialog(parent), lastSysExSent_(std::move(lastSysExSent)) {
  setObjectName(windows::LastCommand);
  setWindowTitle(QStringLiteral("Edit Sysex Command"));
  QLabel* label = makeLabel(QStringLiteral("Last Sysex Command Sent To Quadrasynth:"), QStringLiteral("Label1"), this);
  text_ = new QPlainTextEdit(this);
  text_->setObjectName(QStringLiteral("Text1"));
  text_->setAccessibleName(label->text());
  text_->setReadOnly(true);
  text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  label->setBuddy(text_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->addWidget(label);
  layout->addWidget(text_);
  resize(480, 200);
}

QString LastCommandWindow::commandText() const { return text_->toPlainText(); }

void LastCommandWindow::refresh() {
  // Checking the std::function first avoids calling an empty one, which would throw
  // bad_function_call.
  text_->setPlainText(lastSysExSent_ ? qText(hexList(lastSysExSent_())) : QString());
}

bool LastCommandWindow::event(QEvent* event) {
  // Refreshing on activation as well as on show means that going back to a window already open
  // picks up the latest message.
  if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
    refresh();
  }
  return QDialog::event(event);
}

}  // namespace pw::gui
