// The program mixer against the virtual instrument: one parameter for all four Sounds, no slider for a drum kit or
// for mode, group and wave, Sound Enable as "ENA"/"DIS" sent as the Sound Enable edit, and the master slider's
// arithmetic landing in the instrument's edit buffer.
#include <QListWidget>
#include <QMouseEvent>
#include <QSlider>
#include <QStyleOptionSlider>

#include "core/program/sound_fields.h"
#include "gui/sound_editing/program_mixer_window.h"
#include "gui/widgets/field_slider.h"
#include "gui/widgets/value_label.h"
#include "sound_editing_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

namespace {

// The point of a slider's track at which its handle stands for `value`.
QPoint handleAt(QSlider* slider, int value) {
  // Builds a style option that mirrors the slider, with `value` as its position, and asks the
  // style where the handle would be drawn. Its centre is where a press lands on the handle.
  QStyleOptionSlider option;
  option.initFrom(slider);
  option.orientation = slider->orientation();
  option.minimum = slider->minimum();
  option.maximum = slider->maximum();
  option.sliderPosition = value;
  option.sliderValue = value;
  // Follows QSlider's own rule for vertical sliders, where the maximum is drawn at the top unless
  // the appearance is inverted. Horizontal sliders are treated as not upside down.
  option.upsideDown = slider->orientation() == Qt::Vertical ? !slider->invertedAppearance() : false;
  return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
}

}  // namespace

// init starts in program mode and opens the mixer from the main window's menu action, so every
// test begins with it visible. cleanup destroys the program.
class ProgramMixerTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    program = std::make_unique<ProgramModeApp>();
    QVERIFY(program->startInProgramMode());
    program->app().mainWindow().action(QStringLiteral("mnuProgramMixer"))->trigger();
    mixer = program->windows().windowAs<ProgramMixerWindow>(windows::ProgramMixer);
    QVERIFY(mixer != nullptr && mixer->isVisible());
  }
  void cleanup() { program.reset(); }

  void listsEveryParameterAndNamesTheChannel();
  void modeGroupAndWaveShowNoSliders();
  void aDrumKitGetsNoSlider();
  void aSoundSliderSendsItsSoundsField();
  void soundEnableReadsEnaOrDisAndSendsTheEnableEdit();
  void theMasterMovesEverySoundByItsMove();
  void aRightPressPutsEverySoundAtTheMaster();
  void escapeHidesIt();

 private:
  // The check confirms that the list row number is the sound field the mixer works on.
  void choose(int field) {
    mixer->parameterList()->setCurrentRow(field);
    QCOMPARE(mixer->field(), field);
  }
  std::unique_ptr<ProgramModeApp> program;
  ProgramMixerWindow* mixer = nullptr;
};

void ProgramMixerTest::listsEveryParameterAndNamesTheChannel() {
  // There is one list row per sound field, and row 18 is the filter frequency.
  QCOMPARE(mixer->parameterList()->count(), SoundFieldCount);
  QVERIFY(mixer->parameterList()->item(18)->text().contains(QStringLiteral("Filter Frq")));
  QCOMPARE(mixer->windowTitle(), QStringLiteral("Program Mixer - CURRENT CHANNEL 1"));
  // Opening sets this state flag, and escapeHidesIt checks that closing clears it.
  QVERIFY(program->state().Windows.ProgramMixerOpen);
}

void ProgramMixerTest::modeGroupAndWaveShowNoSliders() {
  // Fields 0 to 2 get no Sound sliders and no visible master.
  for (int field : {0, 1, 2}) {
    choose(field);
    for (int sound = 0; sound < SoundCount; ++sound) QVERIFY(mixer->soundSlider(sound) == nullptr);
    QVERIFY(!mixer->master()->isVisible());
  }
  choose(8);
  QVERIFY(mixer->master()->isVisible());
  // Field 8 runs from -24 to 24 on both the master and the Sound sliders.
  QCOMPARE(mixer->master()->minimum(), -24);
  QCOMPARE(mixer->soundSlider(0)->slider()->maximum(), 24);
}

void ProgramMixerTest::aDrumKitGetsNoSlider() {
  choose(3);
  // A ModeField of 1 makes Sound 1 a drum kit, which drops its slider while the other three keep
  // theirs.
  program->edit(1, ModeField, 1);
  QTRY_VERIFY(mixer->soundSlider(1) == nullptr);
  QVERIFY(mixer->soundSlider(0) != nullptr && mixer->soundSlider(2) != nullptr && mixer->soundSlider(3) != nullptr);
}

void ProgramMixerTest::aSoundSliderSendsItsSoundsField() {
  choose(18);
  QSlider* track = mixer->soundSlider(2)->slider();
  // A click near the top of the track is expected to set Sound 2's field 18 to 99. Sound 1 stays
  // as in the session's program.
  QTest::mouseClick(track, Qt::LeftButton, {}, QPoint(track->width() / 2, 1));
  QTRY_COMPARE(program->instrumentField(2, 18), 99);
  QCOMPARE(program->instrumentField(1, 18), int(program->session().program().sound(1, 18)));
}

void ProgramMixerTest::soundEnableReadsEnaOrDisAndSendsTheEnableEdit() {
  program->edit(0, SoundEnableField, 1);
  // Sound 3 starts disabled, so its label reads "DIS" until the click enables it.
  program->edit(3, SoundEnableField, 0);
  choose(SoundEnableField);
  QTRY_COMPARE(mixer->soundSlider(0)->valueLabel()->text(), QStringLiteral("ENA"));
  QCOMPARE(mixer->soundSlider(3)->valueLabel()->text(), QStringLiteral("DIS"));
  QSlider* track = mixer->soundSlider(3)->slider();
  QTest::mouseClick(track, Qt::LeftButton, {}, QPoint(track->width() / 2, 1));
  QTRY_COMPARE(program->instrumentField(3, SoundEnableField), 1);
  QCOMPARE(mixer->soundSlider(3)->valueLabel()->text(), QStringLiteral("ENA"));
}

void ProgramMixerTest::theMasterMovesEverySoundByItsMove() {
  choose(3);
  QSlider* master = mixer->master();
  master->setFocus();
  // Home puts the master at its minimum, and 50 single Up steps bring it to 50.
  QTest::keyClick(master, Qt::Key_Home);
  for (int i = 0; i < 50; ++i) QTest::keyClick(master, Qt::Key_Up);
  QCOMPARE(master->value(), 50);
  const int levels[] = {10, 20, 30, 95};
  for (int sound = 0; sound < SoundCount; ++sound) program->edit(sound, 3, levels[sound]);
  QTRY_COMPARE(mixer->soundSlider(3)->value(), 95);

  // Pressed on its handle at 50 and dragged to 60.
  QTest::mousePress(master, Qt::LeftButton, {}, handleAt(master, 50));
  QTest::mouseMove(master, handleAt(master, 60));
  QTest::mouseRelease(master, Qt::LeftButton, {}, handleAt(master, 60));
  QCOMPARE(master->value(), 60);
  // The drag adds 10 to every Sound: 10→20, 20→30, 30→40, and 95→99, because 105 is clamped at the
  // top.
  const int moved[] = {20, 30, 40, 99};
  for (int sound = 0; sound < SoundCount; ++sound) {
    QCOMPARE(mixer->soundSlider(sound)->value(), moved[sound]);
    QTRY_COMPARE(program->instrumentField(sound, 3), moved[sound]);
  }
}

void ProgramMixerTest::aRightPressPutsEverySoundAtTheMaster() {
  choose(8);
  QSlider* master = mixer->master();
  master->setFocus();
  QTest::keyClick(master, Qt::Key_End);
  QCOMPARE(master->value(), 24);
  // A right press sets every Sound to the master's value, 24, even though the master did not move.
  QTest::mousePress(master, Qt::RightButton, {}, handleAt(master, 24));
  QTest::mouseRelease(master, Qt::RightButton, {}, handleAt(master, 24));
  for (int sound = 0; sound < SoundCount; ++sound) {
    QTRY_COMPARE(program->instrumentField(sound, 8), 24);
  }
  // Down moves the master from 24 to 23, and every Sound follows by -1.
  QTest::keyClick(master, Qt::Key_Down);
  for (int sound = 0; sound < SoundCount; ++sound) {
    QTRY_COMPARE(program->instrumentField(sound, 8), 23);
  }
}

void ProgramMixerTest::escapeHidesIt() {
  // Escape hides the window and clears ProgramMixerOpen.
  QTest::keyClick(mixer, Qt::Key_Escape);
  QVERIFY(!mixer->isVisible());
  QVERIFY(!program->state().Windows.ProgramMixerOpen);
}

PW_GUI_TEST_MAIN(ProgramMixerTest)
#include "program_mixer_test.moc"
