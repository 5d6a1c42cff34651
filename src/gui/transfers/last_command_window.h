#pragma once
// `LastCom`, "Last Command...": the last SysEx message given to the MIDI link, also one that OFF-LINE kept from
// leaving, as comma-separated hexadecimal bytes. It reads the message afresh whenever it is activated; nothing is
// sent from it.

#include <QDialog>
#include <functional>

#include "core/util/bytes.h"

class QPlainTextEdit;

namespace pw::gui {

class LastCommandWindow final : public QDialog {
  Q_OBJECT
 public:
  using Source = std::function<Bytes()>;
  explicit LastCommandWindow(Source lastSysExSent, QWidget* parent = nullptr);

  QString commandText() const;

 protected:
  bool event(QEvent* event) override;

 private:
  void refresh();

  Source lastSysExSent_;
  QPlainTextEdit* text_;
};

}  // namespace pw::gui
