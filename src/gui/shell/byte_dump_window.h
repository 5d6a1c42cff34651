#pragma once
// `DebugMe`: every byte of the last complete message taken from the QS input, so the user can see what an
// incomplete or unexpected message held. Its caption tells the length; it reads the message afresh whenever it is
// activated.

#include <QWidget>
#include <functional>

#include "core/util/bytes.h"

class QPlainTextEdit;

namespace pw::gui {

class ByteDumpWindow final : public QWidget {
  Q_OBJECT
 public:
  using Source = std::function<Bytes()>;
  explicit ByteDumpWindow(Source lastReceived, QWidget* parent = nullptr);

  // Shows these bytes now (the receive pool's incomplete-message case).
  void showBytes(ByteView bytes);
  QString dumpText() const;

 protected:
  bool event(QEvent* event) override;

 private:
  Source lastReceived_;
  QPlainTextEdit* text_;
};

}  // namespace pw::gui
