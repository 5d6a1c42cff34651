// The mouse piano `VPiano` in the main window, played against the virtual instrument: its 128 keys, a drag that
// strikes each key it passes (even OFF-LINE) and ends them when the button comes up, a move that releases notes
// still held, All Notes Off when the program quits or the model changes, the channel and velocity sliders, the
// limit of held keys, and the computer keyboard's note keys reaching the instrument from the piano.
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>

#include "gui/app/qt_user_interface.h"
#include "gui/performance/mouse_piano.h"
#include "gui/shell/window_names.h"
#include "transfers_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

namespace {

MousePiano* showPiano(StartedApp& program) {
  program.app().mainWindow().action(QStringLiteral("mnuMousePiano"))->trigger();
  return qobject_cast<MousePiano*>(program.windows().existing(windows::MousePiano));
}

// Where the mouse plays a key: low on a white key (clear of the black ones), anywhere on a black key.
QPoint placeOf(PianoKeyboard& keys, int note) {
  const QRect area = keys.key(note)->geometry();
  return PianoKey::isBlackNote(note) ? area.center() : QPoint(area.center().x(), area.bottom() - 4);
}

void mouse(PianoKeyboard& keys, QEvent::Type type, int note, Qt::MouseButtons held) {
  const QPointF at = placeOf(keys, note);
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, keys.mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(&keys, &event);
}

}  // namespace

class PianoTest : public StartedAppSuite {
  Q_OBJECT

 private Q_SLOTS:
  void theKeysAreThoseOfAPiano();
  void aDragStrikesEachKeyEvenOffLineAndReleasingTheButtonEndsThem();
  void aMoveOverAKeyReleasesNotesStillHeld();
  void quittingOrAnotherModelSilencesANoteLeftSounding();
  void theSlidersSetChannelAndVelocityAndFollowTheMainWindow();
  void heldKeysStopAtTheirLimit();
  void noteKeysTypedOnThePianoReachTheInstrumentOnlyOnLine();
};

void PianoTest::theKeysAreThoseOfAPiano() {
  MousePiano* piano = showPiano(*program);
  QVERIFY(piano && piano->isVisible());
  QCOMPARE(piano->parentWidget(), program->app().mainWindow().pianoSlot());
  PianoKeyboard* keys = piano->keyboard();
  QCOMPARE(keys->findChildren<PianoKey*>().size(), 128);
  for (int note = 0; note < PianoKeyboard::KeyCount; ++note) {
    PianoKey* key = keys->findChild<PianoKey*>(QStringLiteral("PianoG_%1").arg(note));
    QVERIFY(key != nullptr && key == keys->key(note));
    const bool black = QList<int>{1, 3, 6, 8, 10}.contains(note % 12);
    QCOMPARE(key->isBlack(), black);
    if (black) {
      QVERIFY(key->height() < keys->key(note - 1)->height());
    }
    QVERIFY(!key->accessibleName().isEmpty());
    QCOMPARE(keys->noteAt(placeOf(*keys, note)), note);
  }
  QCOMPARE(keys->key(60)->accessibleName(), QStringLiteral("C 3"));
  QCOMPARE(piano->channelSlider()->toolTip(), QStringLiteral("Midi Channel"));
  QCOMPARE(piano->velocitySlider()->toolTip(), QStringLiteral("Note Velocity"));
  QCOMPARE(piano->channelSlider()->accessibleName(), QStringLiteral("Midi Channel"));
  QCOMPARE(piano->velocitySlider()->accessibleName(), QStringLiteral("Note Velocity"));

  // F2's menu entry shows and hides it.
  program->app().mainWindow().action(QStringLiteral("mnuMousePiano"))->trigger();
  QVERIFY(!piano->isVisible());
}

void PianoTest::aDragStrikesEachKeyEvenOffLineAndReleasingTheButtonEndsThem() {
  MousePiano* piano = showPiano(*program);
  piano->channelSlider()->setValue(2);
  piano->velocitySlider()->setValue(90);
  program->session().Set_OnLine(false);
  PianoKeyboard& keys = *piano->keyboard();
  const std::size_t before = program->vqs().log().size();

  const int drag[] = {60, 62, 64, 65};  // C 3 .. F 3 across the white keys
  mouse(keys, QEvent::MouseButtonPress, drag[0], Qt::LeftButton);
  for (int note : drag) {
    mouse(keys, QEvent::MouseMove, note, Qt::LeftButton);
    mouse(keys, QEvent::MouseMove, note, Qt::LeftButton);  // staying on a key strikes it once
  }
  QTRY_COMPARE(channelMessagesReceived(program->vqs(), before).size(), std::size_t(4));
  std::vector<Bytes> sent = channelMessagesReceived(program->vqs(), before);
  for (std::size_t i = 0; i < 4; ++i) {
    QCOMPARE(sent[i], (Bytes{0x92, static_cast<Byte>(drag[i]), 90}));
    QVERIFY(keys.key(drag[i])->isFramed());
  }
  QCOMPARE(program->app().ui().lastStatus(), QStringLiteral(" Key: F 3"));
  QCOMPARE(keys.heldNotes(), (std::vector<int>{60, 62, 64, 65}));

  // The button comes up off the piano: the notes the drag struck end all the same.
  const QPointF outside(keys.width() / 2.0, keys.height() + 40.0);
  QMouseEvent release(QEvent::MouseButtonRelease, outside, keys.mapToGlobal(outside), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(&keys, &release);
  QTRY_COMPARE(channelMessagesReceived(program->vqs(), before).size(), std::size_t(8));
  sent = channelMessagesReceived(program->vqs(), before);
  for (std::size_t i = 0; i < 4; ++i) {
    QCOMPARE(sent[4 + i], (Bytes{0x82, static_cast<Byte>(drag[i]), 0}));
    QVERIFY(!keys.key(drag[i])->isFramed());
  }
  QVERIFY(keys.heldNotes().empty());
}

void PianoTest::aMoveOverAKeyReleasesNotesStillHeld() {
  MousePiano* piano = showPiano(*program);
  PianoKeyboard& keys = *piano->keyboard();
  const std::size_t before = program->vqs().log().size();
  // The button goes down on one key and drags to another; its release is never seen by the piano.
  mouse(keys, QEvent::MouseButtonPress, 48, Qt::LeftButton);
  mouse(keys, QEvent::MouseMove, 52, Qt::LeftButton);
  QTRY_COMPARE(channelMessagesReceived(program->vqs(), before).size(), std::size_t(2));

  mouse(keys, QEvent::MouseMove, 70, Qt::NoButton);
  QTRY_COMPARE(channelMessagesReceived(program->vqs(), before).size(), std::size_t(4));
  const std::vector<Bytes> sent = channelMessagesReceived(program->vqs(), before);
  QCOMPARE(sent[2], (Bytes{0x80, 48, 0}));
  QCOMPARE(sent[3], (Bytes{0x80, 52, 0}));
  QVERIFY(keys.heldNotes().empty());
  QVERIFY(!keys.key(48)->isFramed());
}

void PianoTest::quittingOrAnotherModelSilencesANoteLeftSounding() {
  for (const bool changeModel : {false, true}) {
    // Each round needs a program of its own: the first one ends by quitting.
    program.reset();
    program = std::make_unique<StartedApp>();
    QVERIFY(program->start());
    MousePiano* piano = showPiano(*program);
    mouse(*piano->keyboard(), QEvent::MouseButtonPress, 60, Qt::LeftButton);
    const std::size_t before = program->vqs().log().size();
    MainWindow& main = program->app().mainWindow();
    if (changeModel) {
      main.Choose_Model(program->state().QsModel == 0 ? 1 : 0);
    } else {
      main.close();
    }
    QTRY_VERIFY(channelMessagesReceived(program->vqs(), before).size() >= std::size_t(16));
    const std::vector<Bytes> sent = channelMessagesReceived(program->vqs(), before);
    for (int channel = 0; channel < 16; ++channel) {
      QCOMPARE(sent[static_cast<std::size_t>(channel)], (Bytes{static_cast<Byte>(0xB0 + channel), 123, 0}));
    }
  }
}

void PianoTest::theSlidersSetChannelAndVelocityAndFollowTheMainWindow() {
  MousePiano* piano = showPiano(*program);
  auto* channelLabel = control<QLabel>(piano, "MidP");
  auto* velocityLabel = control<QLabel>(piano, "VolP");
  QCOMPARE(channelLabel->text(), QStringLiteral("Ch. 1"));
  QCOMPARE(velocityLabel->text(), QStringLiteral("100"));
  piano->channelSlider()->setValue(15);
  piano->velocitySlider()->setValue(64);
  QCOMPARE(program->state().PianoChannel, 15);
  QCOMPARE(program->state().PianoVelocity, 64);
  QCOMPARE(channelLabel->text(), QStringLiteral("Ch. 16"));
  QCOMPARE(velocityLabel->text(), QStringLiteral("64"));

  // The computer keyboard changed the velocity meanwhile: activating the main window shows it.
  program->state().PianoVelocity = 121;
  program->state().PianoChannel = 4;
  Q_EMIT program->app().mainWindow().activated();
  QCOMPARE(piano->velocitySlider()->value(), 121);
  QCOMPARE(piano->channelSlider()->value(), 4);
  QCOMPARE(channelLabel->text(), QStringLiteral("Ch. 5"));

  // The piano's channel is kept in the settings.
  program->session().Write_Settings();
  QCOMPARE(QString::fromStdString(program->home.settingsText()).split(QStringLiteral("\r\n"))[4], QStringLiteral("4"));
}

void PianoTest::heldKeysStopAtTheirLimit() {
  MousePiano* piano = showPiano(*program);
  PianoKeyboard& keys = *piano->keyboard();
  mouse(keys, QEvent::MouseButtonPress, 60, Qt::LeftButton);
  for (int i = 1; i < 800; ++i) {
    mouse(keys, QEvent::MouseMove, i % 2 == 0 ? 60 : 61, Qt::LeftButton);
  }
  mouse(keys, QEvent::MouseMove, 72, Qt::LeftButton);
  QCOMPARE(keys.heldNotes().size(), PianoKeyboard::HeldLimit);
  QCOMPARE(keys.heldNotes().back(), 72);                         // the last place took the newest key
  QCOMPARE(keys.heldNotes()[PianoKeyboard::HeldLimit - 2], 60);  // struck 749th, left as it was
  mouse(keys, QEvent::MouseButtonRelease, 72, Qt::NoButton);
  mouse(keys, QEvent::MouseMove, 40, Qt::NoButton);
  QVERIFY(keys.heldNotes().empty());
  QVERIFY(!keys.key(72)->isFramed());
}

void PianoTest::noteKeysTypedOnThePianoReachTheInstrumentOnlyOnLine() {
  MousePiano* piano = showPiano(*program);
  PianoKeyboard* keys = piano->keyboard();
  std::size_t before = program->vqs().log().size();
  QTest::keyPress(keys, Qt::Key_X);
  QTest::keyPress(keys, Qt::Key_X, Qt::NoModifier);  // a second press while held plays nothing
  QTest::keyRelease(keys, Qt::Key_X);
  QTRY_COMPARE(channelMessagesReceived(program->vqs(), before).size(), std::size_t(2));
  std::vector<Bytes> sent = channelMessagesReceived(program->vqs(), before);
  QCOMPARE(sent[0], (Bytes{0x90, 60, 100}));
  QCOMPARE(sent[1], (Bytes{0x80, 60, 0}));

  // OFF-LINE the note keys are silent, while Space still silences all sixteen channels.
  program->session().Set_OnLine(false);
  before = program->vqs().log().size();
  QTest::keyClick(keys, Qt::Key_M);
  QTest::keyClick(keys, Qt::Key_Space);
  QTRY_COMPARE(channelMessagesReceived(program->vqs(), before).size(), std::size_t(16));
  sent = channelMessagesReceived(program->vqs(), before);
  for (int channel = 0; channel < 16; ++channel) {
    QCOMPARE(sent[static_cast<std::size_t>(channel)], (Bytes{static_cast<Byte>(0xB0 + channel), 123, 0}));
  }
}

PW_GUI_TEST_MAIN(PianoTest)
#include "piano_test.moc"
