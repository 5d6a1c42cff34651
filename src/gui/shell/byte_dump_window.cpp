/*
 * Shows a message's bytes as hex text in a read-only, fixed-width window whose title gives the
 * byte count. showBytes fills it directly, and on each activation event asks the Source for the
 * last received message and shows it when it is not empty.
 */
#include "gui/shell/byte_dump_window.h"

#include <QEvent>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace pw::gui {

ByteDumpWindow::ByteDumpWindow(Source lastReceived, QWidget* parent)
    : QWidget(parent, Qt::Window), lastReceived_(std::move(lastReceived)) {
  setObjectName(QStringLiteral("DebugMe"));
  setWindowTitle(QStringLiteral("Debug"));
  text_ = new QPlainTextEdit(this);
  text_->setObjectName(QStringLiteral("Text1"));
  text_->setAccessibleName(QStringLiteral("Received bytes"));
  text_->setReadOnly(true);
  text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(text_);
  resize(460, 260);
}

void ByteDumpWindow::showBytes(ByteView bytes) {
  // An empty message resets the title to "Debug" and clears the text rather than titling it "0
  // bytes".
  if (bytes.empty()) {
    setWindowTitle(QStringLiteral("Debug"));
    text_->clear();
    return;
  }
  setWindowTitle(QStringLiteral("%1 bytes").arg(bytes.size()));
  text_->setPlainText(QString::fromStdString(hexList(bytes)));
}

QString ByteDumpWindow::dumpText() const { return text_->toPlainText(); }

bool ByteDumpWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && lastReceived_) {
    // The dispatcher forgets a message once it has handled it: keep showing what was handed over then.
    const Bytes bytes = lastReceived_();
    // An empty result keeps whatever was shown before.
    if (!bytes.empty()) {
      showBytes(bytes);
    }
  }
  // The event still reaches QWidget, so activation is handled as usual.
  return QWidget::event(event);
}

}  // namespace pw::gui
