#pragma once
// `ProForm`: the progress of the send queue, while many parameter edits made in one go leave one per tick. It is
// modal while messages remain, shows the wait cursor, and goes away by itself after the last one.

#include <QDialog>
#include <QPointer>

class QProgressBar;

namespace pw {
class SendQueue;
}

namespace pw::gui {

class QtUserInterface;

class SendQueueWindow final : public QDialog {
  Q_OBJECT
 public:
  SendQueueWindow(const SendQueue& queue, QtUserInterface& ui, QWidget* parent = nullptr);

  // Follows the queue: shows the window while it sends, closes it when it is done.
  void Follow();

 protected:
  void reject() override {}  // it ends with the queue, not before

 private:
  const SendQueue& queue_;
  QtUserInterface& ui_;
  QProgressBar* progress_;
  bool busy_ = false;
  // The window the user worked in when the run began: it gets the keyboard back when the run ends, so its own keys
  // (undo, the note keys) answer again; left alone, the hidden progress window would keep the keyboard focus.
  QPointer<QWidget> returnTo_;
};

}  // namespace pw::gui
