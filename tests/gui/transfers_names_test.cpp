// Every MIDI, transfer and piano window is registered under its objectName, and every control in it has a name a
// screen reader can say: its caption, its tooltip, or a short description.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>

#include "gui/shell/window_names.h"
#include "transfers_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

class TransfersNamesTest : public StartedAppSuite {
  Q_OBJECT

 private Q_SLOTS:
  void everyWindowAndControlIsNamed();
};

void TransfersNamesTest::everyWindowAndControlIsNamed() {
  const QStringList names{windows::MidiSetup,      windows::LastCommand, windows::SendQueue,
                          windows::ProgramWrite,   windows::MixWrite,    windows::EffectsWrite,
                          windows::BankTransmit,   windows::BankReceive, windows::Troubleshooting,
                          windows::TroubleMessage, windows::MousePiano};
  for (const QString& name : names) {
    QWidget* window = program->windows().window(name);
    QVERIFY2(window != nullptr, qPrintable(name));
    QCOMPARE(window->objectName(), name);
    for (QWidget* child : window->findChildren<QWidget*>()) {
      const bool control = qobject_cast<QAbstractButton*>(child) || qobject_cast<QAbstractSlider*>(child) ||
                           qobject_cast<QComboBox*>(child) || qobject_cast<QLineEdit*>(child) ||
                           qobject_cast<QListWidget*>(child) || qobject_cast<QPlainTextEdit*>(child) ||
                           qobject_cast<QProgressBar*>(child) || qobject_cast<QLabel*>(child);
      // Parts Qt builds inside a control (a combo box's line, a scroll bar) are named by the control itself.
      if (!control || child->objectName().isEmpty() || child->objectName().startsWith(QLatin1String("qt_"))) {
        continue;
      }
      QVERIFY2(!child->accessibleName().isEmpty(), qPrintable(name + QLatin1Char('/') + child->objectName()));
    }
  }
}

PW_GUI_TEST_MAIN(TransfersNamesTest)
#include "transfers_names_test.moc"
