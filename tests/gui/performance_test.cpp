// The performance tools against the virtual instrument: the channel mixer (controller list, stored values, Reset,
// OFF-LINE too), the controller panel (controllers A..D as the global data numbers them) and the joystick window
// (assigned controllers from the pad, aftertouch and pitch bend that spring back, the controller list file, the
// game controller's axes while its button is held, and a missing joystick).
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>

#include "core/global/global_fields.h"
#include "core/util/atomic_file.h"
#include "gui/performance/channel_mixer_window.h"
#include "gui/performance/controllers_window.h"
#include "gui/performance/joystick_pad.h"
#include "gui/performance/joystick_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/widgets/field_slider.h"
#include "gui/widgets/value_label.h"
#include "session/session.h"
#include "transfers_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

// init starts a fresh StartedApp for each test and waits until it is quiet, and cleanup destroys
// it. Because of this, window state, assignments and written files start over in every test.
class PerformanceTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init();
  void cleanup() { program.reset(); }

  void theMixerSendsTheChosenControllerAndKeepsItsValues();
  void resetSetsEverySliderTo64();
  void controllerASendsTheGlobalControllerNumber();
  void theJoystickListFileIsWrittenWithAHundredLines();
  void thePadMovesTheAssignedControllersAndAutoResetReturnsThem();
  void pitchBendAndAftertouchSpringBackWhenReleased();
  void anotherControllerIsAssignedFromTheList();
  void theGameControllerDrivesThePadWhileItsButtonIsHeld();
  void withoutAJoystickTheWindowSaysSo();

 private:
  // Used with mark(): take before = mark(), act, then sentSince(before) gives only the channel
  // messages the virtual instrument received since then.
  std::vector<Bytes> sentSince(std::size_t mark) { return channelMessagesReceived(program->vqs(), mark); }
  std::size_t mark() { return program->vqs().log().size(); }
  template <class W>
  W* open(const QString& name) {
    auto* window = qobject_cast<W*>(program->windows().show(name));
    // The exposure result is ignored, so a window that fails to show still comes back to the
    // caller.
    if (window != nullptr) (void)QTest::qWaitForWindowExposed(window);
    return window;
  }

  std::unique_ptr<StartedApp> program;
};

void PerformanceTest::init() {
  program = std::make_unique<StartedApp>();
  QVERIFY(program->start());
  // Waits for the start-up traffic to settle, so that no later mark() includes it.
  QTRY_VERIFY(quiet(program->app()));
}

void PerformanceTest::theMixerSendsTheChosenControllerAndKeepsItsValues() {
  auto* mixer = open<ChannelMixerWindow>(windows::ChannelMixer);
  QVERIFY(mixer != nullptr);
  QCOMPARE(mixer->windowTitle(), QStringLiteral("Midi Channel Mixer"));
  auto* list = control<QListWidget>(mixer, "con");
  // The list holds 100 controllers and starts on row 7, Main Volume.
  QCOMPARE(list->count(), 100);
  QCOMPARE(list->currentRow(), 7);
  QCOMPARE(control<QLabel>(mixer, "conName")->text(), QStringLiteral("7:Main Volume"));
  QCOMPARE(list->item(1)->text(), QStringLiteral("1:Modulation Wh\""));
  QCOMPARE(list->item(9)->text(), QStringLiteral("9: CC"));

  program->session().Set_OnLine(false);  // the mixer's controllers go out regardless
  std::size_t before = mark();
  list->setCurrentRow(10);
  QCOMPARE(control<QLabel>(mixer, "conName")->text(), QStringLiteral("10:Panpot"));
  // Slider 2 is the third channel, so each move sends 0xB2 with controller 10 (0x0A). The two
  // moves give two messages.
  mixer->slider(2)->slider()->setValue(5);
  mixer->slider(2)->slider()->setValue(0);
  QTRY_COMPARE(sentSince(before), (std::vector<Bytes>{{0xB2, 0x0A, 0x05}, {0xB2, 0x0A, 0x00}}));
  // Stores 99 for slider 4 under controller 10.
  mixer->slider(4)->slider()->setValue(99);

  before = mark();
  // Each slider keeps a value per controller. Row 7 shows 0 for slider 4, which was never moved
  // there, and row 10 brings back its 99.
  list->setCurrentRow(7);
  QCOMPARE(mixer->slider(4)->value(), 0);
  list->setCurrentRow(10);
  QCOMPARE(mixer->slider(4)->value(), 99);
  QTRY_VERIFY(quiet(program->app()));
  // Changing the list row only shows stored values; it sends nothing.
  QVERIFY(sentSince(before).empty());
}

void PerformanceTest::resetSetsEverySliderTo64() {
  auto* mixer = open<ChannelMixerWindow>(windows::ChannelMixer);
  QVERIFY(mixer != nullptr);
  const std::size_t before = mark();
  QTest::mouseClick(control<QPushButton>(mixer, "Reset"), Qt::LeftButton);
  std::vector<Bytes> expected;
  // One Main Volume (7) message at 64 for each channel, status 0xB0 through 0xBF, in channel
  // order.
  for (Byte channel = 0; channel < 16; ++channel) expected.push_back({static_cast<Byte>(0xB0 + channel), 7, 64});
  QTRY_COMPARE(sentSince(before), expected);
  QCOMPARE(mixer->slider(15)->value(), 64);
}

void PerformanceTest::controllerASendsTheGlobalControllerNumber() {
  // 74 is 0x4A, which is the controller number expected in the messages below.
  program->session().Send_GlobalParam(GlobalParam::ControllerA, 74);
  auto* panel = open<ControllersWindow>(windows::Controllers);
  QVERIFY(panel != nullptr);
  QTRY_VERIFY(quiet(program->app()));
  QCOMPARE(panel->controllerNumber(0), 74);
  QCOMPARE(panel->channelList()->itemText(0), QStringLiteral("Global Channel (1)"));
  std::size_t before = mark();
  // Entry 0 is the global channel 1, so the value 100 goes out as {0xB0, 0x4A, 0x64}.
  panel->slider(0)->slider()->setValue(100);
  QTRY_COMPARE(sentSince(before), (std::vector<Bytes>{{0xB0, 0x4A, 0x64}}));

  // A value label cycles: minimum, middle, maximum, minimum.
  before = mark();
  panel->slider(1)->slider()->setValue(0);
  // Each click on the value label steps from 0 to 63, then to 127, then back to 0, and each step
  // sends one message.
  for (const int expected : {63, 127, 0}) {
    QTest::mouseClick(panel->slider(1)->valueLabel(), Qt::LeftButton);
    QCOMPARE(panel->slider(1)->value(), expected);
  }
  // Controller B's number is read from the panel instead of being assumed.
  const Byte controllerB = static_cast<Byte>(panel->controllerNumber(1));
  QTRY_COMPARE(sentSince(before),
               (std::vector<Bytes>{{0xB0, controllerB, 63}, {0xB0, controllerB, 127}, {0xB0, controllerB, 0}}));

  before = mark();
  // Entry 0 is the global channel, and entry 4 sends on status 0xB3, the fourth MIDI channel.
  panel->channelList()->setCurrentIndex(4);
  panel->slider(0)->slider()->setValue(1);
  QTRY_COMPARE(sentSince(before), (std::vector<Bytes>{{0xB3, 0x4A, 0x01}}));
}

void PerformanceTest::theJoystickListFileIsWrittenWithAHundredLines() {
  // The file must not exist before the window opens, because opening the window is what writes it.
  const std::filesystem::path file = program->session().paths().dataFolder / "joycnt.ini";
  QVERIFY(!std::filesystem::exists(file));
  auto* joystick = open<JoystickWindow>(windows::Joystick);
  QVERIFY(joystick != nullptr);
  const FileRead<Bytes> written = readWholeFile(file);
  QVERIFY(written.value.has_value());
  const std::string text(written->begin(), written->end());
  // Counts '\n' characters, so the file has 100 lines and each one ends with CRLF.
  QCOMPARE(std::count(text.begin(), text.end(), '\n'), 100);
  QVERIFY(text.starts_with("0:Bank Change\r\n"));
  QCOMPARE(joystick->controllerList()->count(), 100);
  // Unassigned controllers become pan and volume.
  QCOMPARE(program->state().JoystickController, (std::array<int, 2>{10, 7}));
  // Button 0 is the Y axis and button 1 is the X axis. Y uses controller 10 and X uses controller
  // 7.
  QCOMPARE(control<QPushButton>(joystick, "convp_0")->text(), QStringLiteral("Y -> 10:Panpot"));
  QCOMPARE(control<QPushButton>(joystick, "convp_1")->text(), QStringLiteral("X -> 7:Main Volume"));
}

void PerformanceTest::thePadMovesTheAssignedControllersAndAutoResetReturnsThem() {
  // PianoChannel 2 sends on status 0xB2.
  program->state().PianoChannel = 2;
  auto* joystick = open<JoystickWindow>(windows::Joystick);
  QVERIFY(joystick != nullptr);
  JoystickPad* pad = joystick->pad();
  // Ticks auto reset, so releasing the pad returns the controller to 0.
  QTest::mouseClick(control<QCheckBox>(joystick, "AutoR"), Qt::LeftButton);
  std::size_t before = mark();
  // A press at the top centre puts the vertical axis at 127, which moves slider 0 (controller 10).
  QTest::mousePress(pad, Qt::LeftButton, {}, QPoint(pad->width() / 2, 0));
  QCOMPARE(joystick->controllerSlider(0)->value(), 127);
  QCOMPARE(pad->vertical(), 127);
  QTest::mouseRelease(pad, Qt::LeftButton, {}, QPoint(pad->width() / 2, 0));
  QCOMPARE(joystick->controllerSlider(0)->value(), 0);
  QTRY_COMPARE(sentSince(before), (std::vector<Bytes>{{0xB2, 10, 127}, {0xB2, 10, 0}}));

  before = mark();
  // A press at the right edge at half height puts the X slider (controller 7) at 127.
  QTest::mousePress(pad, Qt::RightButton, {}, QPoint(pad->width() - 1, pad->height() / 2));
  QCOMPARE(joystick->controllerSlider(1)->value(), 127);
  QTRY_COMPARE(sentSince(before), (std::vector<Bytes>{{0xB2, 7, 127}}));
}

void PerformanceTest::pitchBendAndAftertouchSpringBackWhenReleased() {
  program->state().PianoChannel = 5;
  auto* joystick = open<JoystickWindow>(windows::Joystick);
  QVERIFY(joystick != nullptr);
  auto* bend = control<QSlider>(joystick, "PBs");
  std::size_t before = mark();
  // Holding the slider down makes the release below take the spring-back path.
  bend->setSliderDown(true);
  bend->setValue(100);
  // The label shows the offset from the centre: 100 - 64 = 36.
  QCOMPARE(control<QLabel>(joystick, "info")->text(), QStringLiteral("PB: 36"));
  bend->setSliderDown(false);
  QCOMPARE(bend->value(), 64);
  // Pitch bend is sent with LSB 0 and the slider value as MSB. The release sends the centre 0x40.
  QTRY_COMPARE(sentSince(before), (std::vector<Bytes>{{0xE5, 0x00, 100}, {0xE5, 0x00, 0x40}}));
  // Released at the centre, the centre goes out again.
  before = mark();
  bend->setSliderDown(true);
  bend->setSliderDown(false);
  QTRY_COMPARE(sentSince(before), (std::vector<Bytes>{{0xE5, 0x00, 0x40}}));

  auto* touch = control<QSlider>(joystick, "ATs");
  before = mark();
  // Aftertouch goes out as channel pressure 0xD5 and returns to 0 on release.
  touch->setSliderDown(true);
  touch->setValue(30);
  QCOMPARE(control<QLabel>(joystick, "info")->text(), QStringLiteral("AT: 30"));
  touch->setSliderDown(false);
  QCOMPARE(touch->value(), 0);
  QTRY_COMPARE(sentSince(before), (std::vector<Bytes>{{0xD5, 30}, {0xD5, 0}}));
}

void PerformanceTest::anotherControllerIsAssignedFromTheList() {
  auto* joystick = open<JoystickWindow>(windows::Joystick);
  QVERIFY(joystick != nullptr);
  // The button opens the list at its current assignment, which is row 7.
  QTest::mouseClick(control<QPushButton>(joystick, "convp_1"), Qt::LeftButton);
  QListWidget* list = joystick->controllerList();
  QTRY_VERIFY(list->isVisible());
  QCOMPARE(list->currentRow(), 7);
  // Scrolls first so the item's rectangle lies inside the viewport before the click.
  list->scrollToItem(list->item(11));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(11)).center());
  QVERIFY(!list->isVisible());
  QCOMPARE(program->state().JoystickController[1], 11);
  QCOMPARE(control<QPushButton>(joystick, "convp_1")->text(), QStringLiteral("X -> 11:Expression"));
  // The assignment is saved in the settings text, and either line ending is accepted.
  QVERIFY(program->home.settingsText().find("\n11\r\n") != std::string::npos ||
          program->home.settingsText().find("\n11\n") != std::string::npos);
}

void PerformanceTest::theGameControllerDrivesThePadWhileItsButtonIsHeld() {
  auto* joystick = open<JoystickWindow>(windows::Joystick);
  QVERIFY(joystick != nullptr);
  // Axis 0 at full positive moves nothing while button 0 is up. Pressing the button then applies
  // it, so the X slider reaches 127.
  joystick->Joystick_Axis(0, 32767);
  QCOMPARE(joystick->controllerSlider(1)->value(), 0);  // no button: nothing moves
  joystick->Joystick_Button(0, true);
  QCOMPARE(joystick->controllerSlider(1)->value(), 127);
  joystick->Joystick_Axis(1, -32767);  // pushed up
  QCOMPARE(joystick->controllerSlider(0)->value(), 127);
  QCOMPARE(joystick->pad()->horizontal(), 127);
  // With auto reset ticked, releasing the button returns both controller sliders to 0.
  QTest::mouseClick(control<QCheckBox>(joystick, "AutoR"), Qt::LeftButton);
  joystick->Joystick_Button(0, false);
  QCOMPARE(joystick->controllerSlider(0)->value(), 0);
  QCOMPARE(joystick->controllerSlider(1)->value(), 0);
}

void PerformanceTest::withoutAJoystickTheWindowSaysSo() {
  auto* joystick = open<JoystickWindow>(windows::Joystick);
  QVERIFY(joystick != nullptr);
  // Joystick device nodes under /dev/input are js*. QDir::System is needed so that device files
  // are listed.
  if (!QDir(QStringLiteral("/dev/input")).entryList({QStringLiteral("js*")}, QDir::System).isEmpty()) {
    QSKIP("this machine has a joystick");
  }
  // Enabling the joystick with no device present shows this message in the info label.
  QTest::mouseClick(control<QCheckBox>(joystick, "JoyEn"), Qt::LeftButton);
  QCOMPARE(control<QLabel>(joystick, "info")->text(), QStringLiteral("No joystick was found."));
}

PW_GUI_TEST_MAIN(PerformanceTest)
#include "performance_test.moc"
