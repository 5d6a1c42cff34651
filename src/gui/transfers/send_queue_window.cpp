/*
 * A modal progress dialog that follows a SendQueue. It changes only when its owner calls Follow.
 * While the queue is sending, Follow copies its position, marks the interface busy once, and shows
 * itself, remembering the window that was active before. Once the queue has stopped, it clears
 * busy, fills the bar, hides, and gives focus back to that window if it is still visible.
 */
#include "gui/transfers/send_queue_window.h"

#include <QApplication>
#include <QProgressBar>
#include <QVBoxLayout>

#include "session/send_queue.h"
#include "gui/app/qt_user_interface.h"
#include "gui/shell/window_names.h"

namespace pw::gui {

SendQueueWindow::SendQueueWindow(const SendQueue& queue, QtUserInterface& ui, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint), queue_(queue), ui_(ui) {
  setObjectName(windows::SendQueue);
  setWindowTitle(QString());
  setWindowModality(Qt::ApplicationModal);
  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("ProgressBar1"));
  progress_->setAccessibleName(QStringLiteral("Sending parameters"));
  progress_->setTextVisible(false);
  progress_->setMinimumWidth(320);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->addWidget(progress_);
}

void SendQueueWindow::Follow() {
  if (queue_.sending()) {
    progress_->setMaximum(queue_.maximum());
    progress_->setValue(queue_.position());
    // busy_ pairs each Set_Busy(true) with exactly one Set_Busy(false), however many times Follow
    // is called.
    if (!busy_) {
      busy_ = true;
      ui_.Set_Busy(true);
    }
    if (!isVisible()) {
      // The window to return to is captured only when the dialog first appears, before it takes
      // the activation itself.
      returnTo_ = QApplication::activeWindow();
      show();
      raise();
    }
    return;
  }
  if (busy_) {
    busy_ = false;
    ui_.Set_Busy(false);
  }
  progress_->setValue(progress_->maximum());
  if (!isVisible()) return;
  hide();
  // Focus is handed back only to a window that still exists on screen and is not this dialog.
  if (returnTo_ != nullptr && returnTo_ != this && returnTo_->isVisible()) returnTo_->activateWindow();
  returnTo_ = nullptr;
}

}  // namespace pw::gui
