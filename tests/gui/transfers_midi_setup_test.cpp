// The MIDI setup window `md`: its texts and names, the device inquiry on activation with the instrument's answer
// in the caption, Stop and Start closing and reopening the ports and writing the settings, Exit keeping the enable
// boxes without writing them, one device for both inputs, the channel box and the help line.
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "gui/shell/window_names.h"
#include "gui/transfers/midi_setup_window.h"
#include "transfers_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

namespace {

QStringList settingsLines(const ScratchHome& home) {
  return QString::fromStdString(home.settingsText()).split(QStringLiteral("\r\n"));
}

}  // namespace

class TransfersMidiSetupTest : public StartedAppSuite {
  Q_OBJECT

 private Q_SLOTS:
  void everyControlHasItsTextAndAName();
  void openingAsksWhoIsThereAndTheAnswerBecomesTheCaption();
  void stopClosesThePortsAndStartReopensThemAndWritesTheSettings();
  void startKeepsTheListChoicesAndOneDeviceCannotServeBothInputs();
  void exitKeepsTheEnableBoxesWithoutWritingThem();
  void theKeyboardChannelBoxTakesEffectAtOnce();
  void theHelpLineFollowsTheMouse();
  void troubleShootingOpensItsWindow();
};

void TransfersMidiSetupTest::everyControlHasItsTextAndAName() {
  program->app().mainWindow().Open_MidiSetup();
  QWidget* md = program->windows().existing(windows::MidiSetup);
  QVERIFY(md != nullptr && md->isVisible());

  struct Tip {
    const char* name;
    const char* tooltip;
  };
  // Each control's tooltip must also serve as its accessible name, and both are compared exactly
  // as written.
  const Tip tips[] = {
      {"cbi_1", "Interface that Receives sysex data from QS"},
      {"che_1", "Enable Midi IN interface"},
      {"cbo_0", "Interface that Transmits sysex and CC data to QS\""},
      {"chea_0", "Enable Midi OUT interface"},
      {"cbi_0", "Interface used for playing notes - routed to MidiOut - Connecting QS Keyboard may Cause Loop!"},
      {"che_0", "Enable Midi IN Controller interface."},
  };
  for (const Tip& tip : tips) {
    QWidget* widget = control(md, tip.name);
    QVERIFY(widget);
    QCOMPARE(widget->toolTip(), QString::fromLatin1(tip.tooltip));
    QCOMPARE(widget->accessibleName(), QString::fromLatin1(tip.tooltip));
  }
  struct Caption {
    const char* name;
    const char* text;
  };
  // Check1 is a check box, so the lookup uses QAbstractButton; its caption keeps its leading
  // space.
  const Caption buttons[] = {{"cex2", "Stop"},
                             {"okwc", "Start"},
                             {"welcl", "Exit"},
                             {"SSCommand1", "TroubleShooting"},
                             {"Check1", " Use External Keyboard Midi Channel"}};
  for (const Caption& caption : buttons) {
    auto* button = control<QAbstractButton>(md, caption.name);
    QVERIFY(button);
    QCOMPARE(button->text(), QString::fromLatin1(caption.text));
  }
  // Labels are looked up by text rather than by name, and "MIDI Out (QS) " keeps its trailing
  // space.
  QStringList labels;
  for (const QLabel* label : md->findChildren<QLabel*>()) {
    labels << label->text();
  }
  QVERIFY(labels.contains(QStringLiteral("MIDI In (QS)")));
  QVERIFY(labels.contains(QStringLiteral("MIDI Out (QS) ")));
  QVERIFY(labels.contains(QStringLiteral("To \"jump start\" interface - press STOP and START")));
  // Label5 is the help line that theHelpLineFollowsTheMouse drives.
  QCOMPARE(control<QLabel>(md, "Label5")->text(), QStringLiteral("Press F1 for Help"));
  QVERIFY(md->findChild<QGroupBox*>() != nullptr);
  QCOMPARE(md->findChild<QGroupBox*>()->title(),
           QStringLiteral("MIDI In (External Kbd Contr for QSR - Do not connect  QS Keyboards)"));
  // Fixed size, no close box.
  QVERIFY(!md->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  // Equal minimum and maximum sizes mean the window cannot be resized.
  QCOMPARE(md->minimumSize(), md->maximumSize());

  // Every button, combo box and label must have an accessible name; the failure message gives its
  // objectName.
  for (QWidget* widget : md->findChildren<QWidget*>()) {
    if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) || qobject_cast<QLabel*>(widget)) {
      QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
    }
  }
}

void TransfersMidiSetupTest::openingAsksWhoIsThereAndTheAnswerBecomesTheCaption() {
  // The log size is taken first, so only what opening the window sent is searched.
  const std::size_t before = program->vqs().log().size();
  program->app().mainWindow().Open_MidiSetup();
  QWidget* md = program->windows().existing(windows::MidiSetup);
  QVERIFY(md);
  // Opening sends a device inquiry, and the instrument's answer becomes the caption once it
  // arrives.
  QTRY_COMPARE(md->windowTitle(), QStringLiteral(" Alesis Rom Software Ver. 20.04 - MIDI OK"));
  const std::vector<Bytes> sent = receivedByInstrument(program->vqs(), before);
  QVERIFY(std::find(sent.begin(), sent.end(), DeviceInquiry()) != sent.end());

  // While the question is out, the caption says so.
  program->vqs().setFaults(ReplyFaultOptions{.dropEvery = 1});
  program->session().Send_DeviceInquiry(InquiryTarget::Setup);
  // The caption changes at once, before the event loop runs.
  QCOMPARE(md->windowTitle(), QStringLiteral(" Check MIDI Communication!"));
  QTRY_VERIFY(quiet(program->app()));
  // Once everything has settled, no answer has come to change it back.
  QCOMPARE(md->windowTitle(), QStringLiteral(" Check MIDI Communication!"));
}

void TransfersMidiSetupTest::stopClosesThePortsAndStartReopensThemAndWritesTheSettings() {
  // The first run's file says nothing is enabled; the program chose the virtual instrument by itself.
  QCOMPARE(settingsLines(program->home).mid(7, 3),
           (QStringList{QStringLiteral("false"), QStringLiteral("false"), QStringLiteral("false")}));
  MidiLink& link = program->session().link();
  // Both QS ports start out open on the virtual instrument.
  QVERIFY(link.IsOpen(PortRole::QsInput));
  QVERIFY(link.IsOpen(PortRole::QsOutput));

  program->app().mainWindow().Open_MidiSetup();
  auto* md = qobject_cast<MidiSetupWindow*>(program->windows().existing(windows::MidiSetup));
  QVERIFY(md);
  // Stop closes both QS ports.
  control<QPushButton>(md, "cex2")->click();
  QVERIFY(!link.IsOpen(PortRole::QsInput));
  QVERIFY(!link.IsOpen(PortRole::QsOutput));
  QCOMPARE(settingsLines(program->home)[8], QStringLiteral("false"));  // Stop writes nothing

  // Start ticks both QS boxes, whatever they said, and writes the settings.
  control<QCheckBox>(md, "che_1")->setChecked(false);
  control<QCheckBox>(md, "chea_0")->setChecked(false);
  // Start reopens the ports and writes the settings file.
  control<QPushButton>(md, "okwc")->click();
  QVERIFY(control<QCheckBox>(md, "che_1")->isChecked());
  QVERIFY(control<QCheckBox>(md, "chea_0")->isChecked());
  QVERIFY(link.IsOpen(PortRole::QsInput));
  QVERIFY(link.IsOpen(PortRole::QsOutput));
  // Flags are read without regard to case; one the setup left as it was keeps its text.
  QCOMPARE(settingsLines(program->home).mid(7, 3).join(QLatin1Char(' ')).toLower(), QStringLiteral("false true true"));
  // The instrument answers through the reopened ports.
  QTRY_COMPARE(md->windowTitle(), QStringLiteral(" Alesis Rom Software Ver. 20.04 - MIDI OK"));
}

void TransfersMidiSetupTest::startKeepsTheListChoicesAndOneDeviceCannotServeBothInputs() {
  program->app().mainWindow().Open_MidiSetup();
  QWidget* md = program->windows().existing(windows::MidiSetup);
  auto* out = control<QComboBox>(md, "cbo_0");
  auto* in = control<QComboBox>(md, "cbi_1");
  auto* external = control<QComboBox>(md, "cbi_0");
  QVERIFY(out->count() >= 2);  // the default entry and the virtual instrument
  // The output list begins with a default entry naming the virtual instrument, and the input list
  // with the instrument itself.
  QCOMPARE(out->itemText(0), QStringLiteral("Default (Virtual QS)"));
  QCOMPARE(in->itemText(0), QStringLiteral("Virtual QS"));
  // The external input and the QS input offer the same devices.
  QCOMPARE(external->count(), in->count());

  out->setCurrentIndex(1);
  // The external input is set to the device already serving as QS input, and then enabled.
  external->setCurrentIndex(in->currentIndex());
  control<QCheckBox>(md, "che_0")->setChecked(true);
  control<QPushButton>(md, "okwc")->click();
  const MidiLinkState& ports = program->state().Link;
  // Start keeps the output choice and both input choices, but refuses the external input: it is
  // left disabled, its box unticked and its port closed.
  QCOMPARE(ports.MidiOutQsDevice, 1);
  QCOMPARE(ports.ExternalInDevice, ports.MidiInQsDevice);
  QVERIFY(!ports.ExternalInEnabled);
  QVERIFY(!control<QCheckBox>(md, "che_0")->isChecked());
  QVERIFY(!program->session().link().IsOpen(PortRole::ExternalInput));
  const QStringList lines = settingsLines(program->home);
  QCOMPARE(lines[3], QStringLiteral("1"));
  QCOMPARE(lines[7].toLower(), QStringLiteral("false"));
}

void TransfersMidiSetupTest::exitKeepsTheEnableBoxesWithoutWritingThem() {
  const std::string before = program->home.settingsText();
  program->app().mainWindow().Open_MidiSetup();
  QWidget* md = program->windows().existing(windows::MidiSetup);
  control<QCheckBox>(md, "chea_0")->setChecked(false);
  control<QPushButton>(md, "welcl")->click();
  QVERIFY(!md->isVisible());
  QVERIFY(!program->state().Windows.MidiSetupOpen);
  // Exit keeps the cleared output box in the state, while the input stays enabled, and leaves the
  // file byte for byte as it was.
  QVERIFY(!program->state().Link.MidiOutQsEnabled);
  QVERIFY(program->state().Link.MidiInQsEnabled);
  QCOMPARE(program->home.settingsText(), before);

  // Shown again, the boxes say what was kept.
  program->app().mainWindow().Open_MidiSetup();
  // The reopened window is the same object, so the earlier pointer still reaches its boxes.
  QVERIFY(!control<QCheckBox>(md, "chea_0")->isChecked());
  QVERIFY(control<QCheckBox>(md, "che_1")->isChecked());
}

void TransfersMidiSetupTest::theKeyboardChannelBoxTakesEffectAtOnce() {
  program->app().mainWindow().Open_MidiSetup();
  QWidget* md = program->windows().existing(windows::MidiSetup);
  auto* keep = control<QCheckBox>(md, "Check1");
  // Each click changes the state at once, with no need for Start.
  QVERIFY(!program->state().Link.KeepExternalChannel);
  keep->click();
  QVERIFY(program->state().Link.KeepExternalChannel);
  keep->click();
  QVERIFY(!program->state().Link.KeepExternalChannel);
}

void TransfersMidiSetupTest::theHelpLineFollowsTheMouse() {
  program->app().mainWindow().Open_MidiSetup();
  QWidget* md = program->windows().existing(windows::MidiSetup);
  auto* help = control<QLabel>(md, "Label5");
  // For every enable box, entering it shows the enable hint, and entering the help line itself
  // restores the F1 text, so each box is checked from the same starting text.
  for (const char* box : {"che_1", "chea_0", "che_0"}) {
    QEvent enterBox(QEvent::Enter);
    QApplication::sendEvent(control(md, box), &enterBox);
    QCOMPARE(help->text(), QStringLiteral("Mark to enable Interface"));
    QEvent enterHelp(QEvent::Enter);
    QApplication::sendEvent(help, &enterHelp);
    QCOMPARE(help->text(), QStringLiteral("Press F1 for Help"));
  }
}

void TransfersMidiSetupTest::troubleShootingOpensItsWindow() {
  program->app().mainWindow().Open_MidiSetup();
  QWidget* md = program->windows().existing(windows::MidiSetup);
  // The TroubleShooting button opens the Troubleshooting window registered under that name.
  control<QPushButton>(md, "SSCommand1")->click();
  QWidget* trouble = program->windows().existing(windows::Troubleshooting);
  QVERIFY(trouble && trouble->isVisible());
  QCOMPARE(trouble->windowTitle(), QStringLiteral("Troubleshooting"));
}

PW_GUI_TEST_MAIN(TransfersMidiSetupTest)
#include "transfers_midi_setup_test.moc"
