// The MIDI setup when a remembered device is not there: the program tells so at start-up, opens no other device
// in its place, and the setup list shows the missing device by name with nothing chosen, until the user picks
// another device and presses Start.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>

#include "core/settings/port_names_file.h"
#include "gui/shell/window_names.h"
#include "transfers_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

class MidiSetupDevicesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void aMissingDeviceIsShownByNameAndNothingElseTakesItsPlace();
};

void MidiSetupDevicesTest::aMissingDeviceIsShownByNameAndNothingElseTakesItsPlace() {
  ScratchHome home;
  {
    // Both QS ports set up; the input was a synthesizer that is not plugged in today.
    QFile settings(home.configDir() + QStringLiteral("/patchwright.ini"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(
        "[Patchwright]\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\nFalse\r\nTrue\r\nTrue\r\n0\r\n20\r\n50\r\n10\r\n10\r\n0\r\n"
        "0\r\n\r\n");
  }
  const std::filesystem::path names = portNamesFileBeside(home.configDir().toStdString() + "/patchwright.ini");
  QVERIFY(Write_PortNames(names, {.ExternalIn = "", .MidiInQs = "Gone Synth", .MidiOutQs = "Default (Virtual QS)"}));
  RunningApp running(home);
  QVERIFY(running.start());
  QTRY_VERIFY(quiet(running.app()));
  Session& session = running.app().session();
  QVERIFY(!session.link().IsOpen(PortRole::QsInput));
  QVERIFY(session.link().IsOpen(PortRole::QsOutput));
  bool told = false;
  for (const ShownBox& box : running.boxes.shown) told = told || box.text.contains(QStringLiteral("\"Gone Synth\""));
  QVERIFY(told);

  running.app().mainWindow().Open_MidiSetup();
  QWidget* md = running.app().mainWindow().registry().existing(windows::MidiSetup);
  QVERIFY(md != nullptr);
  auto* qsIn = control<QComboBox>(md, "cbi_1");
  QCOMPARE(qsIn->currentIndex(), -1);
  QCOMPARE(qsIn->placeholderText(), QStringLiteral("Gone Synth (not there)"));

  // Start without a choice opens nothing in the missing device's place.
  control<QPushButton>(md, "okwc")->click();
  QVERIFY(!session.link().IsOpen(PortRole::QsInput));
  QCOMPARE(Read_PortNames(names).MidiInQs, std::string("Gone Synth"));

  // The user picks the virtual instrument: it is opened and remembered by its name.
  qsIn->setCurrentIndex(qsIn->findText(QStringLiteral("Virtual QS")));
  control<QPushButton>(md, "okwc")->click();
  QVERIFY(session.link().IsOpen(PortRole::QsInput));
  QCOMPARE(Read_PortNames(names).MidiInQs, std::string("Virtual QS"));
}

PW_GUI_TEST_MAIN(MidiSetupDevicesTest)
#include "midi_setup_devices_test.moc"
